/*
 * Turns press and drag events into a direction and a knob distance. A press claims the stick for
 * one finger, drags of that finger move the knob, and a release clears the claim before listeners
 * hear of it. Update() finishes the set-up if needed, expires the drag delta and pulls a free knob
 * back to the centre. Show, Hide and Highlight share _tweenTotalAlpha, so each kills the running
 * fade before it starts its own.
 */
#include "template/touch_stick/touch_stick_view.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "framework/utils/zel_math.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

using engine::Ease;
using Zelmora::Utils::ZelAngle;
using Zelmora::Utils::ZelMath;

namespace {
constexpr float kRestSeconds = 0.25f;
constexpr float kSpringSpeed = 4;
constexpr float kTouchedAlpha = 0.75f;
constexpr float kTouchedSeconds = 0.25f;
constexpr float kReleasedAlpha = 0.1f;
constexpr float kReleasedSeconds = 0.5f;
constexpr float kShowDelay = 0.2f;
constexpr float kFadeSeconds = 0.1f;
constexpr int kNoFinger = -1;
}  // namespace

void TouchStickView::Describe(Zelmora::Inject::InjectMembers<TouchStickView>& inject) {
    inject.Field(&TouchStickView::resizeScreenHandler);
}

void TouchStickView::Initialize() {
    if (_isInit) return;
    // Set before the work below, because Reset() and ResetJoystickPosition() return early while it
    // is false.
    _isInit = true;
    UIElement::Initialize();
    Zelmora::Inject::ZelInject::Inject(*this);
    if (ResizeScreenHandler* watcher = resizeScreenHandler.Get())
        watcher->OnResizeEvent(this, [this](glm::vec2, float) {
            // A held stick stays under its finger through a resize; a free one moves to the rest
            // point of the new height.
            if (!_isTouched) ResetJoystickPosition();
        });
    sprStick->SetAlpha(maxAlpha);
    sprBackground->SetAlpha(maxAlpha);
    _stickTransform = &sprStick->GetObject();
    _stickPos = glm::vec3(0);
    _currentTouchID = kNoFinger;
    _stopSubscription = GameParametersHub::onNeedToStopMoving().Subscribe(this, [this] { ForcedStop(); });
    Reset();
    ResetJoystickPosition();
}

void TouchStickView::OnDestroy() {
    if (_stopSubscription) GameParametersHub::onNeedToStopMoving().Unsubscribe(_stopSubscription);
    // Zero stands for no subscription, so a second call does not unsubscribe again.
    _stopSubscription = 0;
}

glm::vec2 TouchStickView::ScreenUnits() const {
    return {resizeScreenHandler->Width(), resizeScreenHandler->Height()};
}

float TouchStickView::Angle() const {
    return ZelAngle::BetweenDeg(_axis);
}

void TouchStickView::ResetJoystickPosition() {
    if (!_isInit) return;
    _axis = glm::vec2(0);
    _tweenPosition.Kill();
    if (resizeScreenHandler) {
        const float h = ScreenUnits().y;
        // Heights count from the screen's middle: with an offset of 0.2 and 1000 units the rest
        // point is 0.2 * 1000 - 500 = -300.
        _tweenPosition =
            UIWidgetExtension::DoPosition(*GetWidget(), {0, _stickOffset * h - h / 2, 0}, kRestSeconds)
                .SetEase(Ease::OutCubic);
    }
    _isTouched = false;
}

void TouchStickView::OnPress(bool down) {
    if (!down) {
        // Lifting a finger that does not hold the stick changes nothing.
        if (engine::widgets::Touch::CurrentId() == _currentTouchID) Release();
        return;
    }
    // While one finger holds the stick, a second press is ignored and cannot take it over.
    if (!_isEnabled || !resizeScreenHandler || _isTouched) return;
    _tweenTotalAlpha.Kill();
    // A return to the rest point may still be running and would pull the view away from the
    // finger.
    _tweenPosition.Kill();
    const glm::vec2 screen = GetWorld().GetInput().ScreenSize();
    const glm::vec2 units = ScreenUnits();
    const glm::vec2 p = engine::widgets::Touch::CurrentPosition();
    engine::Object& moved = *container;
    // Pixels become units measured from the centre: x = 300 on a screen 1200 pixels and 800 units
    // wide gives 300 / 1200 * 800 - 400 = -200. The depth is kept.
    moved.SetLocalPosition({p.x / screen.x * units.x - units.x / 2, p.y / screen.y * units.y - units.y / 2,
                            moved.LocalPosition().z});
    _isTouched = true;
    _currentTouchID = engine::widgets::Touch::CurrentId();
    _deltaPos = glm::vec2(0);
    Highlight(true);
    RaiseTouch();
}

void TouchStickView::OnDrag(glm::vec2 delta) {
    if (!_isEnabled) return;
    // Recorded before the finger check, so DragDelta() reports the drag of any finger while the
    // stick is enabled.
    _dragDelta = delta;
    _isDragged = true;
    if (engine::widgets::Touch::CurrentId() != _currentTouchID || !resizeScreenHandler) return;
    // The sum is not limited to the radius: a finger that has gone far past the rim must come back
    // inside it before the knob leaves the rim. At 1200 pixels to 800 units, a drag of 30 pixels
    // adds 20 units.
    _deltaPos += delta * (ScreenUnits().x / GetWorld().GetInput().ScreenSize().x);
    const float a = std::atan2(_deltaPos.y, _deltaPos.x);
    // A sum of (300, 400) is 500 long; with a radius of 100 the knob stops at (60, 80) and _axis
    // ends as (0.6, 0.8).
    _dist = std::min(glm::length(_deltaPos), radius);
    _axis = _dist * glm::vec2(std::cos(a), std::sin(a));
    _stickTransform->SetLocalPosition({_axis, 0});
    _axis /= radius;
}

