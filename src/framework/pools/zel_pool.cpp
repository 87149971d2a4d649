/*
 * Keeps named stacks of inactive objects and hands them out again instead of creating new ones. A
 * loader walks its presets a few items per step; each item becomes a container, which is filled at
 * once and listed in the state of the current run. Getting by name pops an instance, or creates
 * one if the container may grow, and activates it; returning it deactivates it and pushes it back.
 * Both loaders share the same stepping code, one driven by a routine, the other by Execute.
 */
#include "framework/pools/zel_pool.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"

namespace Zelmora::Pools {

namespace {

struct PoolState {
    engine::Ref<engine::Object> parent;
    std::vector<std::shared_ptr<ZelPoolContainer>> pools;
};

}  // namespace

// --- ZelPoolable

ZelPoolable& ZelPoolable::ReturnToPool() {
    if (auto pool = Pool())
        pool->Add(this);
    else
        Z::Editor::Warning(fmt::format("Object `{}` is not polled and trying to returning to the pool.",
                                       GetObject().Name()));
    return *this;
}

ZelPoolable& ZelPoolable::OnExtracted(std::function<void()> callback) {
    _extractedCallback = std::move(callback);
    return *this;
}

ZelPoolable& ZelPoolable::OnReturned(std::function<void()> callback) {
    _returnedCallback = std::move(callback);
    return *this;
}

void ZelPoolable::Returned() {
    // The callback is taken out before it runs, so it fires once and may register its successor
    // without that being wiped. It and the event run before the object is deactivated.
    if (auto callback = std::exchange(_returnedCallback, nullptr)) callback();
    EventPlacedToPool.Raise();
    GetObject().SetActive(false);
}

void ZelPoolable::Extracted() {
    // Also single use. Listeners run before activation, so they can prepare the object first.
    if (auto callback = std::exchange(_extractedCallback, nullptr)) callback();
    EventExtractedFromPool.Raise();
    GetObject().SetActive(true);
}

// --- ZelPoolContainer

ZelPoolContainer::ZelPoolContainer(const ZelPoolPreset::Item& item, engine::Object* parent)
    : name(item.name),
      _samplePrefab(item.prefab),
      _parent(parent),
      _isGrow(item.isGrow),
      _isLimitCapacity(item.isLimitCapacity),
      _maxCapacity(item.maxCapacity) {}

// Fresh instances go in through Add, so each one raises its placed-to-pool event before it is ever
// handed out.
void ZelPoolContainer::Fill(int initialSize) {
    for (int i = 0; i < initialSize; ++i) Add(Populate());
}

ZelPoolable* ZelPoolContainer::Populate() {
    // Prefilled instances count too, so the capacity limit covers the total created: with 3 made
    // by Fill and a limit of 5, Get can create two more.
    ++_growCount;
    engine::World& world = engine::World::Current();
    engine::Object* instance = world.Instantiate(
        _samplePrefab ? _samplePrefab : engine::Template([](auto&) {}), _parent.Get(), name);
    auto* poolable = instance->GetComponent<ZelPoolable>();
    if (!poolable) {
        Z::Editor::Warning(
            fmt::format("Component `ZelPoolable` not found for the prefab `{}`.", instance->Name()),
            fmt::format("ZelPoolContainer `{}`", name));
        engine::Destroy(instance);
        return nullptr;
    }
    // Needs the container to be owned by a shared_ptr already, so filling cannot move into the
    // constructor.
    poolable->SetPool(shared_from_this());
    return poolable;
}

void ZelPoolContainer::Add(ZelPoolable* poolable) {
    if (!poolable) {
        Z::Editor::Warning("Can't add object into pool because it is null!");
        return;
    }
    // Slots 0 to _currentIndex hold waiting instances, and -1 means none. An instance already
    // among them is ignored, without callbacks or events.
    const auto stored = _objects.begin() + (_currentIndex + 1);
    if (std::find(_objects.begin(), stored, engine::Ref<ZelPoolable>(poolable)) != stored) return;
    poolable->Returned();
    ++_currentIndex;
    // Reuses a slot emptied by Get before growing the vector: with 4 slots and a new index of 2,
    // slot 2 is overwritten.
    if (_currentIndex < static_cast<int>(_objects.size()))
        _objects[static_cast<size_t>(_currentIndex)] = poolable;
    else
        _objects.emplace_back(poolable);
}

ZelPoolable* ZelPoolContainer::Get() {
    ZelPoolable* poolable = nullptr;
    // Instances destroyed while they waited are passed over.
    while (_currentIndex >= 0 && !poolable) {
        poolable = _objects[static_cast<size_t>(_currentIndex)].Get();
        _objects[static_cast<size_t>(_currentIndex)].Reset();
        --_currentIndex;
    }
    if (!poolable) {
        // Callers must handle null: it means the stack is empty and the container is fixed or at
        // its limit.
        if (!_isGrow || (_isLimitCapacity && _growCount >= _maxCapacity)) return nullptr;
        poolable = Populate();
        if (!poolable) return nullptr;
    }
    poolable->Extracted();
    return poolable;
}

// --- ZelPool

std::vector<std::shared_ptr<ZelPoolContainer>>& ZelPool::Pools() {
    return engine::RunState<PoolState>().pools;
}

void ZelPool::Add(const ZelPoolPreset::Item& item) {
    engine::Object* holder =
        engine::World::Current().CreateObject(item.name, engine::RunState<PoolState>().parent.Get());
    auto pool = std::make_shared<ZelPoolContainer>(item, holder);
    // Names are not checked for duplicates; GetContainer returns the first match, so a later
    // container of the same name is not reached by name.
    Pools().push_back(pool);
    pool->Fill(item.initialSize);
}

std::shared_ptr<ZelPoolContainer> ZelPool::GetContainer(std::string_view name) {
    for (const auto& pool : Pools())
        if (pool->name == name) return pool;
    return nullptr;
}

// Null means either an unknown name, which is warned about, or a container with nothing to give,
// which is silent.
engine::Object* ZelPool::Get(std::string_view name) {
    auto pool = GetContainer(name);
    if (!pool) {
        Z::Editor::Warning(fmt::format("Can't find the `{}` in the pool!", name), "ZelPool");
        return nullptr;
    }
    ZelPoolable* poolable = pool->Get();
    return poolable ? &poolable->GetObject() : nullptr;
}

engine::Object* ZelPool::Get(std::string_view name, glm::vec3 position) {
    engine::Object* object = Get(name);
    // Get has already activated the object, so extraction listeners run before this position is
    // set.
    if (object) object->SetPosition(position);
    return object;
}

engine::Object* ZelPool::Get(std::string_view name, glm::vec3 position, glm::quat rotation) {
    engine::Object* object = Get(name, position);
    if (object) object->SetRotation(rotation);
    return object;
}

std::vector<std::string> ZelPool::GetPoolNames() {
    std::vector<std::string> names;
    for (const auto& pool : Pools()) names.push_back(pool->name);
    return names;
}

// Affects only containers added afterwards; existing holders stay where they are.
void ZelPool::SetParent(engine::Object* parent) {
    engine::RunState<PoolState>().parent = parent;
}

void ZelPool::DebugInfo() {
    for (const auto& pool : Pools())
        if (pool->GrowCount() > 0)
            Z::LogForce(fmt::format("Pool `{}` grew by {}", pool->name, pool->GrowCount()), "ZelPool");
}

// --- Loading

template <class Loader>
void ZelPoolLoading<Loader>::Begin(std::string_view nothingMessage) {
    // Loading nothing is a slip of the scene, not a reason to leave the caller waiting: it still completes.
    Z::Assert(pools.empty(), nothingMessage, {}, nullptr, true);
    ZelPool::SetParent(engine::World::Current().CreateObject("Pools"));
    _count = 0;
    // Null presets are skipped here and in Step alike, so _current can reach _count. The total is
    // fixed now: presets appended during loading are not counted.
    for (const auto& preset : pools)
        if (preset) _count += static_cast<int>(preset->items.size());
    _current = 0;
    _currentPoolIndex = 0;
    _currentItemIndex = 0;
    _isStarted = true;
}

template <class Loader>
void ZelPoolLoading<Loader>::RaiseStart() {
    EventStart.Raise(Self());
    if (auto callback = std::exchange(_startCallback, nullptr)) callback();
}

template <class Loader>
void ZelPoolLoading<Loader>::Step() {
    if (!_isStarted) return;
    // The budget counts containers, not instances, so one item with a large initial size is still
    // filled within a single step. Moving past a null or finished preset costs nothing.
    // countPerStep must be at least 1, or loading never ends.
    for (int added = 0; added < countPerStep && _current < _count;) {
        const auto& preset = pools[_currentPoolIndex];
        if (!preset || _currentItemIndex >= preset->items.size()) {
            ++_currentPoolIndex;
            _currentItemIndex = 0;
            continue;
        }
        ZelPool::Add(preset->items[_currentItemIndex++]);
        ++_current;
        ++added;
    }
    // With 7 items and 3 per step this reports 3/7, 6/7 and 1. An empty load reports 1 rather than
    // dividing by zero.
    EventProcess.Raise(Self(), _count > 0 ? static_cast<float>(_current) / static_cast<float>(_count) : 1.f);
    if (_current < _count) return;
    // Cleared before the completion event, so handlers already see the loader as finished.
    _isStarted = false;
    EventComplete.Raise(Self());
    if (auto callback = std::exchange(_completeCallback, nullptr)) callback();
}

// The template bodies live in this file, so a new loader type needs its own line here to link.
template class ZelPoolLoading<ZelPoolLoader>;
template class ZelPoolLoading<ZelPoolLoaderSystem>;

void ZelPoolLoader::Start() {
    if (loadOnStart) StartLoading();
}

void ZelPoolLoader::StartLoading() {
    // Begin sets the started flag at once, so a second call in the same frame is refused before
    // the routine has taken a step.
    if (IsStarted()) return;
    Begin("Nothing for pooling!");
    StartRoutine(Loading());
}

engine::Routine ZelPoolLoader::Loading() {
    // This wait lets the caller attach start handlers after StartLoading returns.
    co_await engine::NextFrame{};
    RaiseStart();
    while (IsStarted()) {
        co_await engine::NextFrame{};
        Step();
    }
}

void ZelPoolLoaderSystem::AddPreset(const std::string& path) {
    auto preset = engine::World::Current().GetResources().Load<ZelPoolPreset>(path);
    if (!preset) {
        Z::Assert(true, fmt::format("Can't load `{}` pool asset!", path));
        return;
    }
    // Only loaded presets get here, so a bad path adds no null entry.
    pools.push_back(std::move(preset));
}

void ZelPoolLoaderSystem::StartLoading() {
    if (IsStarted()) {
        Z::Editor::Warning("Already started!");
        return;
    }
    Begin("Nothig for loading!");
    // Start is announced inside this call, so its handlers must be attached beforehand, unlike
    // with ZelPoolLoader.
    RaiseStart();
}

void ZelPoolLoaderSystem::Execute() {
    // One step per call; while nothing is loading, Step returns immediately.
    Step();
}

}  // namespace Zelmora::Pools
