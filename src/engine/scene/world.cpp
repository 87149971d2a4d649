/*
 * Runs one game world: it owns the services, advances time and calls behaviours, hooks, routines
 * and tweens in a fixed order each frame. A behaviour that is enabled waits in _pendingStarts
 * until its Start has run, and only then joins the update lists. Destruction is queued during the
 * frame and carried out near its end, in batches. Objects and awaiters reach the running world
 * through Current, so a World installs itself on construction and puts back the previous one when
 * destroyed.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/resources.h"

namespace engine {

// Both _rules and _effects derive from the one seed, yet start from different values.
World::World(uint64_t seed)
    : _rules(seed),
      _effects(seed ^ 0x9E3779B97F4A7C15ull),
      _clock(std::make_unique<WallClock>()),
      _tweens(std::make_unique<TweenManager>()),
      _resources(std::make_unique<Resources>()),
      _input(std::make_unique<Input>()),
      _prefs(std::make_unique<PrefsStore>()),
      _scenes(*this) {
    // The previous globals are kept and restored by the destructor, so nested Worlds must be
    // destroyed in reverse order of creation.
    _previousRegistry = RefRegistry::Current();
    _previousState = RunStateStore::Current();
    _previousWorld = _current;
    RefRegistry::SetCurrent(&_registry);
    RunStateStore::SetCurrent(&_state);
    _current = this;
    ErrorLog::ResetCount();
    _prefs->OpenInMemory();
}

// Objects go first, while this World is still current and its services exist, since their
// callbacks may use both. The save comes after, so it includes preferences changed by those
// callbacks. After Quit the scenes are already gone.
World::~World() {
    if (!_quitting) {
        _quitting = true;
        _scenes.UnloadAllNow();
    }
    _routines.Clear();
    _tweens->KillAll();
    _tweens.reset();
    _state.Clear();
    if (_prefs->SaveRequested()) _prefs->Flush();
    _prefs->Close();
    _current = _previousWorld;
    RunStateStore::SetCurrent(_previousState);
    RefRegistry::SetCurrent(_previousRegistry);
}

World& World::Current() {
    if (!_current) throw std::logic_error("no World is running");
    return *_current;
}

// --- Behaviour lists

void World::BehaviourList::Add(Behaviour* b, int kind) {
    // _listIndex is the behaviour's slot in this list, or negative when it is absent, which makes
    // a second Add harmless and Remove free of searching.
    if (b->_listIndex[kind] >= 0) return;
    b->_listIndex[kind] = static_cast<int>(items.size());
    items.push_back(b);
}

void World::BehaviourList::Remove(Behaviour* b, int kind) {
    const int index = b->_listIndex[kind];
    if (index < 0) return;
    // The slot is emptied, not erased, so a RunList pass in progress keeps its positions.
    items[static_cast<size_t>(index)] = nullptr;
    b->_listIndex[kind] = -1;
    ++removed;
}

// Closes the gaps and keeps the order: [A, null, C] becomes [A, C], and C's index goes from 2 to
// 1.
void World::BehaviourList::Compact(int kind) {
    if (removed == 0) return;
    size_t out = 0;
    for (Behaviour* b : items) {
        if (!b) continue;
        b->_listIndex[kind] = static_cast<int>(out);
        items[out++] = b;
    }
    items.resize(out);
    removed = 0;
}

void World::Enlist(Behaviour& b) {
    // RunPendingStarts calls Enlist again once Start has run, so no update callback comes before
    // Start.
    if (!b._started) {
        QueueStart(b);
        return;
    }
    for (int k = 0; k < Behaviour::kListCount; ++k)
        if (!b._lacks[k]) _lists[k].Add(&b, k);
}

void World::Delist(Behaviour& b) {
    for (int k = 0; k < Behaviour::kListCount; ++k) _lists[k].Remove(&b, k);
}

void World::QueueStart(Behaviour& b) {
    if (b._startQueued) return;
    b._startQueued = true;
    _pendingStarts.emplace_back(&b);
}

void World::RunPendingStarts() {
    // Starts queued by a Start run in the same pass, in waking order.
    for (size_t i = 0; i < _pendingStarts.size(); ++i) {
        Behaviour* b = _pendingStarts[i].Get();
        if (!b) continue;
        // Cleared before the checks, so a behaviour that is inactive now can be queued again when
        // it is next enabled.
        b->_startQueued = false;
        if (b->_started || !b->IsActiveAndEnabled() || b->GetObject().IsDestroyed()) continue;
        // Set before the call, so being disabled and enabled again inside Start does not queue a
        // second Start.
        b->_started = true;
        Guard(b, [&] { b->Start(); });
        // Start may have disabled the behaviour, in which case it must stay off the lists.
        if (b->_enabledCalled) Enlist(*b);
    }
    _pendingStarts.clear();
}

void World::RunList(int kind) {
    BehaviourList& list = _lists[kind];
    // Behaviours added during the pass sit beyond count and get their first call in the next pass.
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list.items[i];
        if (!b) continue;
        Guard(b, [&] {
            switch (kind) {
                case Behaviour::kUpdateList:
                    b->Update();
                    break;
                case Behaviour::kFixedList:
                    b->FixedUpdate();
                    break;
                default:
                    b->LateUpdate();
                    break;
            }
        });
        // The base version marks a behaviour that has no such callback; it leaves the list for good.
        if (list.items[i] == b && b->_lacks[kind]) list.Remove(b, kind);
    }
    list.Compact(kind);
}

// hasOwner tells a hook that never had an owner, which stays for good, from one whose owner has
// died; the Ref is null in both cases.
void World::AddHook(FramePhase phase, const Tracked* owner, std::function<void()> hook) {
    _hooks[static_cast<int>(phase)].push_back(
        {owner != nullptr, Ref<Tracked>(const_cast<Tracked*>(owner)), std::move(hook)});
}

void World::RunHooks(FramePhase phase) {
    auto& hooks = _hooks[static_cast<int>(phase)];
    std::erase_if(hooks, [](const Hook& h) { return h.hasOwner && !h.owner; });
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied because the hook may add another to the same phase and reallocate the vector
        // while it runs.
        std::function<void()> fn = hooks[i].fn;
        Guard(hooks[i].hasOwner ? hooks[i].owner.Get() : nullptr, fn);
    }
}

// --- The frame

void World::Frame(double realSeconds) {
    // A negative time counts as zero and a long stall is cut to kMaxFrameTime, which also bounds
    // the physics steps it can cause. realtimeSinceStartup takes the uncut value.
    const double dt = std::clamp(realSeconds, 0.0, Time::kMaxFrameTime);
    _time.unscaledDeltaTime = dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += dt;
    _time.realtimeSinceStartup += realSeconds;
    ++_time.frameCount;

    _input->BeginFrame();
    RunHooks(FramePhase::Input);
    // Comes before the pending starts, so a scene woken here has its Starts run in this same
    // frame.
    _scenes.Step();
    RunPendingStarts();

    constexpr double kEpsilon = 1e-9;
    // Game time is paid off in whole steps and the rest carries over: 2.5 steps' worth runs two
    // and leaves half a step for later frames. With a timeScale of 0 no time builds up. The
    // epsilon keeps rounding from delaying a step that is due.
    while (_time.fixedTime + Time::kFixedStep <= _time.time + kEpsilon) {
        _time.fixedTime += Time::kFixedStep;
        _time.inFixedStep = true;
        // Behaviours woken by the previous step start before the next one.
        RunPendingStarts();
        RunList(Behaviour::kFixedList);
        RunHooks(FramePhase::FixedSimulate);
        RunHooks(FramePhase::FixedTriggers);
        _routines.ResumeFixed();
        _time.inFixedStep = false;
    }

    RunPendingStarts();
    RunList(Behaviour::kUpdateList);
    // Routines resume between Update and LateUpdate, so LateUpdate sees what they changed.
    _routines.ResumeFrame();
    _tweens->Update(_time.deltaTime);
    RunHooks(FramePhase::AgentsAndAnimators);
    RunList(Behaviour::kLateList);
    RunHooks(FramePhase::AfterLateUpdate);
    // Objects queued for destruction earlier in the frame stay in memory until here.
    ProcessDestroyQueue();
    RunHooks(FramePhase::Save);
    SaveIfAsked();
}

void World::SaveIfAsked() {
    // After a failure, _nextSaveAttempt holds off the retry; it runs on real time, so stopping
    // game time does not delay it.
    if (!_prefs->SaveRequested() || _time.realtimeSinceStartup < _nextSaveAttempt) return;
    if (_prefs->Flush()) {
        if (_saveFailing) std::fprintf(stderr, "the profile is saved again\n");
        _saveFailing = false;
        return;
    }
    // A failed save is never taken for a success: say so once and try again every second.
    if (!_saveFailing)
        std::fprintf(stderr, "warning: could not save the profile (%s); trying again\n",
                     _prefs->LastError().c_str());
    _saveFailing = true;
    _nextSaveAttempt = _time.realtimeSinceStartup + 1.0;
}

// --- Objects

Object* World::CreateObject(std::string name, Object* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    Scene* scene = _scenes.Active();
    if (!scene) scene = &_scenes.CreateScene("Main");
    return scene->CreateRoot(std::move(name));
}

Object* World::Instantiate(const std::function<void(Object&)>& build, Object* parent, std::string name) {
    Object* root = CreateObject(std::move(name), parent);
    // Build asleep: the whole hierarchy wakes at once, inside this call, when it is active.
    root->_building = true;
    // Applied while _building is set, so the root is asleep before build adds anything to it.
    root->RefreshActivity();
    build(*root);
    root->_building = false;
    root->RefreshActivity();
    return root;
}

void World::QueueDestroy(Object* object) {
    if (!object || object->_destroyed) return;
    // The flag is set at once, though the object lives on until the queue is processed, so
    // destroying it twice queues it once.
    object->_destroyed = true;
    _destroyQueue.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
    if (!component || component->_removed) return;
    component->_removed = true;
    _destroyQueue.emplace_back(component);
}

void World::ProcessDestroyQueue() {
    // Callbacks may queue more objects; those form the next batch, and the loop ends when a batch
    // adds none.
    while (!_destroyQueue.empty()) {
        std::vector<Ref<Tracked>> batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        std::vector<Object*> objects;
        std::vector<Component*> components;
        for (auto& ref : batch) {
            Tracked* t = ref.Get();
            if (auto* o = dynamic_cast<Object*>(t)) {
                objects.push_back(o);
            } else if (auto* c = dynamic_cast<Component*>(t)) {
                components.push_back(c);
            }
        }
        // What goes with an ancestor in this batch is handled by it.
        auto inBatch = [&](const Object* o) {
            return std::find(objects.begin(), objects.end(), o) != objects.end();
        };
        // Reduces the batch to its topmost objects. If it holds A, A's child B and a component of
        // B, only A remains, and its tree walk covers the other two exactly once.
        auto underBatch = [&](const Object* o) {
            for (const Object* p = o->_parent; p; p = p->_parent)
                if (inBatch(p)) return true;
            return false;
        };
        std::erase_if(components,
                      [&](Component* c) { return inBatch(c->_object) || underBatch(c->_object); });
        std::vector<Object*> tops;
        for (Object* o : objects)
            if (!underBatch(o)) tops.push_back(o);
        objects = std::move(tops);
        // First every callback of the batch, then the Refs go null, then the memory.
        auto destroyCallbacks = [&](Behaviour& b) {
            // Stopped before the callbacks, so no routine outlives the behaviour it runs on.
            _routines.StopAll(b);
            if (b._enabledCalled) {
                // Cleared first, so OnDisable cannot be called again if the callback leads back
                // here.
                b._enabledCalled = false;
                Delist(b);
                Guard(&b, [&] { b.OnDisable(); });
            }
            // A behaviour that never woke gets no OnDestroy.
            if (b._awoken && !b._destroyCalled) {
                b._destroyCalled = true;
                Guard(&b, [&] { b.OnDestroy(); });
            }
        };
        for (Object* o : objects) {
            o->ForEachInTree([&](Object& each) {
                each._destroyed = true;
                // Goes by index because a callback may add components to the object.
                for (size_t i = 0; i < each._components.size(); ++i)
                    if (auto* b = ComponentCast<Behaviour>(each._components[i].get())) destroyCallbacks(*b);
                each._activeInHierarchy = false;
            });
        }
        for (Component* c : components)
            if (auto* b = ComponentCast<Behaviour>(c)) destroyCallbacks(*b);

        // All Refs into the batch go null before any of its memory is freed, so a destructor
        // cannot reach a half-destroyed neighbour through one.
        for (Object* o : objects)
            o->ForEachInTree([](Object& each) {
                for (auto& c : each._components) c->Untrack();
                each.Untrack();
            });
        for (Component* c : components) c->Untrack();

        for (Component* c : components) {
            auto& list = c->_object->_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (Object* o : objects) {
            auto& siblings = o->_parent ? o->_parent->_children : o->_scene->_roots;
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [o](const std::unique_ptr<Object>& p) { return p.get() == o; });
            if (it != siblings.end()) {
                // Taken out of the list before it is destroyed, so the sibling list is already
                // consistent when the object's destructor runs.
                std::unique_ptr<Object> owned = std::move(*it);
                siblings.erase(it);
            }
        }
    }
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    // Collects Refs first, since fn may create or destroy objects; one destroyed on the way is
    // skipped.
    std::vector<Ref<Behaviour>> all;
    for (const auto& scene : _scenes.Loaded())
        for (int i = 0; i < scene->RootCount(); ++i)
            scene->Root(i)->ForEachInTree([&](Object& o) {
                for (auto& c : o.Components())
                    if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->_awoken) all.emplace_back(b);
            });
    for (auto& ref : all)
        if (Behaviour* b = ref.Get()) fn(*b);
}

void World::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    if (paused) _input->ReleaseAll();
    ForEachBehaviour([paused](Behaviour& b) { Guard(&b, [&] { b.OnApplicationPause(paused); }); });
    // Lifts any retry delay, so a requested save is tried right now, both on pausing and on
    // resuming.
    _nextSaveAttempt = 0;
    SaveIfAsked();
}

void World::Quit() {
    if (_quitting) return;
    // Runs while every scene is still loaded. The unload follows, and the save comes last so that
    // changes made by either are included.
    ForEachBehaviour([](Behaviour& b) { Guard(&b, [&] { b.OnApplicationQuit(); }); });
    _quitting = true;
    _scenes.UnloadAllNow();
    _nextSaveAttempt = 0;
    SaveIfAsked();
    if (_prefs->SaveRequested()) {
        // The app stops here: there is no later try, so say plainly what is lost.
        _lostLastChanges = true;
        std::fprintf(stderr, "error: the last changes could not be saved (%s)\n",
                     _prefs->LastError().c_str());
    }
}

}  // namespace engine
