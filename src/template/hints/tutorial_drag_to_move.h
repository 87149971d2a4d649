#pragma once
// A hand that shows how to drag: it is steered from waypoint to waypoint of a loop as a finger would drag,
// keeping its speed through each waypoint so that it swings into the curves.

#include <glm/vec3.hpp>
#include <vector>

#include "template/core/ui_element.h"

namespace Kelvane {

class TutorialDragToMove : public UIElement {
public:
    // Set by the scene.
    engine::Ref<engine::Object> handPivot;
    /// The speed it wants towards the waypoint, in units a second.
    float maxVelocity = 12;
    /// The cap of each component of the steering.
    float maxForce = 12;
    /// The cap of each component of the velocity.
    float maxSpeed = 12;
    /// Within this distance a waypoint counts as reached.
    float arriveDistance = 50;
    /// Divides the steering: a heavier hand turns more slowly.
    float mass = 2;
    /// The loop, in order; their local positions are in the hand's parent's space.
    std::vector<engine::Ref<engine::Object>> wayPoints;

    /// Each component capped from above; one far below the cap is left as it is.
    static glm::vec3 Truncate(glm::vec3 aVector, float aMaxValue);

    int CurrentIndex() const { return _index; }
    glm::vec3 Velocity() const { return _velocity; }

private:
    void Awake() override;
    void Update() override;

    int _index = 0;
    glm::vec3 _currentPoint{0};
    glm::vec3 _desiredVelocity{0};
    glm::vec3 _steering{0};
    glm::vec3 _velocity{0};
};

}  // namespace Kelvane
