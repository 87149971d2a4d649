#pragma once
// Inside the navigation module: the Detour mesh, its query and the crowd of one run. Nothing outside
// src/engine/navigation includes this.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavWorld {
public:
    enum PolyFlags : unsigned short { kWalk = 1, kClosed = 2 };
    enum Areas : unsigned char { kDoorArea = 2 };

    NavWorld();
    ~NavWorld();
    static NavWorld& Get();

    NavBakeStats Bake(Object& root, const NavBakeSettings& settings);
    void Clear();
    bool IsBaked() const { return _mesh != nullptr; }
    const dtQueryFilter& Filter() const { return _filter; }
    dtNavMeshQuery* Query() { return _query; }
    /// The polygon and point of the mesh nearest to p within the search extent.
    bool Nearest(const glm::vec3& p, float extent, dtPolyRef& ref, glm::vec3& onMesh) const;

    void AddAgent(NavAgent& agent);
    void RemoveAgent(NavAgent& agent);
    bool Place(NavAgent& agent, const glm::vec3& at);
    void Unplace(NavAgent& agent);
    void RequestMove(NavAgent& agent);
    const dtCrowdAgent* CrowdAgent(const NavAgent& agent) const;

    void AddObstacle(NavObstacle& obstacle);
    void RemoveObstacle(NavObstacle& obstacle);
    void ApplyObstacle(NavObstacle& obstacle);

private:
    struct Door {
        Ref<NavObstacle> obstacle;
        std::vector<dtPolyRef> polygons;
    };
    void Update();
    void FindDoorPolygons(Door& door);
    dtCrowdAgentParams ParamsOf(const NavAgent& agent, bool nearGoal) const;
    /// Lets an agent that stands still on its way walk through the others for a while; true at the moment
    /// it is found standing so.
    static bool TrackStall(NavAgent& agent, const glm::vec3& at, double dt);

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    dtQueryFilter _filter;
    int _polygons = 0;
    std::vector<Ref<NavAgent>> _agents;
    std::vector<Door> _doors;
};

}  // namespace engine
