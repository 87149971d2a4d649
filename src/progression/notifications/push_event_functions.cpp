/*
 * Schedules the device's notifications and keeps a stored record of each, which the check methods
 * use to tell whether one is already pending. The daily and emergency kinds register only when no
 * record loads, while the income kind registers when the application pauses and drops its record
 * on return. Scheduling goes through RegisterNotification, which moves the time out of the silent
 * hours before storing it. The kinds also lean on each other: the emergency call is timed from the
 * next daily time and is dropped once the daily one was used today. Nothing works before
 * Initialize has supplied the push data.
 */
#include "progression/notifications/push_event_functions.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/device/notifications.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "progression/boosters/in_game_bonuses.h"
#include "progression/calendar/player_static_data.h"
#include "shell/level/level_link_hub.h"

namespace {
// One event shared by all kinds, held in the run state.
struct Statics {
    engine::Event<bool> reinitialize;
};

constexpr double kSecondsPerHour = 3600;

engine::PrefsStore& Store() {
    return engine::World::Current().Prefs();
}

// Compares local calendar days, so a time later today already counts.
bool OnOrBeforeToday(PlayerDate date) {
    return player_dates::LocalDay(date) <= player_dates::LocalDay(player_dates::Now());
}
}  // namespace

engine::Event<bool>& AbstractPushEventFunctions::reinitializeEvent() {
    return engine::RunState<Statics>().reinitialize;
}

void AbstractPushEventFunctions::Initialize(const PushEventData& data) {
    _attachedPushData = data;
    _isInitialized = true;
}

// Schedules with a delay from now, then stores the data and the shifted time under the record key,
// replacing an earlier record. The data must not contain a bar, since
// LoadRegisteredNotificationData accepts exactly one and would treat the record as absent.
void AbstractPushEventFunctions::RegisterNotification(const std::string& data, PlayerDate when) {
    if (!_isInitialized) return;
    const PlayerDate safe = TimeRespectsManager::ConvertToSafeTime(when);
    engine::device::Device::Notifications().Schedule(_attachedPushData.title, _attachedPushData.text,
                                                     safe.utc - player_dates::Now().utc,
                                                     _attachedPushData.uid + "|" + data);
    if (PushManager* manager = PushManager::I()) _scheduledInPass = manager->ServicePass();
    Store().SetString(RecordKey(), data + "|" + player_dates::ToText(safe));
    Store().Save();
}

// The delay is worked out afresh from the stored delivery time, and _scheduledInPass moves on to
// the manager's current pass.
void AbstractPushEventFunctions::ReregisterNotification() {
    if (!_isInitialized) return;
    if (std::optional<RegisteredNotificationData> record = LoadRegisteredNotificationData())
        RegisterNotification(record->data, record->deliveryTime);
}

std::optional<RegisteredNotificationData> AbstractPushEventFunctions::LoadRegisteredNotificationData() const {
    if (!_isInitialized || !Store().HasKey(RecordKey())) return std::nullopt;
    const std::string value = Store().GetString(RecordKey());
    const size_t bar = value.find('|');
    // No bar, a second bar or an unreadable date all give nothing, which callers treat as no
    // pending notification, so the next register check can write a new record.
    if (bar == std::string::npos || value.find('|', bar + 1) != std::string::npos) return std::nullopt;
    const std::optional<PlayerDate> when = player_dates::FromText(value.substr(bar + 1));
    if (!when) return std::nullopt;
    return RegisteredNotificationData{*when, value.substr(0, bar)};
}

void AbstractPushEventFunctions::UnregisterNotification() {
    if (!_isInitialized || !Store().HasKey(RecordKey())) return;
    // The record is deleted and saved before the event is raised, so listeners that look it up no
    // longer find it.
    Store().DeleteKey(RecordKey());
    Store().Save();
    reinitializeEvent().Raise(false);
}

void AbstractPushEventFunctions::SaveDateTime(const std::string& key, PlayerDate date) {
    Store().SetString(key, player_dates::ToText(date));
}

std::optional<PlayerDate> DailyRewardPushEventFunctions::NextDailyTime() {
    const std::optional<PlayerDate> first = PlayerStaticData::LoadDateTime(PlayerStaticData::kFirstStartDate);
    if (!first) return std::nullopt;
    // Counts whole local days since the first start and goes one further. With a first start on
    // day 10 at 18:00 and now day 12 at 09:00, the count is 2 and the result is day 13, reckoned
    // from the first start's time.
    const auto days = static_cast<int>(
        std::llabs(player_dates::LocalDay(player_dates::Now()) - player_dates::LocalDay(*first)));
    return player_dates::AddDays(*first, days + 1);
}

void DailyRewardPushEventFunctions::CheckRegisterFunction() {
    if (!_isInitialized || LoadRegisteredNotificationData()) return;
    const std::optional<PlayerDate> when = NextDailyTime();
    if (!when) {
        engine::Console::Error("BUG: DailyRewardPushEventFunctions - failed load firstStartDate", this);
        return;
    }
    if (!PlayerStaticData::IsDailyRewardsCollected()) RegisterNotification("", *when);
}

