#pragma once
// The wheel of fortune's screen: the spin window with its spin and close buttons under the wheel, and the
// reward window that shows the prize and its claim button. A spin is paid by a ticket or a watched advert,
// once: the button stays shut from the tap until the window shows again, unless nothing was paid.

#include <string>

#include "engine/core/event.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class WheelOfFortuneOverlay : public Torvik::UI::UIController {
public:
    static constexpr double kFadeSeconds = .3;
    static constexpr const char* kTicketPlace = "reward_ingame_WheelOfFortune";
    static constexpr const char* kAdvertPlace = "reward_ingame_rvWheelOfFortune";

    // Set by the scene.
    engine::Ref<engine::CanvasGroup> _spinWindowCG, _rewardWindowCG;
    engine::Ref<engine::Text> _rewardDescription, _rewardIcon;
    engine::Ref<engine::Button> _spinButton, _claimButton;

    /// A spin was paid for.
    engine::Event<> onSpinButtonTap;
    engine::Event<> onClaimButtonTap;
    engine::Event<> onCloseButtonTap;

    WheelOfFortuneOverlay& ShowSpinWindow();
    WheelOfFortuneOverlay& ShowRewardWindow();
    WheelOfFortuneOverlay& SetRewardIcon(const std::string& glyph);
    WheelOfFortuneOverlay& SetRewardDescription(const std::string& text);

    void SpinButtonHandler();
    void ClaimButtonHandler();
    void CloseButtonHandler();
    void ShowNotify(const std::string& text);

protected:
    void OnStartHide() override;

private:
    void ShowWindow(engine::CanvasGroup* shown, engine::CanvasGroup* other, engine::Button* button);
};
