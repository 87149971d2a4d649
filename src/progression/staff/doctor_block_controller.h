#pragma once
// The hire block of the older staff panels: one assistant's price, a buy button and a ticket-or-advert
// button, in one of three states. The panel decides the states; the block pays and reports the hire.

#include <string>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace engine::widgets {
class Label;
class SpriteWidget;
}  // namespace engine::widgets

enum class DoctorBlockState { CanBuy = 0, CantBuy = 1, Bought = 2 };

class DoctorBlockController : public engine::Behaviour {
public:
    // Set by the scene; any may be empty.
    /// Raised with the assistant's index once paid for.
    engine::Event<int> onBought;
    int _id = 0;
    engine::Color _unactiveButtonColor{.7f, .7f, .7f, 1}, _activeButtonColor{1, 1, 1, 1};
    engine::Ref<engine::Object> _boughtIcon, _blockedImage;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Ref<engine::Image> _buyButtonImage;
    /// The retained-mode look, when the block sits in the template interface: the price label and the
    /// sprites of the buy and advert buttons, each with the toolkit's button on its object.
    engine::Ref<engine::widgets::Label> _buyButtonLabel;
    engine::Ref<engine::widgets::SpriteWidget> _buyButtonSprite, _adButtonSprite;
    /// The retained-mode block's looks while it cannot be bought and while it can or was.
    engine::Ref<engine::Object> _lockedUI, _unlockedUI;

    DoctorBlockState State() const { return _state; }
    int Cost() const { return _cost; }
    bool CanBuy() const { return _canBuy; }

    void UpdateState(DoctorBlockState state);
    /// A price of 0 reads as free.
    void UpdateCost(int cost);
    void UpdateText(const std::string& text);
    void OnUpdateMoneyCount();
    void OnBuyButtonPressed();
    void OnWatchAdButtonPressed();
    void ShowNotify(const std::string& text);

private:
    void Start() override;
    /// The retained-mode buttons follow the state and the price.
    void UpdateRetainedLook();
    void OnDestroy() override;

    DoctorBlockState _state = DoctorBlockState::CanBuy;
    bool _canBuy = false;
    int _cost = 9999;
};

template <>
struct engine::EnumNames<DoctorBlockState> {
    using E = DoctorBlockState;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values = {
        {{E::CanBuy, "CanBuy"}, {E::CantBuy, "CantBuy"}, {E::Bought, "Bought"}}};
};
