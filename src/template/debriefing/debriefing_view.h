#pragma once
// The level-complete popup: the level's caption on the top bar, a card with the reward counter, the coin it
// flies from, the multiplier needle, a claim by rewarded advert and a quiet no thanks that comes late.

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "framework/inject/inject_members.h"
#include "template/core/popup_animation.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class ResizeScreenHandler;
class UIButtonTrigger;

class DebriefingView : public UIElement {
public:
    engine::Event<> EventClaim, EventNoThanks;
    // Set by the scene.
    engine::Ref<engine::widgets::Widget> top, popup;
    engine::Ref<engine::widgets::SpriteWidget> background;
    /// The slot of the multiplier needle.
    engine::Ref<engine::Object> roller;
    /// The coin icon, where the coins fly from.
    engine::Ref<engine::widgets::SpriteWidget> coins;
    engine::Ref<engine::widgets::Label> lblReward;
    engine::Ref<engine::widgets::Label> lblLevel;
    engine::Ref<UIButtonTrigger> btnClaim;
    engine::Ref<UIButtonTrigger> btnNoThanks;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<DebriefingView>& inject);

    DebriefingView& Show();
    DebriefingView& Hide();
    void ShowClaimButton(bool aVisible);
    void ShowNoThanksButton(bool aVisible);
    /// The reward the counter runs to, rounded.
    int RewardValue() const;
    /// Never below 0; the counter starts running to it.
    void SetRewardValue(float aValue);
    float DisplayRewardValue() const { return _displayRewardValue; }
    int LevelValue() const { return _levelValue; }
    void SetLevelValue(int aLevel);
    /// The coin icon's place in the space of the UI root.
    glm::vec3 GetCoinsIconPosition() const;
    void UpdateVisual();

private:
    void Awake() override;
    void Update() override;

    PopupAnimation _popup;
    engine::Tween _tweenNoThanks, _tweenClaim;
    float _rewardValue = 0;
    float _displayRewardValue = 0;
    bool _isAnimate = false;
    int _levelValue = 0;
};

}  // namespace Kelvane
