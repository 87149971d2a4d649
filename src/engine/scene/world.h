#pragma once
// One run of the app's engine: the objects, the clock, input, tweens, routines and the state of every static
// interface. A frame runs in a fixed order (see Frame).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace engine {

class Behaviour;
class TweenManager;
class Resources;
class Input;
class PrefsStore;

/// Points of the frame where subsystems hook in, in frame order.
enum class FramePhase {
    Input,
    FixedSimulate,  ///< inside each physics step, after the fixed callbacks
    FixedTriggers,  ///< inside each physics step, after the simulation
    AgentsAndAnimators,
    AfterLateUpdate,
    Save,
    Count
};

class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;

    /// The world of the running app. Throws when there is none.
    static World& Current();
    static World* CurrentOrNull() { return _current; }

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    /// The generator for the rules. Effects use EffectsRandom so that drawing never changes a run.
    Random& Rules() { return _rules; }
    Random& EffectsRandom() { return _effects; }
    WallClock& Clock() { return *_clock; }
    void SetClock(std::unique_ptr<WallClock> clock) { _clock = std::move(clock); }
    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    TweenManager& Tweens() { return *_tweens; }
    Resources& GetResources() { return *_resources; }
    Input& GetInput() { return *_input; }
    RunStateStore& State() { return _state; }
    /// The preferences store. In memory until the app opens the profile on disk.
    PrefsStore& Prefs() { return *_prefs; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    /// Runs one frame of realSeconds (capped at 0.1): input, physics steps, starts, updates, routines,
    /// tweens, agents and animators, late updates, destruction, the save. Drawing is the caller's.
    void Frame(double realSeconds);
    int64_t FrameCount() const { return _time.frameCount; }

    void AddHook(FramePhase phase, const Tracked* owner, std::function<void()> hook);

    /// Pausing tells every behaviour; the app decides what else stops.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Tells every behaviour the app quits, then destroys every scene.
    void Quit();
    bool IsQuitting() const { return _quitting; }
    /// True when the last save at quit failed: the latest changes are not on disk.
    bool LostLastChanges() const { return _lostLastChanges; }

    /// Creates an object at the root of the active scene (or the given one), or under a parent.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    /// Builds a hierarchy with fn and then wakes it, inside this call, when it is active.
    Object* Instantiate(const std::function<void(Object&)>& build, Object* parent = nullptr,
                        std::string name = "Instance");

    void QueueDestroy(Object* object);
    void QueueDestroy(Component* component);
    void ProcessDestroyQueue();

private:
    friend class Object;
    friend class Behaviour;
    friend class SceneManager;

    struct BehaviourList {
        std::vector<Behaviour*> items;
        int removed = 0;
        void Add(Behaviour* b, int kind);
        void Remove(Behaviour* b, int kind);
        void Compact(int kind);
    };
    struct Hook {
        bool hasOwner;
        Ref<Tracked> owner;
        std::function<void()> fn;
    };

    void RunPendingStarts();
    void RunList(int kind);
    void RunHooks(FramePhase phase);
    void Enlist(Behaviour& b);
    void Delist(Behaviour& b);
    void QueueStart(Behaviour& b);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);
    void SaveIfAsked();

    RefRegistry _registry;
    RefRegistry* _previousRegistry;
    RunStateStore _state;
    RunStateStore* _previousState;
    World* _previousWorld;
    Time _time;
    Random _rules;
    Random _effects;
    std::unique_ptr<WallClock> _clock;
    RoutineScheduler _routines;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<Input> _input;
    std::unique_ptr<PrefsStore> _prefs;
    double _nextSaveAttempt = 0;
    bool _saveFailing = false;
    SceneManager _scenes;
    BehaviourList _lists[3];
    std::vector<Ref<Behaviour>> _pendingStarts;
    std::vector<Hook> _hooks[static_cast<int>(FramePhase::Count)];
    std::vector<Ref<Tracked>> _destroyQueue;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _quitting = false;
    bool _lostLastChanges = false;

    static inline World* _current = nullptr;
};

}  // namespace engine
