#pragma once
// One entry of the older shop panels: the item's name, icon and levels, its price on a buy image tinted by
// the balance at every change of it, and a ticket-or-advert button. It pays and reports; the panel decides
// what the purchase does.

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "progression/staff/doctor_block_controller.h"

namespace Kelvane {

enum class ShopBlockType { Item = 0, Upgrade = 1 };

class ShopBlockController : public engine::Behaviour {
public:
    /// Raised with the item's id once it is paid for.
    engine::Event<int> onBought;
    // Set by the scene; any reference may be empty.
    ShopBlockType _shopBlockType = ShopBlockType::Item;
    int _id = 0;
    engine::Color _unactiveButtonColor{.7f, .7f, .7f, 1}, _activeButtonColor{1, 1, 1, 1};
    engine::Ref<engine::widgets::Label> _headerText;
    engine::Ref<engine::widgets::SpriteWidget> _icon, _background;
    engine::Ref<engine::widgets::Button> buttonToChangeNormalSpriteOnSelection;
    std::string selectedSpriteName, deselectedSpriteName;
    engine::Ref<engine::widgets::Label> _buyButtonText;
    engine::Ref<engine::widgets::SpriteWidget> _buyButtonImage, _buyAdButtonImage;
    engine::Ref<engine::widgets::Label> _currentUpgradeLevelText, _nextUpgradeLevelText;
    engine::Ref<engine::Object> _arrow, _lockedUI, _unlockedUI;
    /// Presses work only for sale.
    DoctorBlockState _state = DoctorBlockState::CanBuy;
    /// The item's advert name and value, which make its placement.
    std::string RVKey, RVValue;

    int ID() const { return _id; }
    int Cost() const { return _cost; }
    bool CanBuy() const { return _canBuy; }
    std::string Header() const { return _headerText ? _headerText->Text() : std::string(); }
    void SetHeader(const std::string& text);
    std::string Sprite() const { return _icon ? _icon->SpriteName() : std::string(); }
    void SetSprite(const std::string& name);
    void SetCurrentUpgradeLevel(const std::string& text);
    void SetNextUpgradeLevel(const std::string& text);

    void UpdateCost(int cost);
    void UpdateText(const std::string& newText);
    void OnUpdateMoneyCount();
    void Select();
    void Deselect();
    void OnBuyButtonPressed();
    void OnWatchAdButtonPressed();
    void Lock(bool hideHeader);
    void Unlock(bool showHeader);
    void ShowNotify(const std::string& text);

private:
    void Start() override;
    void OnDestroy() override;
    /// The advert button's holder shows it; its own toolkit button takes presses.
    void SetAdvertButton(bool visible, bool enabled);

    bool _canBuy = false;
    int _cost = 9999;
};

}  // namespace Kelvane
