#pragma once
// The navigation mesh of the running app, baked from a level's static colliders, and questions to it. Doors
// are marked areas (NavObstacle) whose polygons can be closed and opened again without a new bake.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Object;

struct NavBakeSettings {
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.3f;
    float agentMaxSlope = 45;
    /// Only surfaces this low are floor; the tops of beds, desks and counters are not walkable.
    float floorHeight = 0.25f;
    LayerMask layers = kAllLayers;
};

struct NavBakeStats {
    bool ok = false;
    int triangles = 0;
    int polygons = 0;
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;
    float Length() const;
};

class NavMesh {
public:
    /// Half the size of the box searched around a point for the mesh.
    static constexpr float kSearchExtent = 2;

    /// Bakes from the active static box, box-set and mesh colliders under root (triggers and moving bodies
    /// aside), replacing any mesh there was. Agents already enabled are put onto the new mesh.
    static NavBakeStats Bake(Object& root, const NavBakeSettings& settings = {});
    static void Clear();
    static bool IsBaked();

    /// The nearest point of the mesh within maxDistance on each axis.
    static bool SamplePosition(const glm::vec3& point, glm::vec3& onMesh, float maxDistance = kSearchExtent);
    /// A path along open polygons; Partial when the goal cannot be reached (it ends as near as it gets).
    static NavPathStatus CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path);
};

/// A box of the mesh, a doorway for instance, that can be closed to agents and opened again.
class NavObstacle : public Behaviour {
public:
    glm::vec3 center{0};
    glm::vec3 size{1, 2, 1};

    bool Blocked() const { return _blocked; }
    void SetBlocked(bool blocked);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool _blocked = false;
};

}  // namespace engine
