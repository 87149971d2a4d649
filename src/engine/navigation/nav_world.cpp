/*
 * Builds a navigation mesh with Recast and Detour from the level's colliders and walks the agents
 * over it with a Detour crowd. Bake turns triangles into a mesh of one tile, then puts the
 * registered doors and agents onto it; Clear frees the mesh but keeps both lists, so that the next
 * bake picks them up again. Update runs once a frame: it passes moves made by hand and agent
 * settings to the crowd, steps it, and writes positions back to the objects. A slot of -1 marks an
 * agent that the crowd does not hold.
 */
#include "engine/navigation/nav_world.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/run_state.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// An agent beyond this number gets no slot from the crowd, and Place returns false for it.
constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 2;
constexpr int kMaxPathNodes = 4096;
// Index into the crowd's table of avoidance settings: Bake edits this entry and ParamsOf points
// the agents at it.
constexpr unsigned char kAvoidance = 3;

const float* Ptr(const glm::vec3& v) {
    return &v.x;
}

bool IsStaticSurface(const Collider& c, LayerMask layers) {
    if (!c.IsActiveAndEnabled() || c.isTrigger) return false;
    if (c.GetKind() != Collider::Kind::Box) return false;
    // A collider whose body is kinematic or disabled still counts as static.
    if (const RigidBody* rb = c.AttachedRigidBody(); rb && rb->IsActiveAndEnabled() && !rb->isKinematic)
        return false;
    // Layers outside 0 to 30 are pulled to the nearer end, so layer 40 is tested as layer 30.
    return (LayerBit(std::clamp(c.GetObject().Layer(), 0, 30)) & layers) != 0;
}

