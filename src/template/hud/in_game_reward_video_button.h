#pragma once
// The older reward button of the template HUD: a sum of cash for a rewarded advert, paid when the advert
// closes after it earned its reward. It takes no ticket. The HUD hides it when it wakes, and nothing shows it
// again.

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class UIButtonTrigger;

class InGameRewardVideoButton : public UIElement {
public:
    static constexpr const char* kPlace = "reward_ingame_button_video";
    static constexpr float kHideSeconds = 0.5f;

    /// Raised by every press.
    engine::Event<> EventSettings;
    // Set by the scene.
    engine::Ref<UIButtonTrigger> btn;
    engine::Ref<engine::widgets::Label> _rewardMoneyText;

    int RewardMoney() const { return _rewardMoney; }
    /// Shows the sum as "+ $250".
    void SetRewardMoney(int money);
    /// Shows nothing: once hidden the button stays away.
    InGameRewardVideoButton& Show() { return *this; }
    InGameRewardVideoButton& Hide();
    void PressedHandler();
    void ShowNotify(const std::string& text);

private:
    void Start() override;
    void AddHandlers();
    void RemoveHandlers();

    int _rewardMoney = 0;
    engine::Tween _tweenAlpha, _tweenScale;
    bool _isHasHandlers = false;
    bool _isTargetStateToShow = true;
};

}  // namespace Kelvane
