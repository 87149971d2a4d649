/*
 * Keeps the device's pending notifications in step with the stored records. Each InitializeService
 * call cancels what is pending and opens a new numbered pass, after which the enabled kinds may
 * drop their records and are scheduled again from those left. This happens at start, on return to
 * the foreground and when a kind raises reinitializeEvent, even from inside a running loop.
 */
#include "progression/notifications/push_manager.h"

#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/device/notifications.h"
#include "progression/notifications/push_event_functions.h"

namespace {
struct Current {
    engine::Ref<PushManager> manager;
};
}  // namespace

PushManager* PushManager::I() {
    return engine::RunState<Current>().manager.Get();
}

void PushManager::Awake() {
    engine::RunState<Current>().manager = *this;
    AbstractPushEventFunctions::reinitializeEvent().Subscribe(this, &PushManager::ReinitializeEvents);
}

void PushManager::OnDestroy() {
    // A manager that has taken the slot since then keeps it when an older one is destroyed.
    if (PushManager::I() == this) engine::RunState<Current>().manager = nullptr;
}

void PushManager::OnApplicationPause(bool paused) {
    if (!paused && _initialized) ReinitializeEvents(true);
}

void PushManager::InitializeService() {
    ++_servicePass;
    engine::device::Device::Notifications().Initialize();
}

void PushManager::Initialize() {
    if (_initialized) return;
    // Set before any kind runs: ProcessPressedNotification and ReinitializeEvents return at once
    // while it is false, so the opening notification would go unheard.
    _initialized = true;
    InitializeService();
    // Every kind is attached before the first OnStartUp, since a drop there runs
    // ReinitializeEvents over all of them and each finds its record by the attached uid.
    for (PushEventData& push : _pushes)
        if (push.enabled && push.eventClass) push.eventClass->Initialize(push);
    for (const PushEventData& push : _pushes)
        if (push.enabled && push.eventClass) push.eventClass->OnStartUp();
    ProcessPressedNotification();
    for (size_t i = 0; i < _pushes.size(); ++i) {
        // A copy taken by index, so a callback that changes _pushes leaves no dangling reference
        // here.
        const PushEventData push = _pushes[i];
        if (!push.enabled || !push.eventClass) continue;
        push.eventClass->CheckUnregisterFunction();
        push.eventClass->CheckRegisterFunction();
        // A record kept from the last run was cancelled with everything pending above.
        if (push.eventClass) ScheduleSurvivingRecord(*push.eventClass);
    }
}

void PushManager::ScheduleSurvivingRecord(AbstractPushEventFunctions& kind) {
    // Example: in pass 3 a kind drops its record, and the nested ReinitializeEvents opens pass 4
    // and schedules the others. Back in the outer loop they report 4, equal to _servicePass, and
    // are skipped.
    if (kind.ScheduledInPass() != _servicePass) kind.ReregisterNotification();
}

void PushManager::ReinitializeEvents(bool processPressedNotification) {
    if (!_initialized) return;
    if (processPressedNotification) ProcessPressedNotification();
    InitializeService();
    // A drop inside this loop starts a pass of its own; what that pass scheduled is not scheduled twice.
    for (size_t i = 0; i < _pushes.size(); ++i) {
        const PushEventData push = _pushes[i];
        if (!push.enabled || !push.eventClass) continue;
        push.eventClass->CheckUnregisterFunction();
        if (push.eventClass) ScheduleSurvivingRecord(*push.eventClass);
    }
}

void PushManager::ProcessPressedNotification() {
    if (!_initialized) return;
    const std::optional<std::string> opened = engine::device::Device::Notifications().OpenedWith();
    if (!opened) return;
    const size_t bar = opened->find('|');
    // Exactly one bar is accepted: "daily|5" gives uid "daily" and data "5", while "daily" and
    // "a|b|5" are ignored.
    if (bar == std::string::npos || opened->find('|', bar + 1) != std::string::npos) return;
    const std::string uid = opened->substr(0, bar);
    const std::string data = opened->substr(bar + 1);
    for (const PushEventData& push : _pushes)
        if (push.enabled && push.eventClass && push.uid == uid)
            push.eventClass->OnDetectUsingNotificationFunction(data);
}

void PushManagerActivator::ActivatePushManager() {
    if (PushManager* manager = PushManager::I()) manager->Initialize();
}

void PushManagerActivator::Start() {
    if (_autoActivateOnStart) ActivatePushManager();
}