/// Recast's working sets, freed however the bake ends.
struct Work {
    rcContext context{false};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // Recast's free functions accept null, so an early return need not know how far the bake came.
    ~Work() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

NavWorld::NavWorld() {
    _filter.setIncludeFlags(kWalk);
    // Exclusion wins over inclusion, so a closed polygon can keep its kWalk flag and is still
    // refused.
    _filter.setExcludeFlags(kClosed);
    World::Current().AddHook(FramePhase::AgentsAndAnimators, nullptr, [this] { Update(); });
}

NavWorld::~NavWorld() {
    Clear();
}

NavWorld& NavWorld::Get() {
    return RunState<NavWorld>();
}

void NavWorld::Clear() {
    // Only the slot is dropped. The destination stays with the agent, and Place asks for it again
    // after the next bake.
    for (auto& ref : _agents)
        if (NavAgent* a = ref.Get()) a->_slot = -1;
    // The crowd and the query point into the mesh, so they are freed before it. Null pointers then
    // tell the other methods that there is no mesh.
    dtFreeCrowd(_crowd);
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
    _crowd = nullptr;
    _query = nullptr;
    _mesh = nullptr;
    _polygons = 0;
    // These refs name polygons of the mesh just freed. The doors stay registered, and Bake looks
    // up their polygons anew.
    for (auto& door : _doors) door.polygons.clear();
}

// Returns with ok false at the first stage that fails. The old mesh is cleared before anything
// else, so a failed bake leaves no mesh at all and the agents without slots; the triangle count is
// filled in even then, once the colliders are read.
NavBakeStats NavWorld::Bake(Object& root, const NavBakeSettings& s) {
    Clear();
    NavBakeStats stats;
    std::vector<glm::vec3> points;
    std::vector<NavObstacle*> obstacles;
    root.ForEachInTree([&](Object& o) {
        for (const auto& component : o.Components()) {
            if (auto* c = ComponentCast<Collider>(component.get()); c && IsStaticSurface(*c, s.layers))
                c->WorldTriangles(points);
            if (auto* ob = ComponentCast<NavObstacle>(component.get()); ob && ob->IsActiveAndEnabled())
                obstacles.push_back(ob);
        }
    });
    const int triangles = static_cast<int>(points.size() / 3);
    stats.triangles = triangles;
    if (triangles == 0) return stats;

    std::vector<float> verts;
    verts.reserve(points.size() * 3);
    for (const auto& p : points) verts.insert(verts.end(), {p.x, p.y, p.z});
    // Triangles share no vertices here, so the indices just count up: 0, 1, 2 for the first, 3, 4,
    // 5 for the second.
    std::vector<int> tris(points.size());
    for (size_t i = 0; i < tris.size(); ++i) tris[i] = static_cast<int>(i);
    // Floor is what faces up and lies low; everything else only blocks.
    const float walkableCos = std::cos(glm::radians(s.agentMaxSlope));
    std::vector<unsigned char> areas(static_cast<size_t>(triangles), RC_NULL_AREA);
    for (int t = 0; t < triangles; ++t) {
        const glm::vec3& a = points[3 * t];
        const glm::vec3& b = points[3 * t + 1];
        const glm::vec3& c = points[3 * t + 2];
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        const bool low = std::max({a.y, b.y, c.y}) <= s.floorHeight;
        // n.y / len is the cosine of the slope. With a limit of 45 degrees the threshold is about
        // 0.707: a ramp of 30 degrees (0.866) passes, one of 60 (0.5) does not, and a face turned
        // downwards is negative. A triangle of almost no area has no usable normal and stays
        // unwalkable. The height test takes the highest corner in world y, so a ramp that rises
        // above floorHeight is not floor even at its foot.
        if (len > 1e-12f && n.y / len > walkableCos && low) areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Sizes become whole cells, rounded towards caution: height and radius up, climb down. A
    // radius of 0.4 in cells of 0.15 is 2.67 and becomes 3; a climb of 0.25 in cells of 0.1 is 2.5
    // and becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells, so they shrink with the cell size: at 0.15, 64 cells are
    // about 1.4 square units. Isolated regions smaller than that are dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), static_cast<int>(points.size()), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    Work w;
    w.solid = rcAllocHeightfield();
    if (!rcCreateHeightfield(&w.context, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return stats;
    if (!rcRasterizeTriangles(&w.context, verts.data(), static_cast<int>(points.size()), tris.data(),
                              areas.data(), triangles, *w.solid, cfg.walkableClimb))
        return stats;
    // The three filters change the solid spans, so they must run before the compact field is built
    // from them: low steps become walkable, then ledges and places without headroom are taken out.
    rcFilterLowHangingWalkableObstacles(&w.context, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&w.context, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&w.context, cfg.walkableHeight, *w.solid);
    w.compact = rcAllocCompactHeightfield();
    if (!rcBuildCompactHeightfield(&w.context, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.compact))
        return stats;
    // Detour moves an agent as a point, so the floor is drawn in from its edges by the agents'
    // radius to keep bodies out of the walls.
    if (!rcErodeWalkableArea(&w.context, cfg.walkableRadius, *w.compact)) return stats;
    for (NavObstacle* ob : obstacles) {
        // The box turns with its object: a bed across the room marks the floor across the room. It is marked
        // after the walls were eroded, so it grows by the agents' radius here: paths keep that far off it.
        const Object& o = ob->GetObject();
        // The half size is in the object's own units, so the world radius is divided by the scale:
        // 0.3 on an object scaled by 2 adds 0.15. The tiny minimum keeps a scale of zero from
        // dividing by zero.
        const glm::vec3 scale = glm::max(glm::abs(o.LossyScale()), glm::vec3(1e-6f));
        const glm::vec3 half = ob->size * 0.5f + glm::vec3(s.agentRadius, 0, s.agentRadius) / scale;
        float corners[4 * 3];
        // In this order the corners go round the box; crossed over, they would not form a convex
        // polygon.
        const glm::vec2 signs[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        float low = 1e30f, high = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 p =
                o.TransformPoint(ob->center + glm::vec3(signs[i].x * half.x, 0, signs[i].y * half.z));
            corners[i * 3] = p.x;
            corners[i * 3 + 1] = p.y;
            corners[i * 3 + 2] = p.z;
        }
        // Both ends are transformed and then sorted, because an object turned upside down swaps
        // them.
        for (float dy : {-half.y, half.y}) {
            const float y = o.TransformPoint(ob->center + glm::vec3(0, dy, 0)).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // Recast does not join cells of different areas into one polygon, so the door's polygons
        // end at its marked edge and can be closed without closing the floor beside them.
        rcMarkConvexPolyArea(&w.context, corners, 4, low, high, kDoorArea, *w.compact);
    }
    if (!rcBuildDistanceField(&w.context, *w.compact)) return stats;
    if (!rcBuildRegions(&w.context, *w.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return stats;
    w.contours = rcAllocContourSet();
    if (!rcBuildContours(&w.context, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours))
        return stats;
    w.polys = rcAllocPolyMesh();
    if (!rcBuildPolyMesh(&w.context, *w.contours, cfg.maxVertsPerPoly, *w.polys)) return stats;
    w.detail = rcAllocPolyMeshDetail();
    if (!rcBuildPolyMeshDetail(&w.context, *w.polys, *w.compact, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *w.detail))
        return stats;
    if (w.polys->npolys == 0) return stats;
    // The filter passes only polygons that carry kWalk, so without these flags no search would
    // find the mesh. Door polygons start open as well; ApplyObstacle closes them further down.
    for (int i = 0; i < w.polys->npolys; ++i)
        w.polys->flags[i] = w.polys->areas[i] != RC_NULL_AREA ? kWalk : 0;

    dtNavMeshCreateParams params{};
    params.verts = w.polys->verts;
    params.vertCount = w.polys->nverts;
    params.polys = w.polys->polys;
    params.polyAreas = w.polys->areas;
    params.polyFlags = w.polys->flags;
    params.polyCount = w.polys->npolys;
    params.nvp = w.polys->nvp;
    params.detailMeshes = w.detail->meshes;
    params.detailVerts = w.detail->verts;
    params.detailVertsCount = w.detail->nverts;
    params.detailTris = w.detail->tris;
    params.detailTriCount = w.detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, w.polys->bmin);
    rcVcopy(params.bmax, w.polys->bmax);
    // Spans are measured to their tops, which puts the mesh a cell above the floor; the game measures
    // arrival in 3D, so the mesh is lowered by that cell to lie on the floor.
    params.bmin[1] -= cfg.ch;
    params.bmax[1] -= cfg.ch;
    // Polygon vertices are cells counted from bmin and sink with it, but detail vertices are
    // already in world units and have to be lowered one by one.
    for (int i = 0; i < w.detail->nverts; ++i) w.detail->verts[i * 3 + 1] -= cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return stats;
    _mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. When it fails the data
    // still belongs to this method, so it is freed here, and Clear takes the unfinished mesh.
    if (dtStatusFailed(_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Clear();
        return stats;
    }
    _query = dtAllocNavMeshQuery();
    _query->init(_mesh, kMaxPathNodes);
    _crowd = dtAllocCrowd();
    _crowd->init(kMaxAgents, kMaxAgentRadius, _mesh);
    *_crowd->getEditableFilter(0) = _filter;
    // Avoidance searches seven directions in two rings, refined three times: half the crowd's default,
    // which was the largest cost of a busy level.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(kAvoidance);
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    _crowd->setObstacleAvoidanceParams(kAvoidance, &avoidance);
    _polygons = w.polys->npolys;

    // Doors come before agents, so that no agent is placed on a closed polygon or sent off through
    // one.
    for (auto& door : _doors) {
        FindDoorPolygons(door);
        if (NavObstacle* ob = door.obstacle.Get()) ApplyObstacle(*ob);
    }
    for (auto& ref : _agents)
        if (NavAgent* a = ref.Get()) Place(*a, a->GetObject().Position());
    stats.ok = true;
    stats.polygons = _polygons;
    return stats;
}

bool NavWorld::Nearest(const glm::vec3& p, float extent, dtPolyRef& ref, glm::vec3& onMesh) const {
    if (!_query) return false;
    const glm::vec3 half(extent);
    ref = 0;
    // findNearestPoly also reports success when the box holds no polygon and then leaves ref at 0,
    // so both are tested. The filter hides closed polygons, so a point in a closed doorway snaps
    // to open floor nearby or fails.
    return !(dtStatusFailed(_query->findNearestPoly(Ptr(p), Ptr(half), &_filter, &ref, &onMesh.x)) || !ref);
}

void NavWorld::FindDoorPolygons(Door& door) {
    door.polygons.clear();
    NavObstacle* ob = door.obstacle.Get();
    if (!ob || !_mesh) return;
    const Object& o = ob->GetObject();
    // In the obstacle's own space, with a margin of 0.2 in the world's.
    const glm::vec3 scale = glm::max(glm::abs(o.LossyScale()), glm::vec3(1e-6f));
    const glm::vec3 half = ob->size * 0.5f + glm::vec3(0.2f) / scale;
    const dtNavMesh& mesh = *_mesh;
    // Bake makes a mesh of a single tile, so tile 0 is all of it.
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header) return;
    // A polygon's ref is the base of its tile combined with its index in that tile.
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        if (poly.getArea() != kDoorArea || poly.vertCount == 0) continue;
        glm::vec3 centroid(0);
        for (int v = 0; v < poly.vertCount; ++v) {
            const float* p = &tile->verts[poly.verts[v] * 3];
            centroid += glm::vec3(p[0], p[1], p[2]);
        }
        centroid /= static_cast<float>(poly.vertCount);
        // All doors share one area, so the area alone cannot tell whose polygon this is; its
        // centre must lie in this obstacle's box.
        if (glm::all(glm::lessThanEqual(glm::abs(o.InverseTransformPoint(centroid) - ob->center), half)))
            door.polygons.push_back(base | static_cast<dtPolyRef>(i));
    }
}

// An obstacle enabled after the bake can claim just the polygons that the bake marked as door.
// Where its box was not marked, closing it has no effect until the next bake. The entry goes into
// the list first because ApplyObstacle looks it up there.
void NavWorld::AddObstacle(NavObstacle& obstacle) {
    _doors.push_back({Ref<NavObstacle>(&obstacle), {}});
    FindDoorPolygons(_doors.back());
    ApplyObstacle(obstacle);
}

void NavWorld::RemoveObstacle(NavObstacle& obstacle) {
    // The polygons are opened before the entry is erased, since the entry holds the only list of
    // them. Otherwise a blocked doorway would stay shut after its obstacle was gone.
    for (auto& door : _doors)
        if (door.obstacle.Get() == &obstacle && _mesh)
            for (dtPolyRef ref : door.polygons) _mesh->setPolyFlags(ref, kWalk);
    std::erase_if(_doors, [&](const Door& d) { return !d.obstacle || d.obstacle.Get() == &obstacle; });
}

void NavWorld::ApplyObstacle(NavObstacle& obstacle) {
    if (!_mesh) return;
    for (auto& door : _doors)
        if (door.obstacle.Get() == &obstacle)
            for (dtPolyRef ref : door.polygons)
                _mesh->setPolyFlags(ref, obstacle.Blocked() ? kWalk | kClosed : kWalk);
}

bool NavWorld::TrackStall(NavAgent& agent, const glm::vec3& at, double dt) {
    agent._passThroughFor = std::max(0.0, agent._passThroughFor - dt);
    const bool going = agent._hasDestination && !agent._arrived && agent.speed > 0;
    if (!going || glm::distance(at, agent._stallAnchor) > NavAgent::kStallDistance) {
        agent._stallAnchor = at;
        agent._stalledFor = 0;
        return false;
    }
    agent._stalledFor += dt;
    if (agent._stalledFor < NavAgent::kStallSeconds) return false;
    agent._passThroughFor = NavAgent::kPassThroughSeconds;
    agent._stalledFor = 0;
    return true;
}

// Update also passes nearGoal as true for an agent that is walking through others after a stall,
// wherever its goal is.
dtCrowdAgentParams NavWorld::ParamsOf(const NavAgent& agent, bool nearGoal) const {
    dtCrowdAgentParams p{};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = agent.speed;
    p.pathOptimizationRange = agent.radius * 30;
    p.separationWeight = 2;
    p.obstacleAvoidanceType = kAvoidance;
    // The crowd filter into which Bake copies _filter, so that agents obey closed doors just as
    // the queries do.
    p.queryFilterType = 0;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Agents that share a goal would push each other off it for ever.
    if (nearGoal) {
        p.collisionQueryRange = 0;
    } else {
        p.collisionQueryRange = agent.radius * 12;
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    return p;
}

void NavWorld::AddAgent(NavAgent& agent) {
    // The agent is listed even if it cannot be placed now, so that a later bake can place it.
    _agents.emplace_back(&agent);
    Place(agent, agent.GetObject().Position());
}

void NavWorld::RemoveAgent(NavAgent& agent) {
    Unplace(agent);
    std::erase_if(_agents, [&](const Ref<NavAgent>& a) { return !a || a.Get() == &agent; });
}

// Takes the agent out of the crowd and adds it afresh at the nearest mesh point, which drops its
// velocity and corridor but not its destination. On failure it is left off the mesh with slot -1,
// even if it was on it before.
bool NavWorld::Place(NavAgent& agent, const glm::vec3& at) {
    Unplace(agent);
    dtPolyRef ref;
    glm::vec3 onMesh;
    if (!_crowd || !Nearest(at, NavMesh::kSearchExtent, ref, onMesh)) return false;
    const dtCrowdAgentParams params = ParamsOf(agent, false);
    agent._slot = _crowd->addAgent(Ptr(onMesh), &params);
    if (agent._slot < 0) return false;
    agent.GetObject().SetPosition(onMesh);
    // Noted after SetPosition, which is itself a change of the transform; otherwise Update would
    // take it for a move by hand and place the agent again.
    agent._syncedVersion = agent.GetObject().TransformVersion();
    RequestMove(agent);
    return true;
}

void NavWorld::Unplace(NavAgent& agent) {
    if (agent._slot >= 0 && _crowd) _crowd->removeAgent(agent._slot);
    agent._slot = -1;
}

void NavWorld::RequestMove(NavAgent& agent) {
    if (agent._slot < 0 || !agent._hasDestination) return;
    dtPolyRef ref;
    glm::vec3 onMesh;
    // The polygon is looked up at each request, because a ref from before a bake would not fit the
    // new mesh and a door may have closed over the goal since.
    if (Nearest(agent._destination, NavMesh::kSearchExtent, ref, onMesh)) {
        _crowd->requestMoveTarget(agent._slot, ref, Ptr(onMesh));
    } else {
        _crowd->resetMoveTarget(agent._slot);
    }
}

const dtCrowdAgent* NavWorld::CrowdAgent(const NavAgent& agent) const {
    return agent._slot >= 0 && _crowd ? _crowd->getAgent(agent._slot) : nullptr;
}

void NavWorld::Update() {
    if (!_crowd) return;
    // Both loops below use their entries without a null check, so the dead ones have to go first.
    std::erase_if(_agents, [](const Ref<NavAgent>& a) { return !a; });
    for (auto& ref : _agents) {
        NavAgent& agent = *ref.Get();
        if (agent._slot < 0) continue;
        Object& o = agent.GetObject();
        // Moved by hand: the agent goes where its object was put.
        if (o.TransformVersion() != agent._syncedVersion) {
            const glm::vec3 at = o.Position();
            // With no mesh in reach the agent loses its slot, and later frames skip it until it is
            // warped, enabled again or placed by a new bake.
            if (!Place(agent, at)) continue;
        }
        const dtCrowdAgent* ag = _crowd->getAgent(agent._slot);
        const bool nearGoal =
            agent._hasDestination && glm::distance(glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]),
                                                   agent._destination) < NavAgent::kGoalReach;
        const dtCrowdAgentParams params = ParamsOf(agent, nearGoal || agent._passThroughFor > 0);
        _crowd->updateAgentParameters(agent._slot, &params);
    }
    const float dt = static_cast<float>(World::Current().GetTime().deltaTime);
    // With time standing still, moves by hand have been taken in above, but nobody walks.
    if (dt <= 0) return;
    _crowd->update(dt, nullptr);
    for (auto& ref : _agents) {
        NavAgent& agent = *ref.Get();
        if (agent._slot < 0) continue;
        const dtCrowdAgent* ag = _crowd->getAgent(agent._slot);
        Object& o = agent.GetObject();
        const glm::vec3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
        // Height is left out so that a slope does not count towards turning. At 0.05 or slower the
        // yaw is kept, since so small a velocity gives no steady heading.
        const glm::vec3 v(ag->vel[0], 0, ag->vel[2]);
        // Placed and turned at once: what hangs below the agent is marked moved once.
        if (agent.updateRotation && glm::length(v) > 0.05f) {
            const float target = glm::degrees(std::atan2(v.x, v.z));
            float yaw = o.Euler().y;
            // The remainder picks the shorter way round: from a yaw of 350 to a target of 10 the
            // difference of -340 becomes 20. At 120 degrees a second and a dt of 0.05 the step is
            // limited to 6, giving 356.
            float delta = std::remainder(target - yaw, 360.f);
            const float most = agent.angularSpeed * dt;
            delta = std::clamp(delta, -most, most);
            yaw += delta;
            // The pose is built from the yaw alone, so any tilt of the object is lost while it
            // walks.
            o.SetPose(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        } else {
            o.SetPosition(at);
        }
        agent._syncedVersion = o.TransformVersion();
        // A walker wedged on a corner of its corridor tugs at it for ever, and a new path along the same
        // corridor wedges it again: it is put down afresh where it stands, on the polygon nearest to it.
        if (TrackStall(agent, at, dt)) Place(agent, at);
        if (agent._hasDestination && !agent._arrived &&
            glm::distance(at, agent._destination) <= std::max(agent.stoppingDistance, 0.005f)) {
            // _hasDestination stays set, so HasPath still answers true after arrival. _arrived
            // keeps this branch from repeating and TrackStall from taking the rest at the goal for
            // a stall; a new SetDestination clears it.
            agent._arrived = true;
            _crowd->resetMoveTarget(agent._slot);
        }
    }
}

}  // namespace engine
