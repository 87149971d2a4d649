#pragma once
// What the level tests ask of a baked navigation mesh: how far a point lies from walkable floor, and whether
// one point can be walked to from another.

#include <glm/geometric.hpp>

#include "engine/navigation/nav_mesh.h"

namespace testing_support {

/// The measures that the wiring rules hold a level to: a waypoint lies on the mesh, a stand within reach of
/// walkable floor, and a bunk's lying patient beside it.
inline constexpr float kOnMesh = .1f;
inline constexpr float kStandReach = 1.5f;
inline constexpr float kBunkToPatient = 1.6f;

/// The distance from the point to the nearest walkable floor; very large where there is none near.
inline float OffMesh(glm::vec3 p) {
    glm::vec3 onMesh;
    if (!engine::NavMesh::SamplePosition(p, onMesh)) return 1e9f;
    return glm::distance(p, onMesh);
}

/// Whether a whole path leads from the floor nearest `from` to the floor nearest `to`.
inline bool Reachable(glm::vec3 from, glm::vec3 to) {
    glm::vec3 a, b;
    engine::NavPath path;
    return engine::NavMesh::SamplePosition(from, a) && engine::NavMesh::SamplePosition(to, b) &&
           engine::NavMesh::CalculatePath(a, b, path) == engine::NavPathStatus::Complete;
}

}  // namespace testing_support
