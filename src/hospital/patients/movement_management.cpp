/*
 * Finds a named group and hands out one of its points, in list order or by a random draw.
 * Reservations are a plain list of points shared by all groups, which the getters read and extend
 * and UnblockPoint shortens.
 */
#include "hospital/patients/movement_management.h"

#include <algorithm>

#include "engine/scene/world.h"

using engine::Object;
using engine::Ref;

Ref<Object> MovementManagement::GetPoint(const std::string& groupName, bool reserve) {
    return useRandomForGetPoints ? GetRandomPoint(groupName, reserve) : GetFirstPoint(groupName, reserve);
}

Ref<Object> MovementManagement::GetFirstPoint(const std::string& groupName, bool reserve) {
    const MovementPointData* group = FindGroup(groupName);
    if (!group) return nullptr;
    // Without the busy system, reservations are neither read nor made, so each caller gets the
    // same first point.
    if (!useBusySystem) return group->points.front();
    for (const Ref<Object>& point : group->points) {
        if (IsBlocked(point)) continue;
        if (reserve) BlockPoint(point);
        return point;
    }
    return nullptr;
}

Ref<Object> MovementManagement::GetRandomPoint(const std::string& groupName, bool reserve) {
    const MovementPointData* group = FindGroup(groupName);
    if (!group) return nullptr;
    engine::Random& random = engine::World::Current().Rules();
    if (!useBusySystem)
        return group->points[static_cast<size_t>(random.Range(0, static_cast<int>(group->points.size())))];
    // The free points are gathered before the draw, so each has the same chance and one roll is
    // enough. If points 0 and 2 of three are free, the roll is 0 or 1.
    std::vector<Ref<Object>> free;
    for (const Ref<Object>& point : group->points)
        if (!IsBlocked(point)) free.push_back(point);
    if (free.empty()) return nullptr;
    Ref<Object> point = free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
    if (reserve) BlockPoint(point);
    return point;
}

void MovementManagement::BlockPoint(Ref<Object> point) {
    _usedPoints.push_back(point);
}

void MovementManagement::UnblockPoint(Ref<Object> point) {
    auto it = std::find(_usedPoints.begin(), _usedPoints.end(), point);
    if (it != _usedPoints.end()) _usedPoints.erase(it);
}

// An empty group counts as missing, which lets the getters use front() and draw an index without
// checking the size. The first row with the name decides; a later row of the same name is not
// looked at.
const MovementPointData* MovementManagement::FindGroup(const std::string& groupName) const {
    for (const MovementPointData& row : movementPoints)
        if (row.key == groupName) return row.points.empty() ? nullptr : &row;
    return nullptr;
}

bool MovementManagement::IsBlocked(const Ref<Object>& point) const {
    return std::find(_usedPoints.begin(), _usedPoints.end(), point) != _usedPoints.end();
}