void DailyRewardPushEventFunctions::OnDetectUsingNotificationFunction(const std::string&) {
    if (!_isInitialized) return;
    // EmergencyCallPushEventFunctions reads this stamp to drop its own notification for the day.
    PlayerStaticData::SaveCurrentTime(kLastUsed);
}

void DailyRewardPushEventFunctions::CheckUnregisterFunction() {
    if (!_isInitialized) return;
    const std::optional<RegisteredNotificationData> record = LoadRegisteredNotificationData();
    // A record of a day already gone is dropped like today's, so that the next check schedules tomorrow's.
    if ((record && OnOrBeforeToday(record->deliveryTime)) || PlayerStaticData::IsDailyRewardsCollected())
        UnregisterNotification();
}

void EmergencyCallPushEventFunctions::CheckRegisterFunction() {
    if (!_isInitialized || LoadRegisteredNotificationData()) return;
    const std::optional<PlayerDate> daily = DailyRewardPushEventFunctions::NextDailyTime();
    if (!daily) {
        engine::Console::Error("BUG: EmergencyCallPushEventFunctions - failed load firstStartDate", this);
        return;
    }
    // RegisterNotification shifts this time on its own if it falls in the silent hours, whatever
    // happened to the daily one.
    RegisterNotification("", {daily->utc + kHoursAfterDaily * kSecondsPerHour});
}

void EmergencyCallPushEventFunctions::CheckUnregisterFunction() {
    if (!_isInitialized) return;
    const std::optional<RegisteredNotificationData> record = LoadRegisteredNotificationData();
    const std::optional<PlayerDate> dailyUsed =
        PlayerStaticData::LoadDateTime(DailyRewardPushEventFunctions::kLastUsed);
    if ((record && OnOrBeforeToday(record->deliveryTime)) || (dailyUsed && player_dates::IsToday(*dailyUsed)))
        UnregisterNotification();
}

// Starts the VIP day at once when there is no calendar or its start windows are closed; otherwise
// it waits for them to close. The flag keeps a second use from subscribing again and starting the
// day twice.
void EmergencyCallPushEventFunctions::OnDetectUsingNotificationFunction(const std::string&) {
    if (!_isInitialized) return;
    PlayerStaticData* calendar = PlayerStaticData::i();
    if (!calendar || calendar->IsAllStartWindowsClosed()) {
        StartVipDay();
        return;
    }
    if (_waitingForWindows) return;
    _waitingForWindows = true;
    calendar->onAllStartWindowsClosed.Subscribe(this, [this] { StartVipDay(); });
}

// A record whose time has passed counts as used: the stamp keeps OnApplicationPause from
// registering another today. A time still ahead is left alone.
void GetYourIncomePushEventFunctions::CheckUnregisterFunction() {
    if (!_isInitialized) return;
    const std::optional<RegisteredNotificationData> record = LoadRegisteredNotificationData();
    if (!record || record->deliveryTime.utc >= player_dates::Now().utc) return;
    PlayerStaticData::SaveCurrentTime(kLastUse);
    UnregisterNotification();
}

void GetYourIncomePushEventFunctions::OnDetectUsingNotificationFunction(const std::string&) {
    if (!_isInitialized) return;
    PlayerStaticData::SaveCurrentTime(kLastUse);
    UnregisterNotification();
}

// Leaving schedules a reminder kMinutesAway minutes ahead unless one was already used today;
// coming back withdraws it.
void GetYourIncomePushEventFunctions::OnApplicationPause(bool paused) {
    if (!_isInitialized) return;
    if (paused) {
        const std::optional<PlayerDate> used = PlayerStaticData::LoadDateTime(kLastUse);
        if (used && player_dates::IsToday(*used)) return;
        RegisterNotification("", {player_dates::Now().utc + kMinutesAway * 60});
        return;
    }
    OnPlayerBack();
}

void GetYourIncomePushEventFunctions::OnPlayerBack() {
    if (!_isInitialized || !LoadRegisteredNotificationData()) return;
    // The order matters: the check must stamp a passed delivery before its record is gone. The
    // second call then removes a record still ahead, and does nothing if the check already removed
    // it.
    CheckUnregisterFunction();
    UnregisterNotification();
}

// The silent span runs across midnight, hence the "or": the start hour is inside it and the end
// hour is not. The time moves by a fixed number of hours, not to the end of the span; with a span
// from 22 to 8 and a shift of 10, 23:30 would become 09:30.
PlayerDate TimeRespectsManager::ConvertToSafeTime(PlayerDate date) {
    const int hour = static_cast<int>(player_dates::LocalSecondOfDay(date) / kSecondsPerHour);
    if (hour >= _startSilenceHour_s || hour < _endSilenceHour_s)
        return {date.utc + _silenceTimeHourCount * kSecondsPerHour};
    return date;
}

// Both a missing hub and a hub without the boosters module end in the warning, and no bonus is
// applied.
void EmergencyCallPushEventFunctions::StartVipDay() {
    LevelLinkHub* hub = LevelLinkHub::i();
    InGameBonuses* boosters = hub ? hub->GetModule<InGameBonuses>() : nullptr;
    if (!boosters) {
        engine::Console::Warning(
            "EmergencyCallPushEventFunctions - the level has no boosters for the VIP day", this);
        return;
    }
    boosters->ForceApplyBonus(InGameBonuses::kVipDay);
}
