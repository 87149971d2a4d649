/*
 * Each frame the gap between the wanted and the present velocity becomes a capped steering, which
 * changes the velocity, which in turn moves the hand. Coming within arriveDistance selects the
 * next waypoint, and its position is read at that moment only.
 */
#include "template/hints/tutorial_drag_to_move.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Kelvane {

glm::vec3 TutorialDragToMove::Truncate(glm::vec3 aVector, float aMaxValue) {
    return glm::min(aVector, glm::vec3(aMaxValue));
}

void TutorialDragToMove::Awake() {
    UIElement::Awake();
    _index = 0;
    if (!wayPoints.empty() && wayPoints.front()) _currentPoint = wayPoints.front()->LocalPosition();
}

void TutorialDragToMove::Update() {
    // A hint without a waypoint or a hand has nothing to show.
    if (wayPoints.empty() || !handPivot) return;
    const float dt = static_cast<float>(engine::World::Current().GetTime().Delta());
    const glm::vec3 hand = handPivot->LocalPosition();
    const glm::vec3 towards = _currentPoint - hand;
    const float distance = glm::length(towards);
    // A hand exactly on the point has no direction, and dividing by zero length would spoil the
    // velocity.
    _desiredVelocity = distance > 0 ? towards / distance * maxVelocity : glm::vec3(0);
    // From rest towards a waypoint straight along x, the defaults give 12 / 2 = 6, so 0.1 s adds
    // 0.6 to the velocity.
    _steering = Truncate(_desiredVelocity - _velocity, maxForce) / mass;
    _velocity = Truncate(_velocity + _steering * dt, maxSpeed);
    handPivot->SetLocalPosition(hand + _velocity * dt);

    if (glm::distance(handPivot->LocalPosition(), _currentPoint) > arriveDistance) return;
    _index = (_index + 1) % static_cast<int>(wayPoints.size());
    // An empty entry still takes its turn in the loop, but the target stays the previous point.
    if (const engine::Ref<engine::Object>& next = wayPoints[static_cast<size_t>(_index)])
        _currentPoint = next->LocalPosition();
}

}  // namespace Kelvane
