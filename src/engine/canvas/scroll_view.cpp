/*
 * Scrolls content inside a viewport by drag, with inertia and a choice of how the ends behave. The
 * drag handlers place the content straight under the pointer, while LateUpdate measures its speed
 * during the drag and, after release, lets it glide or spring back. Both rest on Offset, which
 * tells the correction that would bring the content back inside. Positions are the content's
 * anchored position, and a locked axis keeps its own.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float kRubber = 0.55f;
constexpr float kStopSpeed = 1;
constexpr float kVelocityBlend = 10;
constexpr float kSnap = 0.05f;

// Turns a pull past the end into a shorter one with the same sign, which nears viewSize but does
// not reach it. A pull of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * kRubber / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

/// A critically damped spring toward target, as the springs of the interface move.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target from the side it started on; it is then held
    // there at rest instead of swinging over. Callers must pass a dt above 0.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

}  // namespace

void ScrollView::Start() {
    if (viewport && !viewport->GetObject().HasComponent<RectMask>())
        viewport->GetObject().AddComponent<RectMask>();
}

RectTransform& ScrollView::View() const {
    // Without a viewport the element itself is the view, so it must then have a RectTransform.
    return viewport ? *viewport : *GetObject().GetComponent<RectTransform>();
}

// The correction to add to the content's position once it has moved by delta; zero on a locked
// axis. With a view from -50 to 50 and content from -260 to 40, the top falls 10 short and the
// result is +10.
glm::vec2 ScrollView::Offset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (!content || movementType == MovementType::Unrestricted) return offset;
    const Rect view = View().GetRect();
    const Rect inner = content->GetRect();
    const glm::vec2 pivot = content->PivotIn(view) + delta;
    const glm::vec2 min = pivot + inner.min;
    const glm::vec2 max = min + inner.size;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = min[axis];
        float hi = max[axis];
        // Content shorter than the view rests against its start: the left edge or the top.
        if (hi - lo < view.size[axis]) {
            if (axis == 0)
                hi = lo + view.size[axis];
            else
                lo = hi - view.size[axis];
        }
        // Content at least as long as the view after the step above cannot leave a gap at both
        // ends, so one correction is enough.
        if (lo > view.min[axis])
            offset[axis] = view.min[axis] - lo;
        else if (hi < view.Max()[axis])
            offset[axis] = view.Max()[axis] - hi;
    }
    return offset;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    if (!horizontal) position.x = content->AnchoredPosition().x;
    if (!vertical) position.y = content->AnchoredPosition().y;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    if (!content) return;
    // Touching a gliding list stops it.
    _velocity = {0, 0};
    _dragging = true;
    View().ScreenToLocal(event.position, _pointerStart);
    _contentStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (!_dragging || !content) return;
    glm::vec2 local;
    if (!View().ScreenToLocal(event.position, local)) return;
    // Counted from where the drag began, not from the last event, so that errors do not add up and
    // the content returns exactly with the pointer.
    glm::vec2 position = _contentStart + (local - _pointerStart);
    // Offset counts from where the content is now, so it gets the difference and not the position
    // itself.
    const glm::vec2 offset = Offset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = View().GetRect().size;
        // The position was just moved to the edge; this lets it out again by the shortened pull.
        // Clamped movement stays at the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, and LateUpdate glides on with it.
    _dragging = false;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // Unscaled time, so that lists still move while the game's time is slowed or stopped.
    const float dt = static_cast<float>(GetWorld().GetTime().unscaledDeltaTime);
    // The speed below is divided by dt.
    if (dt <= 0) return;
    const glm::vec2 offset = Offset({0, 0});
    glm::vec2 position = content->AnchoredPosition();
    // A list at rest inside its view is not written to.
    if (!_dragging && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
                // The spring only nears its end; the last hair is a snap.
                if (std::abs(position[axis] + offset[axis] - content->AnchoredPosition()[axis]) < kSnap) {
                    position[axis] = content->AnchoredPosition()[axis] + offset[axis];
                    speed = 0;
                }
                _velocity[axis] = speed;
            } else if (inertia) {
                // The power of dt makes the glide independent of the frame rate: at .135, a speed
                // of 1000 drops to 135 after one second, whether in one step or sixty.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < kStopSpeed) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        // Checked after the glide, so that a fast step ends at the edge and not beyond it.
        if (movementType == MovementType::Clamped) position += Offset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        const glm::vec2 fresh = (content->AnchoredPosition() - _previous) / dt;
        // Blends over several frames, so that one uneven frame does not set the release speed. At
        // 60 frames a second a new sample weighs 10 / 60, about .17; from a dt of .1 on it
        // replaces the old speed.
        _velocity += (fresh - _velocity) * std::min(1.f, dt * kVelocityBlend);
    }
    // Recorded outside drags too, so that the first frame of a drag does not measure a jump from
    // an old position.
    _previous = content->AnchoredPosition();
}

}  // namespace engine