// Listeners come last, so a release callback already finds the stick untouched and its direction
// zero. With the finger id cleared, further drags of the same finger no longer match in OnDrag.
void TouchStickView::Release() {
    _isTouched = false;
    _currentTouchID = kNoFinger;
    ResetJoystickPosition();
    Highlight(false);
    RaiseRelease();
}

void TouchStickView::ForcedStop() {
    // The finger may stay down: its later drags and its lifting are no longer the stick's.
    Release();
}

void TouchStickView::Update() {
    Initialize();
    // A delta outlives one Update: the first after a drag only clears the flag, and the next one
    // without a new drag zeroes the delta.
    if (_isDragged)
        _isDragged = false;
    else
        _dragDelta = glm::vec2(0);
    if (_isTouched) return;
    engine::Object& knob = *_stickTransform;
    const float dt = static_cast<float>(GetWorld().GetTime().Delta());
    // The pull depends on the frame time: at 0.05 s the factor is 0.05 * 4 = 0.2.
    _dist = ZelMath::Lerp(_dist, 0, dt * kSpringSpeed);
    const glm::vec3 at = knob.LocalPosition();
    const float length = glm::length(glm::vec2(at));
    // Keeps the knob's direction and shortens only its distance. A knob at the centre has no
    // direction, and the check avoids dividing by zero.
    _stickPos = length > 0 ? at / length * _dist : glm::vec3(0);
    knob.SetLocalPosition(_stickPos);
}

void TouchStickView::Highlight(bool aTouched) {
    if (!_isVisible || !_isEnabled) return;
    _tweenTotalAlpha.Kill();
    _tweenTotalAlpha =
        aTouched
            ? UIWidgetExtension::DoAlpha(*GetWidget(), kTouchedAlpha, kTouchedSeconds).SetEase(Ease::OutCubic)
            : UIWidgetExtension::DoAlpha(*GetWidget(), kReleasedAlpha, kReleasedSeconds)
                  .SetEase(Ease::InCubic);
}

void TouchStickView::RaiseTouch() {
    EventTouch.Raise();
    // The slot is emptied before the call, so a callback may register the next one through
    // OnTouch() without losing it. The explicit null is needed because a moved-from std::function
    // has no defined content.
    auto callback = std::move(_touchCallback);
    _touchCallback = nullptr;
    if (callback) callback();
}

void TouchStickView::RaiseRelease() {
    EventRelease.Raise();
    auto callback = std::move(_releaseCallback);
    _releaseCallback = nullptr;
    if (callback) callback();
}

TouchStickView& TouchStickView::Show() {
    if (_isVisible) return *this;
    _isVisible = true;
    ResetJoystickPosition();
    _tweenTotalAlpha.Kill();
    _tweenTotalAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 1, kFadeSeconds)
                           .SetEase(Ease::OutCubic)
                           .SetDelay(kShowDelay);
    return *this;
}

TouchStickView& TouchStickView::Hide() {
    if (!_isVisible) return *this;
    // Cleared before Release(), so that Highlight(false) returns early and the fade to 0 below is
    // the only one started.
    _isVisible = false;
    if (_currentTouchID != kNoFinger) Release();
    _tweenTotalAlpha.Kill();
    _tweenTotalAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, kFadeSeconds).SetEase(Ease::InCubic);
    return *this;
}

TouchStickView& TouchStickView::SetVisible(bool aVisible) {
    // Acts on the two sprites' own alpha, apart from the widget alpha that Show, Hide and
    // Highlight fade.
    const float alpha = aVisible ? maxAlpha : 0;
    _tweenBackground.Kill();
    _tweenBackground = UISpriteExtension::DoAlpha(*sprBackground, alpha, kFadeSeconds);
    _tweenStick.Kill();
    _tweenStick = UISpriteExtension::DoAlpha(*sprStick, alpha, kFadeSeconds);
    return *this;
}

TouchStickView& TouchStickView::SetEnable(bool aEnable) {
    _isEnabled = aEnable;
    // Goes through Reset() and not Release(), so switching off raises no release event and leaves
    // a pending release callback in place.
    if (!aEnable) Reset();
    return *this;
}

TouchStickView& TouchStickView::Reset() {
    // _stickTransform is set only by Initialize(), so an earlier call has to stop here.
    if (!_isInit) return *this;
    _origPosition = glm::vec3(0);
    _stickTransform->SetLocalPosition(glm::vec3(0));
    _dist = 0;
    _stickPosition = glm::vec2(0);
    _isTouched = false;
    _currentTouchID = kNoFinger;
    ResetJoystickPosition();
    return *this;
}

TouchStickView& TouchStickView::OnTouch(TouchStickViewDelegate aCallback) {
    _touchCallback = std::move(aCallback);
    return *this;
}

TouchStickView& TouchStickView::OnRelease(TouchStickViewDelegate aCallback) {
    _releaseCallback = std::move(aCallback);
    return *this;
}

void TouchStickView::UpdateValue(glm::vec3 aPosition) {
    // From an origin of zero and a radius of 100, a position of (50, -25) gives (0.5, -0.25).
    _stickPosition = {(aPosition.x - _origPosition.x) / radius, (aPosition.y - _origPosition.y) / radius};
}

void TouchStickView::SetStickOffset(float aOffset) {
    _stickOffset = aOffset;
    ResetJoystickPosition();
}

}  // namespace Kelvane
