/*
 * Holds an agent's goal and answers questions about its walk, while the crowd in NavWorld does the
 * walking. The slot links the two: it is set when the agent is placed on a mesh, and without it a
 * new destination is refused and the velocity reads as zero.
 */
#include "engine/navigation/nav_agent.h"

#include <glm/geometric.hpp>

#include "engine/navigation/nav_world.h"
#include "engine/scene/object.h"

namespace engine {

void NavAgent::OnEnable() {
    NavWorld::Get().AddAgent(*this);
}

void NavAgent::OnDisable() {
    NavWorld::Get().RemoveAgent(*this);
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    if (_slot < 0) return false;
    dtPolyRef ref;
    glm::vec3 onMesh;
    // Nothing has been changed yet, so a failed search leaves the previous destination in force.
    if (!NavWorld::Get().Nearest(target, NavMesh::kSearchExtent, ref, onMesh)) return false;
    _destination = onMesh;
    _hasDestination = true;
    _arrived = false;
    NavWorld::Get().RequestMove(*this);
    return true;
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (!IsActiveAndEnabled()) return false;
    return NavWorld::Get().Place(*this, position);
}

glm::vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* ag = NavWorld::Get().CrowdAgent(*this);
    return ag ? glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]) : glm::vec3(0);
}

float NavAgent::RemainingDistance() const {
    if (!_hasDestination) return 0;
    const glm::vec3 at = GetObject().Position();
    const dtCrowdAgent* ag = NavWorld::Get().CrowdAgent(*this);
    if (!ag || ag->ncorners == 0 || _arrived) return glm::distance(at, _destination);
    float length = 0;
    glm::vec3 previous = at;
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 corner(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1],
                               ag->cornerVerts[i * 3 + 2]);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    // The crowd looks just a few corners ahead. Unless the last of them is flagged as the path's
    // end, the rest is added as a straight line, so the result can fall short of the true length.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        length += glm::distance(previous, _destination);
    return length;
}

}  // namespace engine
