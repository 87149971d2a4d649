/*
 * Gives static access to the one navigation mesh: baking, clearing and sampling pass straight to
 * NavWorld, and path finding runs here on its query. A path is found in two stages, first the
 * chain of polygons from start to goal, then the corners of the line pulled tight through that
 * chain. Obstacles register with the same NavWorld while they are enabled.
 */
#include "engine/navigation/nav_mesh.h"

#include <glm/geometric.hpp>

#include "engine/navigation/nav_world.h"

namespace engine {

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavBakeStats NavMesh::Bake(Object& root, const NavBakeSettings& settings) {
    return NavWorld::Get().Bake(root, settings);
}

void NavMesh::Clear() {
    NavWorld::Get().Clear();
}

bool NavMesh::IsBaked() {
    return NavWorld::Get().IsBaked();
}

bool NavMesh::SamplePosition(const glm::vec3& point, glm::vec3& onMesh, float maxDistance) {
    dtPolyRef ref;
    return NavWorld::Get().Nearest(point, maxDistance, ref, onMesh);
}

NavPathStatus NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path) {
    constexpr int kMaxPolys = 512;
    path.corners.clear();
    path.status = NavPathStatus::Invalid;
    NavWorld& nav = NavWorld::Get();
    dtPolyRef start, end;
    glm::vec3 a, b;
    // Nearest also fails when there is no mesh, so this test must come before the query is used.
    if (!nav.Nearest(from, kSearchExtent, start, a) || !nav.Nearest(to, kSearchExtent, end, b))
        return path.status;
    dtPolyRef polys[kMaxPolys];
    int count = 0;
    dtNavMeshQuery& query = *nav.Query();
    // When the goal is cut off, findPath still succeeds and ends at the polygon nearest to it.
    // That becomes Partial; Invalid is left for an end off the mesh or a failed search.
    if (dtStatusFailed(query.findPath(start, end, &a.x, &b.x, &nav.Filter(), polys, &count, kMaxPolys)) ||
        count == 0)
        return path.status;
    glm::vec3 last = b;
    // A path that stops short ends at the nearest point of its last polygon.
    const bool reached = polys[count - 1] == end;
    if (!reached) query.closestPointOnPoly(polys[count - 1], &b.x, &last.x, nullptr);
    std::vector<float> straight(kMaxPolys * 3);
    int corners = 0;
    query.findStraightPath(&a.x, &last.x, polys, count, straight.data(), nullptr, nullptr, &corners,
                           kMaxPolys);
    for (int i = 0; i < corners; ++i)
        path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.status = reached ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path.status;
}

void NavObstacle::SetBlocked(bool blocked) {
    if (_blocked == blocked) return;
    _blocked = blocked;
    // A disabled obstacle just remembers the state; AddObstacle applies it on enabling.
    if (IsActiveAndEnabled()) NavWorld::Get().ApplyObstacle(*this);
}

void NavObstacle::OnEnable() {
    NavWorld::Get().AddObstacle(*this);
}

void NavObstacle::OnDisable() {
    NavWorld::Get().RemoveObstacle(*this);
}

}  // namespace engine
