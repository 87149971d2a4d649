#pragma once
// Local notifications that bring the player back. The manager holds the definitions; each names the kind
// that decides when it is scheduled, when it is dropped and what its opening the app does. Every scheduled
// notification leaves a record in the store, so that it can be scheduled again after the device's pending
// ones were cancelled (at each start, and whenever one is dropped).

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class AbstractPushEventFunctions;

struct PushEventData {
    std::string uid;
    bool enabled = true;
    std::string title, text;
    engine::Ref<AbstractPushEventFunctions> eventClass;
};

class PushManager : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<PushEventData> _pushes;

    static PushManager* I();

    /// Once per run: cancels what the device has pending, attaches the definitions, hands on the notification
    /// that opened the app, and lets each kind drop and schedule its own.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    /// Cancels what the device has pending and schedules again from the records.
    void ReinitializeEvents(bool processPressedNotification);
    void ProcessPressedNotification();
    /// Counts the times the device's pending notifications were cancelled; a kind scheduled in the current
    /// pass is not scheduled again in it.
    int ServicePass() const { return _servicePass; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void InitializeService();
    void ScheduleSurvivingRecord(AbstractPushEventFunctions& kind);

    bool _initialized = false;
    int _servicePass = 0;
};

/// Calls PushManager::I()->Initialize(), by itself before its first frame when asked to.
class PushManagerActivator : public engine::Behaviour {
public:
    // Set by the scene.
    bool _autoActivateOnStart = false;

    void ActivatePushManager();

private:
    void Start() override;
};
