/*
 * Keeps counts of watched adverts and opened sections and sends two attribution events about the
 * user. Start loads the stored totals and, the first time, subscribes free functions to the advert
 * controllers and to AnalyticsManager's sector event. From then on each report goes through Count,
 * which saves the new total at once, and a sector opening may also raise a user flag through
 * SetOnce. The state is shared through RunState, not held by the behaviour, so a later instance
 * continues with the same figures.
 */
#include "services/analytics/attribution_analytics_manager.h"

#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/analytics_manager.h"

namespace {

constexpr const char* kGoodUserKey = "af_Good_user";
constexpr const char* kWatchedISKey = "af_watchedISGlobal";
constexpr const char* kWatchedRVKey = "af_watchedRVGlobal";
constexpr const char* kOpenedSectionsKey = "af_openedSectionsGlobal";

struct Counter {
    const char* key;
    AttributionAnalyticsManager::Counts counts;
};

struct AttributionState {
    bool initialized = false;
    bool engagedUser = false;
    bool goodUser = false;
    Counter watchedIS{kWatchedISKey, {}};
    Counter watchedRV{kWatchedRVKey, {}};
    Counter openedSections{kOpenedSectionsKey, {}};
};

AttributionState& State() {
    return engine::RunState<AttributionState>();
}

engine::PrefsStore& Prefs() {
    return engine::World::Current().Prefs();
}

// The global figure continues the stored total, the session figure starts at 0 and is not stored:
// a stored 7 becomes 8 and is written, while the session goes to 1.
void Count(Counter& counter) {
    ++counter.counts.global;
    ++counter.counts.session;
    Prefs().SetInt(counter.key, counter.counts.global);
    Prefs().Save();
}

/// Sends the event when the flag first becomes true; a stored flag is kept under `storeKey`.
void SetOnce(bool& flag, bool value, const char* event, const char* storeKey) {
    // Only a step from false to true sends; setting true again does nothing more.
    const bool first = value && !flag;
    flag = value;
    if (!first) return;
    if (storeKey) {
        // Start reads this back as an already set flag, so a later run does not send the event
        // again.
        Prefs().SetInt(storeKey, 1);
        Prefs().Save();
    }
    engine::device::Device::AttributionService().TrackEvent(event, {});
}

// The subscriptions live as long as the first scene's advert controllers; they hold no object.
void OnRewardedSuccess() {
    // Rewarded adverts count on success, interstitials on close.
    Count(State().watchedRV);
}

void OnInterstitialClosed() {
    Count(State().watchedIS);
}

void OnSectorOpened(int sector) {
    AttributionState& s = State();
    Count(s.openedSections);
    // Compares the sector's own number, not how many sections have been opened.
    if (sector == AttributionAnalyticsManager::kGoodUserSector)
        AttributionAnalyticsManager::SetGoodUser(true);
    // Count has already run, so 1 means the first section opened in this session.
    if (s.openedSections.counts.session == 1) AttributionAnalyticsManager::SetEngagedUser(true);
}

}  // namespace

bool AttributionAnalyticsManager::GoodUser() {
    return State().goodUser;
}

void AttributionAnalyticsManager::SetGoodUser(bool good) {
    SetOnce(State().goodUser, good, "Good_user", kGoodUserKey);
}

bool AttributionAnalyticsManager::EngagedUser() {
    return State().engagedUser;
}

void AttributionAnalyticsManager::SetEngagedUser(bool engaged) {
    // No key is given, so nothing is stored and a new run can send the event again.
    SetOnce(State().engagedUser, engaged, "Engaged_user", nullptr);
}

AttributionAnalyticsManager::Counts AttributionAnalyticsManager::WatchedIS() {
    return State().watchedIS.counts;
}
AttributionAnalyticsManager::Counts AttributionAnalyticsManager::WatchedRV() {
    return State().watchedRV.counts;
}
AttributionAnalyticsManager::Counts AttributionAnalyticsManager::OpenedSections() {
    return State().openedSections.counts;
}

void AttributionAnalyticsManager::Start() {
    AttributionState& s = State();
    // Written straight to the flag, because going through SetGoodUser would send the event for a
    // user already reported.
    s.goodUser = Prefs().GetInt(kGoodUserKey, 0) == 1;
    s.watchedIS.counts.global = Prefs().GetInt(kWatchedISKey, 0);
    s.watchedRV.counts.global = Prefs().GetInt(kWatchedRVKey, 0);
    s.openedSections.counts.global = Prefs().GetInt(kOpenedSectionsKey, 0);
    // A later Start reloads the totals but must not subscribe again, or one advert would be
    // counted twice.
    if (s.initialized) return;
    s.initialized = true;
    // The wrapper must have its controllers by now: a null one is passed over, and the flag set
    // above keeps a later Start from trying again.
    if (Kelvane::AdRewarded* rewarded = Kelvane::AdWrapper::Rewarded())
        rewarded->EventSuccess.Subscribe(OnRewardedSuccess);
    if (Kelvane::AdInterstitial* interstitial = Kelvane::AdWrapper::Interstitial())
        interstitial->EventClosed.Subscribe(OnInterstitialClosed);
    AnalyticsManager::onSectorOpened().Subscribe(OnSectorOpened);
}
