/*
 * Numbers the concrete component types, ties a component to its object during construction, and
 * runs a behaviour's callbacks when it is switched on or off. SetEnabled shares _awoken and
 * _enabledCalled with Object's activation code, so whichever comes first runs Awake and OnEnable
 * and the other skips them.
 */
#include "engine/scene/behaviour.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/errors.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

namespace detail {

namespace {
// Never destroyed, so that objects torn down at the process's exit can still be asked.
std::unordered_map<std::type_index, int>& ComponentTypes() {
    static auto* types = new std::unordered_map<std::type_index, int>();
    return *types;
}
}  // namespace

int ComponentTypeIndex(const std::type_info& type) {
    auto& types = ComponentTypes();
    // The size is read before the insertion, so new types get 0, 1, 2 and so on, while a known
    // type keeps its number.
    return types.try_emplace(std::type_index(type), static_cast<int>(types.size())).first->second;
}

int ComponentTypeCount() {
    return static_cast<int>(ComponentTypes().size());
}

}  // namespace detail

Component::Component() : _object(_constructingFor) {
    if (!_object) throw std::logic_error("a component is made only by Object::AddComponent");
}

World& Component::GetWorld() const {
    return World::Current();
}

std::string Component::DebugPath() const {
    return _object ? _object->DebugPath() : std::string("?");
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && GetObject().ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Object& object = GetObject();
    if (!object.ActiveInHierarchy()) return;
    World& world = World::Current();
    if (enabled && !_enabledCalled) {
        // An earlier component's Awake can enable this one before Object::Activate has reached it,
        // so Awake may still be due.
        if (!_awoken) {
            _awoken = true;
            Guard(this, [&] { Awake(); });
        }
        _enabledCalled = true;
        Guard(this, [&] { OnEnable(); });
        world.Enlist(*this);
    } else if (!enabled && _enabledCalled) {
        // Cleared first, so that an OnDisable which switches the object off is not called a second
        // time by Object::Deactivate.
        _enabledCalled = false;
        world.Delist(*this);
        Guard(this, [&] { OnDisable(); });
    }
}

void Behaviour::Update() {
    // An override that calls this base version sets the flag too, and so counts as having no
    // Update.
    _lacks[kUpdateList] = true;
}
void Behaviour::FixedUpdate() {
    _lacks[kFixedList] = true;
}
void Behaviour::LateUpdate() {
    _lacks[kLateList] = true;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // On an inactive object the routine is dropped and the handle is empty. A disabled behaviour
    // on an active object may still start one.
    if (!GetObject().ActiveInHierarchy()) return {};
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    World::Current().Routines().Stop(handle);
    handle = {};
}

void Behaviour::StopAllRoutines() {
    World::Current().Routines().StopAll(*this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    return World::Current().Routines().IsRunning(handle);
}

bool Behaviour::IsTornDown() const {
    const Scene* scene = GetObject().GetScene();
    return World::Current().IsQuitting() || (scene && scene->IsUnloading());
}

}  // namespace engine
