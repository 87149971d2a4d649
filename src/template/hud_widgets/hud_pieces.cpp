/*
 * Runs three independent pieces of the interface. The drop button scales and fades on a change of
 * its wanted state, and a click first raises its event and then asks the player's inventory to
 * drop what is held. The crosshair is driven by Update from the time of the last shot. The needle
 * keeps its state in one swing time between 0 and 1, which two alternating tasks move; its angle,
 * its drawing and the factor are all derived from that time.
 */
#include "template/hud_widgets/hud_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/tasks/zel_task_manager.h"
#include "framework/utils/zel_math.h"
#include "hospital/player/player_inventory.h"
#include "shell/level/level_link_hub.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr float kDropButtonSeconds = 0.5f;

float FrameTime() {
    return static_cast<float>(engine::World::Current().GetTime().Delta());
}
}  // namespace

DropButton& DropButton::Show() {
    if (_isTargetStateToShow) return *this;
    _isTargetStateToShow = true;
    if (!_isHasHandlers) {
        _isHasHandlers = true;
        btn->EventClick.Subscribe(this, &DropButton::OnClick);
    }
    SetActive(true);
    UIButtonTrigger& button = *btn;
    _tweenScale.Kill();
    // The scale is given only its end, so a button caught halfway through hiding grows on from its
    // present size, while the alpha below starts again from 0.
    _tweenScale =
        UIButtonTriggerExtension::DoScale(button, glm::vec3(1), kDropButtonSeconds).SetEase(Ease::OutSine);
    _tweenAlpha.Kill();
    _tweenAlpha = UIButtonTriggerExtension::DoAlpha(button, 0, 1, kDropButtonSeconds).SetEase(Ease::OutSine);
    return *this;
}

DropButton& DropButton::Hide() {
    if (!_isTargetStateToShow) return *this;
    _isTargetStateToShow = false;
    if (_isHasHandlers) {
        _isHasHandlers = false;
        btn->EventClick.Unsubscribe(this, &DropButton::OnClick);
    }
    UIButtonTrigger& button = *btn;
    _tweenScale.Kill();
    _tweenScale =
        UIButtonTriggerExtension::DoScale(button, glm::vec3(0), kDropButtonSeconds).SetEase(Ease::OutSine);
    _tweenAlpha.Kill();
    engine::Ref<DropButton> self(this);
    _tweenAlpha = UIButtonTriggerExtension::DoAlpha(button, 1, 0, kDropButtonSeconds)
                      .SetEase(Ease::OutCubic)
                      .OnComplete([self] {
                          if (auto* view = self.Get()) view->SetActive(false);
                      });
    return *this;
}

void DropButton::OnClick() {
    // Listeners are told before the drop is tried, and also when there is no level or no inventory
    // to drop from.
    EventSettings.Raise();
    LevelLinkHub* level = LevelLinkHub::i();
    if (!level) return;
    if (auto* inventory = level->GetModule<PlayerInventory>()) inventory->TryDropAllFromHands();
}

void CrossChair::ShotAnimation() {
    // A shot during the return simply restarts the clock, and the parts jump back to their outer
    // places.
    _time = GetWorld().GetTime().time;
    _isAnimate = true;
    for (const Item& item : items)
        if (auto* part = item.transform.Get()) part->SetLocalPosition(item.outPos);
}

void CrossChair::Update() {
    if (!_isAnimate) return;
    const double since = GetWorld().GetTime().time - _time;
    // The clamp comes after the curve, so a curve that overshoots cannot carry a part beyond
    // either end. A part going from 30 out to 10 at rest stands at 25 when the curve gives 0.25.
    const float t = std::clamp(animationCurve.Evaluate(static_cast<float>(since / animationTime)), 0.f, 1.f);
    for (const Item& item : items)
        if (auto* part = item.transform.Get())
            part->SetLocalPosition(item.outPos + (item.defaultPos - item.outPos) * t);
    // Tested after the parts are placed, so the update that passes the end still moves them to the
    // curve's final value.
    if (since > animationTime) _isAnimate = false;
}

float RollerEnlarger::Angle() const {
    return Zelmora::Utils::ZelAngle::LerpDeg(lowerAngle, upperAngle, curve.Evaluate(_animationTime));
}

void RollerEnlarger::UpdateAngle() {
    pivot->SetLocalRotation(glm::angleAxis(glm::radians(Angle()), glm::vec3(0, 0, 1)));
}

void RollerEnlarger::Animate(bool aValue) {
    // Asking for the present state does nothing, so a second start cannot create a second manager
    // beside the first.
    if (aValue == _isAnimate) return;
    _isAnimate = aValue;
    if (!aValue) {
        if (_tm) _tm->Kill();
        _tm.reset();
        return;
    }
    // The needle owns its swing: it kills the manager when it goes.
    _tm = Zelmora::Tasks::ZelTaskManager::Do(true);
    // The first task raises the swing time to 1, the second lowers it to 0, and each returns true
    // on reaching its end. At speed 4 one way takes a quarter of a second. The end is tested on
    // the unclamped time, while the stored time never leaves 0 to 1. A restarted swing goes on
    // from the stored time, upwards first.
    _tm->Task([this] {
           UpdateAngle();
           const float next = _animationTime + animationSpeed * FrameTime();
           _animationTime = std::min(next, 1.f);
           return next >= 1;
       })
        .Task([this] {
            UpdateAngle();
            const float next = _animationTime - animationSpeed * FrameTime();
            _animationTime = std::max(next, 0.f);
            return next <= 0;
        });
}

// The tasks capture a bare this, so the manager must be killed before the needle is gone.
void RollerEnlarger::OnDestroy() {
    if (_tm) _tm->Kill();
    _tm.reset();
}

void RollerEnlarger::Reset() {
    _animationTime = 0.5f;
    UpdateAngle();
}

float RollerEnlarger::GetFactor() const {
    if (factors.empty()) return 1;
    // Turns the angle into degrees from the lower end, which works for a lower angle of zero or
    // below. With a lower angle of -40 and zones of 20, 40 and 20 degrees, a needle at 10 gives 50
    // and falls in the second zone, 20 to 60. On a shared edge the earlier zone wins.
    const float a = Angle() + std::abs(lowerAngle);
    float start = 0;
    for (const FactorItem& zone : factors) {
        const float end = start + zone.length;
        if (start <= a && a <= end) return zone.coef;
        start = end;
    }
    return 1;
}

void RollerEnlarger::SetValue(const std::string& aValue) {
    lblValue->SetText(aValue);
}

}  // namespace Kelvane
