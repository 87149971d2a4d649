#pragma once
// Walks its object over the navigation mesh towards a destination, steering round other agents. Enabling an
// agent puts it onto the mesh; moving its object by hand warps it there.

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.h"

namespace engine {

class NavAgent : public Behaviour {
public:
    /// Near its goal an agent stops avoiding others, so that agents sharing a goal all reach it.
    static constexpr float kGoalReach = 1.5f;
    /// An agent that has not moved this far in this long while it has somewhere to go walks through the
    /// others for a while: agents meeting head-on in a doorway would otherwise stand there for ever.
    static constexpr float kStallDistance = 0.1f;
    static constexpr double kStallSeconds = 1.5;
    static constexpr double kPassThroughSeconds = 2;

    // Set by the scene; read every frame.
    float speed = 3.5f;
    /// Degrees per second.
    float angularSpeed = 120;
    float acceleration = 40;
    float stoppingDistance = 0;
    float radius = 0.3f;
    float height = 1.8f;
    bool updateRotation = true;

    /// Heads for the point of the mesh nearest to target; false when there is none or the agent is off the
    /// mesh.
    bool SetDestination(const glm::vec3& target);
    /// The destination as set, on the mesh, readable at once.
    glm::vec3 Destination() const { return _destination; }
    bool HasPath() const { return _hasDestination; }
    /// Along the path to the destination; 0 without one.
    float RemainingDistance() const;
    /// Moves the agent to the mesh point nearest to position, keeping its destination.
    bool Warp(const glm::vec3& position);
    glm::vec3 Velocity() const;
    bool IsOnNavMesh() const { return _slot >= 0; }

private:
    friend class NavWorld;
    void OnEnable() override;
    void OnDisable() override;

    int _slot = -1;
    glm::vec3 _destination{0};
    bool _hasDestination = false;
    bool _arrived = false;
    uint64_t _syncedVersion = 0;
    glm::vec3 _stallAnchor{0};
    double _stalledFor = 0;
    double _passThroughFor = 0;
};

}  // namespace engine
