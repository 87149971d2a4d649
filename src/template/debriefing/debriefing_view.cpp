/*
 * Shows the level-complete popup and runs its reward counter. Awake hands the scene's objects to
 * the shared popup animation, which turns button clicks into the view's two events while the popup
 * is shown. SetRewardValue only sets a target; Update then moves the displayed number towards it
 * and rewrites the label until the two meet.
 */
#include "template/debriefing/debriefing_view.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "framework/utils/zel_math.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using Zelmora::Utils::ZelMath;

namespace {
constexpr float kCounterSpeed = 4;
constexpr float kCounterSnap = 0.1f;
}  // namespace

void DebriefingView::Describe(Zelmora::Inject::InjectMembers<DebriefingView>& inject) {
    inject.Field(&DebriefingView::resizeScreenHandler);
}

void DebriefingView::Awake() {
    UIElement::Awake();
    // Fills in resizeScreenHandler, which is used further down.
    Zelmora::Inject::ZelInject::Inject(*this);
    _popup.background = background;
    _popup.popup = popup;
    _popup.top = top;
    _popup.mainButton = btnClaim;
    _popup.backgroundAlpha = 0.75f;
    _popup.popupDelay = 0.5f;
    _popup.hideDelay = 0.25f;
    _popup.buttons = {{btnClaim, [this] { EventClaim.Raise(); }},
                      {btnNoThanks, [this] { EventNoThanks.Raise(); }}};
    resizeScreenHandler->OnResizeEvent(this, [this](glm::vec2, float) { UpdateVisual(); });
    UpdateVisual();
}

void DebriefingView::UpdateVisual() {
    _popup.PlaceTop(GetWidget()->height);
}

void DebriefingView::Update() {
    if (!_isAnimate) return;
    // Counted in physics steps, whatever the frame rate.
    const float step = static_cast<float>(engine::Time::kFixedStep);
    // Each update covers a fixed share of the remaining distance, so the counter slows as it nears
    // the target. A step of 0.02 would give a share of 0.08: from 0 towards 50 the first update
    // adds 4, the next 3.68.
    _displayRewardValue = ZelMath::Lerp(_displayRewardValue, _rewardValue, step * kCounterSpeed);
    // The shrinking steps would only creep up on the target; within 0.1 the value jumps to it and
    // the counting ends.
    if (std::abs(_displayRewardValue - _rewardValue) <= kCounterSnap) {
        _displayRewardValue = _rewardValue;
        _isAnimate = false;
    }
    lblReward->SetText(fmt::format("{:.0f}", _displayRewardValue));
}

int DebriefingView::RewardValue() const {
    return static_cast<int>(std::nearbyint(_rewardValue));
}

void DebriefingView::SetRewardValue(float aValue) {
    // The displayed value is left alone, so a new target set in mid-run continues from the number
    // on the screen.
    _rewardValue = std::max(0.f, aValue);
    _isAnimate = true;
}

void DebriefingView::SetLevelValue(int aLevel) {
    _levelValue = aLevel;
    lblLevel->SetText(fmt::format("level {}", aLevel));
}

glm::vec3 DebriefingView::GetCoinsIconPosition() const {
    const engine::Object* at = &coins->GetObject();
    glm::vec3 point = at->LocalPosition();
    const engine::Object* view = &GetObject();
    while (at != view && (at = at->Parent())) point += at->LocalPosition();
    return point;
}

DebriefingView& DebriefingView::Show() {
    _popup.ShowView(*this);
    return *this;
}

DebriefingView& DebriefingView::Hide() {
    _popup.HideView(*this);
    return *this;
}

void DebriefingView::ShowClaimButton(bool aVisible) {
    FadeButton(*btnClaim, _tweenClaim, aVisible);
}

void DebriefingView::ShowNoThanksButton(bool aVisible) {
    FadeButton(*btnNoThanks, _tweenNoThanks, aVisible);
}

}  // namespace Kelvane
