/*
 * Starts the advert service and owns the three controllers. Awake publishes the wrapper and the
 * ready flag, reads the settings, initializes the service, creates the controllers and then raises
 * eventReady. The order matters, because the controllers' constructors already use the flag and
 * the keys. The static methods work on one shared AdState, through which the controllers get their
 * keys, delay and retries. Retries run as routines on the current wrapper, and Track sends
 * statistics only when the settings allow it.
 */
#include "services/ads/ad_wrapper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/device/device.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"
#include "services/ads/ad_banner.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_rewarded.h"
#include "services/analytics/stats_wrapper.h"

namespace Kelvane {

namespace {

constexpr const char* kTag = "[AdWrapper]";
constexpr const char* kSettingsPath = "Kelvane/AdSettings";
// Caps the retry wait at 2 to the power 6, which is 64 seconds.
constexpr int kLongestRetryPower = 6;

// The state behind AdWrapper's static methods. It is kept outside the wrapper, so a later wrapper
// finds the settings and controllers already made.
struct AdState {
    bool ready = false;
    // The wrapper whose Awake ran last; retries are started on it.
    engine::Ref<AdWrapper> current;
    std::shared_ptr<AdSettings> settings;
    // Set before the load is tried, so a failed load is not repeated at each call of Settings().
    bool settingsTried = false;
    engine::Event<> eventReady;
    // Copied from the settings by Awake together with the delay; the setters can change both
    // afterwards.
    bool isUseDelayBetweenInterstitials = false;
    float delayBetweenInterstitials = 0;
    // Made once and kept for the run: callers hold on to them across levels.
    std::unique_ptr<AdInterstitial> interstitial;
    std::unique_ptr<AdRewarded> rewarded;
    std::unique_ptr<AdBanner> banner;
};

AdState& State() {
    return engine::RunState<AdState>();
}

// Both parameters are taken by value, so they live in the coroutine's frame. A reference to the
// caller's function would dangle once the wait begins.
engine::Routine WaitThenRequest(double seconds, std::function<void()> request) {
    co_await engine::Seconds(seconds);
    request();
}

StatsWrapper::Pairs WithNetwork(StatsWrapper::Pairs pairs, const engine::device::AdInfo& info) {
    pairs.emplace_back("networkName", info.networkName);
    return pairs;
}

}  // namespace

// Doubles with each attempt up to the cap: 1 gives 2, 5 gives 32, and 6 or more gives 64.
double RetryWaitSeconds(int attempt) {
    return std::pow(2.0, std::min(kLongestRetryPower, attempt));
}

// With no current wrapper there is nothing to run the wait, and the request is dropped.
void RetryAfterFailure(int attempt, std::function<void()> request) {
    if (AdWrapper* wrapper = AdWrapper::Current())
        wrapper->StartRoutine(WaitThenRequest(RetryWaitSeconds(attempt), std::move(request)));
}

engine::Event<>& AdWrapper::EventReady() {
    return State().eventReady;
}

bool AdWrapper::IsReady() {
    if (!State().ready) Z::Warning("Not ready yet!", kTag);
    return State().ready;
}

AdWrapper* AdWrapper::Current() {
    return State().current.Get();
}

const AdSettings* AdWrapper::Settings() {
    AdState& s = State();
    if (!s.settingsTried) {
        s.settingsTried = true;
        try {
            s.settings = engine::World::Current().GetResources().Load<AdSettings>(kSettingsPath);
        } catch (const std::exception& e) {
            Z::Error(fmt::format("Error getting Settings: {}", e.what()), kTag);
        }
    }
    // The assertion takes the failing condition, so it reports when there are no settings. Null is
    // then returned, and callers have to test for it.
    Z::Assert(!s.settings, "Can't load AdSettings!", kTag);
    return s.settings.get();
}

// Null until Awake has created the controller, as for the two accessors below.
AdInterstitial* AdWrapper::Interstitial() {
    Z::Assert(!State().interstitial, "Interstitial not initialized!", kTag);
    return State().interstitial.get();
}

AdRewarded* AdWrapper::Rewarded() {
    Z::Assert(!State().rewarded, "Rewarded not initialized!", kTag);
    return State().rewarded.get();
}

AdBanner* AdWrapper::Banner() {
    Z::Assert(!State().banner, "Banner not initialized!", kTag);
    return State().banner.get();
}

bool AdWrapper::IsUseDelayBetweenInterstitials() {
    return State().isUseDelayBetweenInterstitials;
}
// Holds until another Awake copies the value from the settings again.
void AdWrapper::SetIsUseDelayBetweenInterstitials(bool use) {
    State().isUseDelayBetweenInterstitials = use;
}
float AdWrapper::DelayBetweenInterstitials() {
    return State().delayBetweenInterstitials;
}
void AdWrapper::SetDelayBetweenInterstitials(float seconds) {
    State().delayBetweenInterstitials = seconds;
}

// Looked up at each call; without settings the key is empty.
std::string AdWrapper::BannerKey() {
    const AdSettings* settings = Settings();
    return settings ? settings->android.banner : "";
}
std::string AdWrapper::InterstitialKey() {
    const AdSettings* settings = Settings();
    return settings ? settings->android.interstitial : "";
}
std::string AdWrapper::RewardedKey() {
    const AdSettings* settings = Settings();
    return settings ? settings->android.rewarded : "";
}

void AdWrapper::Awake() {
    AdState& s = State();
    s.current = this;
    // Set before the controllers are made: the interstitial and the rewarded advert check it in
    // their first Request, which would otherwise be dropped.
    s.ready = true;
    const AdSettings* settings = Settings();
    if (!settings) return;  // a required resource of the build; the assertion above names it
    s.isUseDelayBetweenInterstitials = settings->isUseDelayBetweenInterstitials;
    s.delayBetweenInterstitials = settings->delayBetweenInterstitials;

    engine::device::AdvertService& service = engine::device::Device::Adverts();
    // Subscribed before Initialize, so the notification cannot come too early. The handler asks
    // for the settings again instead of holding the pointer.
    service.onInitialized.Subscribe(this, [] {
        const AdSettings* current = AdWrapper::Settings();
        if (!current || !current->debugModeAdSdk) return;
        Z::Verbose("Entered in debug mode.", kTag);
        engine::device::Device::Adverts().ShowMediationDebugger();
    });
    // The service has to know its key before it is initialized.
    service.SetSdkKey(settings->sdkKey);
    service.Initialize();
    service.SetVerboseLogging(settings->debugModeAdSdk);
    Z::Verbose(fmt::format("Initialized. Version {}", Version), kTag);
    Z::Verbose(service.Version(), kTag);

    if (!s.interstitial) s.interstitial = std::make_unique<AdInterstitial>(*this);
    if (!s.rewarded) s.rewarded = std::make_unique<AdRewarded>(*this);
    if (!s.banner) s.banner = std::make_unique<AdBanner>(*this);
    s.banner->Show();
    // Raised once the controllers exist, so listeners can use Interstitial(), Rewarded() and
    // Banner() at once.
    s.eventReady.Raise();
    engine::device::Device::Game().SubscribeAdImpressions();
}

// AdRewarded listens to EventPause during a showing, to hold its timer.
void AdWrapper::OnApplicationPause(bool paused) {
    EventPause.Raise(paused);
    Z::Verbose(fmt::format("Application Pause: {}", paused ? "True" : "False"), kTag);
}

namespace {
// Missing settings turn the statistics off as well.
bool Tracking() {
    const AdSettings* settings = AdWrapper::Settings();
    return settings && settings->trackStats;
}
}  // namespace

void AdWrapper::Track(AdId id) {
    if (Tracking()) StatsWrapper::Track(id);
}

void AdWrapper::Track(AdId id, const std::string& key, const std::string& value) {
    if (Tracking()) StatsWrapper::Track(id, StatsWrapper::Pairs{{key, value}});
}

void AdWrapper::Track(AdId id, const std::string& key, const std::string& value,
                      const engine::device::AdInfo& info) {
    if (Tracking()) StatsWrapper::Track(id, WithNetwork({{key, value}}, info));
}

// An integer second argument selects this form: code 3 at "main" sends the pairs code=3 and
// place=main. Load failures use it, as they come without an AdInfo.
void AdWrapper::Track(AdId id, int code, const std::string& placeName) {
    if (Tracking())
        StatsWrapper::Track(id, StatsWrapper::Pairs{{"code", std::to_string(code)}, {"place", placeName}});
}

void AdWrapper::Track(AdId id, int code, const std::string& placeName, const engine::device::AdInfo& info) {
    if (Tracking())
        StatsWrapper::Track(id, WithNetwork({{"code", std::to_string(code)}, {"place", placeName}}, info));
}

// --- The fixed placements

namespace {
// The position in the table is the enum value: LobbyEpic is 1 and gives "reward_lobby_epic". A new
// place must take the same position in both. The enum overloads of Show do not read these tables.
constexpr std::array<const char*, 7> kRewardPlaces = {
    "reward_lobby_reroll",       "reward_lobby_epic",
    "reward_debriefing_coins",   "reward_debriefing_bonus_unlock",
    "reward_fail_skip_level",    "reward_ingame_button_video",
    "reward_ingame_Interstitial"};
constexpr std::array<const char*, 3> kInterPlaces = {"inter_level_between", "inter_level_fail",
                                                     "inter_level_restart"};

// An index outside the table, such as -1 or 7 with seven entries, gives an empty string instead of
// a read past the array.
template <size_t N>
std::string At(const std::array<const char*, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<size_t>(index)] : "";
}
}  // namespace

std::string RewardPlaceTo::String(RewardPlace place) {
    return At(kRewardPlaces, static_cast<int>(place));
}

std::string InterPlaceTo::String(InterPlace place) {
    return At(kInterPlaces, static_cast<int>(place));
}

}  // namespace Kelvane
