/*
 * Holds the run's root scenario, registered entities and node families in one EngineState, and
 * keeps the three in step. Registering an entity offers it to each existing family and subscribes
 * to its component events, so later component changes reach the families too; removing it undoes
 * both. The hierarchy methods find entities in the scene tree and pass them one by one to
 * AddEntity or RemoveEntity.
 */
#include "framework/core/zel_engine.h"

#include <fmt/format.h>

#include "engine/core/run_state.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"

namespace Zelmora::Core {

namespace {

struct EngineState {
    std::shared_ptr<ZelScenario> scenario = std::make_shared<ZelScenario>("Systems");
    // A reference here can outlive its entity, so Entities() tests each one and returns those
    // still alive.
    std::vector<engine::Ref<ZelEntity>> entities;
    std::vector<std::pair<std::type_index, std::unique_ptr<IFamily>>> families;
};

EngineState& State() {
    return engine::RunState<EngineState>();
}

void OnComponentAdded(ZelEntity& entity, std::type_index type) {
    for (auto& [key, family] : State().families) family->ComponentAdded(entity, type);
}
void OnComponentRemoved(ZelEntity& entity, std::type_index type) {
    for (auto& [key, family] : State().families) family->ComponentRemoved(entity, type);
}

}  // namespace

ZelScenario& ZelEngine::Scenario() {
    return *State().scenario;
}
void ZelEngine::SetScenario(std::shared_ptr<ZelScenario> scenario) {
    // The systems of the old scenario are neither moved over nor told. The new one must not be
    // null, since Scenario() dereferences it.
    State().scenario = std::move(scenario);
}
ZelEngine::FamilyList& ZelEngine::Families() {
    return State().families;
}

std::vector<ZelEntity*> ZelEngine::Entities() {
    std::vector<ZelEntity*> live;
    for (const auto& ref : State().entities)
        if (ZelEntity* entity = ref.Get()) live.push_back(entity);
    return live;
}

engine::Object* ZelEngine::FindRoot(std::string_view name) {
    engine::Object* root = engine::World::Current().Scenes().FindActiveObject(name);
    Z::Assert(root == nullptr, fmt::format("There is no active object named {} to take entities from", name),
              "[ZelEngine]", nullptr, true);
    return root;
}

void ZelEngine::Walk(engine::Object& parent, HierarchyVisit visit) {
    const int count = parent.ChildCount();
    // The count is taken once, so children added by a visit are not walked; the live count is
    // tested as well, so the index stays in range when a visit removes some. With 3 children of
    // which the first visit removes one, the loop ends at index 2.
    for (int i = 0; i < count && i < parent.ChildCount(); ++i) {
        engine::Object& child = *parent.Child(i);
        if (!child.ActiveSelf()) continue;
        if (auto* entity = child.GetComponent<ZelEntity>()) visit(*entity);
        if (child.ChildCount() > 0) Walk(child, visit);
    }
}

void ZelEngine::AddEntitiesFromHierarchy(std::string_view name) {
    if (engine::Object* root = FindRoot(name)) AddEntitiesFromHierarchy(*root);
}
void ZelEngine::AddEntitiesFromHierarchy(engine::Object& parent) {
    Walk(parent, [](ZelEntity& entity) { AddEntity(entity); });
}
void ZelEngine::RemoveEntitiesFromHierarchy(std::string_view name) {
    if (engine::Object* root = FindRoot(name)) RemoveEntitiesFromHierarchy(*root);
}
void ZelEngine::RemoveEntitiesFromHierarchy(engine::Object& parent) {
    Walk(parent, [](ZelEntity& entity) { RemoveEntity(entity); });
}

void ZelEngine::AddEntity(engine::Object& object, bool includeChildren) {
    auto* entity = object.GetComponent<ZelEntity>();
    // An object without an entity ends the descent here, whereas Walk carries on through such
    // objects to the entities below them.
    if (!object.ActiveSelf() || !entity) return;
    AddEntity(*entity);
    if (!includeChildren) return;
    for (int i = 0; i < object.ChildCount(); ++i) AddEntity(*object.Child(i), true);
}

void ZelEngine::AddEntity(ZelEntity& entity) {
    EngineState& state = State();
    for (auto& [key, family] : state.families) family->EntityAdded(entity);
    // Each registration stores its own pair of subscription ids, and each removal takes back the
    // latest pair.
    entity._engineSubscriptions.emplace_back(entity.EventComponentAdded.Subscribe(&OnComponentAdded),
                                             entity.EventComponentRemoved.Subscribe(&OnComponentRemoved));
    state.entities.emplace_back(&entity);
    entity._isAddedToEngine = true;
    // Raised last, so handlers find the entity in its families and IsAddedToEngine() true.
    entity.EventEntityAddedToEngine.Raise(entity);
}

void ZelEngine::RemoveEntity(ZelEntity& entity) {
    EngineState& state = State();
    for (auto& [key, family] : state.families) family->EntityRemoved(entity);
    // Empty for an entity that was never registered; the removal event below is raised even then.
    if (!entity._engineSubscriptions.empty()) {
        auto [added, removed] = entity._engineSubscriptions.back();
        entity._engineSubscriptions.pop_back();
        entity.EventComponentAdded.Unsubscribe(added);
        entity.EventComponentRemoved.Unsubscribe(removed);
    }
    auto it = std::find(state.entities.begin(), state.entities.end(), &entity);
    if (it != state.entities.end()) state.entities.erase(it);
    entity._isAddedToEngine = false;
    entity.EventEntityRemovedFromEngine.Raise(entity);
}

}  // namespace Zelmora::Core
