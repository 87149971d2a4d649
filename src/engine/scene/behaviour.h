#pragma once
// A component with callbacks. Only behaviours that override Update, FixedUpdate or LateUpdate are visited
// each frame: the base versions take their behaviour off the list the first time they run.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    /// True while the behaviour goes down with its scene or the app, as opposed to being hidden in play.
    bool IsTornDown() const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

public:
    // Physics calls these on the behaviours of both objects, disabled ones included.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    friend class World;
    friend class Object;

    enum ListKind { kUpdateList, kFixedList, kLateList, kListCount };

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyCalled = false;
    bool _lacks[kListCount] = {false, false, false};
    int _listIndex[kListCount] = {-1, -1, -1};
};

}  // namespace engine
