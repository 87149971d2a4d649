#pragma once
// The older skin shop of the template HUD: every skin, the owned ones to choose from and the others locked,
// the chosen one standing in a preview, and a button that unlocks a random new skin for a ticket or an
// advert, as on the live skin shop. Choosing a skin tells the doctor's body which to wear.

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "framework/inject/inject_members.h"
#include "progression/shops/player_shops_manager.h"
#include "template/core/ui_element.h"
#include "template/panels/older_panel.h"

namespace Kelvane {

class ShopBlockController;

class SkinShopMenu : public UIElement {
public:
    static constexpr float kPreviewScale = 380;

    // Set by the scene.
    engine::Ref<engine::Object> shadow, closeButton;
    std::vector<engine::Ref<ShopBlockController>> items;
    engine::Ref<engine::Object> buyAdButton;
    engine::Ref<engine::Object> modelParent;
    /// Raised with the in-game body's template path of the chosen skin.
    engine::Event<std::string> onSkinSelected;

    engine::Ref<PlayerShopsManager> playerShopsManager;
    static void Describe(Zelmora::Inject::InjectMembers<SkinShopMenu>& inject);

    /// The room is not used.
    void Show(const std::string& roomName);
    void Hide();
    SkinShopMenu& UpdateTexts();
    /// Whether the entry came out locked.
    bool UpdateItemData(ShopBlockController& item);
    void OnItemSelected(int id);
    void SetModelPreview(const PlayerShopItem& item);
    void BuyRandom();
    /// Wired to the unlock button.
    void OnBuyAdButtonClicked();
    ShopBlockController* GetItem(int id) const;
    void ShowNotify(const std::string& text);

    bool IsOpened() const { return _isOpened; }
    engine::Object* PreviewModel() const { return _lastModel.Get(); }

private:
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged() { UpdateTexts(); }
    void Fade(float from, float to, float seconds, engine::Ease ease);

    bool _isOpened = true;
    TouchGate _touchGate;
    engine::Ref<engine::Object> _lastModel;
    engine::Tween _tweenAlpha;
};

}  // namespace Kelvane
