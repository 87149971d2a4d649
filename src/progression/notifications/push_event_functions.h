#pragma once
// The kinds of local notification: each decides for one definition when it is scheduled, when it is dropped
// and what happens when it opened the app. Nothing happens before the manager attached the definition.

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "progression/calendar/player_dates.h"
#include "progression/notifications/push_manager.h"

/// A scheduled notification's record: when it is delivered, and its data.
struct RegisteredNotificationData {
    PlayerDate deliveryTime;
    std::string data;
};

class AbstractPushEventFunctions : public engine::Behaviour {
public:
    static constexpr const char* kRecordPrefix = "notificationData_";

    /// Raised with false whenever a record is dropped; the manager schedules again from the records.
    static engine::Event<bool>& reinitializeEvent();

    void Initialize(const PushEventData& data);
    /// Called once the manager attached every definition at start-up, before the records are checked.
    virtual void OnStartUp() {}
    bool IsInitialized() const { return _isInitialized; }
    const PushEventData& AttachedPushData() const { return _attachedPushData; }

    virtual void CheckRegisterFunction() = 0;
    virtual void OnDetectUsingNotificationFunction(const std::string& data) = 0;
    virtual void CheckUnregisterFunction() = 0;

    /// Schedules the notification out of the quiet hours and keeps its record.
    void RegisterNotification(const std::string& data, PlayerDate when);
    /// Schedules it again from its record, when there is one.
    void ReregisterNotification();
    std::optional<RegisteredNotificationData> LoadRegisteredNotificationData() const;
    /// Drops the record, and with it the pending notification. Without a record, nothing.
    void UnregisterNotification();
    int ScheduledInPass() const { return _scheduledInPass; }

    static void SaveDateTime(const std::string& key, PlayerDate date);

protected:
    std::string RecordKey() const { return kRecordPrefix + _attachedPushData.uid; }

    PushEventData _attachedPushData;
    bool _isInitialized = false;

private:
    int _scheduledInPass = -1;
};

/// Tomorrow's daily reward, at the clock time of the first start, while rewards are left.
class DailyRewardPushEventFunctions : public AbstractPushEventFunctions {
public:
    static constexpr const char* kLastUsed = "lastUsedPush_DailyReward";

    void CheckRegisterFunction() override;
    void OnDetectUsingNotificationFunction(const std::string& data) override;
    void CheckUnregisterFunction() override;
    /// When the next daily reminder is due; none without a first start.
    static std::optional<PlayerDate> NextDailyTime();
};

/// An emergency call four hours after the daily reminder; opening the app by it starts a VIP day once the
/// start-up windows have closed.
class EmergencyCallPushEventFunctions : public AbstractPushEventFunctions {
public:
    static constexpr double kHoursAfterDaily = 4;

    void CheckRegisterFunction() override;
    void OnDetectUsingNotificationFunction(const std::string& data) override;
    void CheckUnregisterFunction() override;

private:
    void StartVipDay();
    bool _waitingForWindows = false;
};

/// A reminder of the income waiting, 70 minutes after the app went to the background; one a day at most.
class GetYourIncomePushEventFunctions : public AbstractPushEventFunctions {
public:
    static constexpr const char* kLastUse = "GetYourIncomePushLastUse";
    static constexpr double kMinutesAway = 70;

    void CheckRegisterFunction() override {}
    void OnDetectUsingNotificationFunction(const std::string& data) override;
    void CheckUnregisterFunction() override;
    /// A start of the app is the player back in it, like focus regained: a reminder kept from a run that
    /// ended in the background goes.
    void OnStartUp() override { OnPlayerBack(); }

private:
    void OnApplicationPause(bool paused) override;
    void OnPlayerBack();
};

/// Keeps deliveries out of the night: a time from 22:00 to 09:59 moves on by 12 hours.
class TimeRespectsManager : public engine::Behaviour {
public:
    static constexpr int _silenceTimeHourCount = 12;
    static constexpr int _startSilenceHour_s = 22;
    static constexpr int _endSilenceHour_s = 10;

    static PlayerDate ConvertToSafeTime(PlayerDate date);
};
