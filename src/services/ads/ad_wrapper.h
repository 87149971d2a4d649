#pragma once
// The single entry to advertising. When it wakes it starts the advert service and makes one interstitial,
// one rewarded and one banner controller, shows the banner and announces that advertising is ready.

#include <string>

#include "engine/core/event.h"
#include "engine/device/adverts.h"
#include "engine/scene/behaviour.h"
#include "services/ads/ad_settings.h"
#include "services/analytics/track_ids.h"

namespace Kelvane {

class AdInterstitial;
class AdRewarded;
class AdBanner;

class AdWrapper : public engine::Behaviour {
public:
    static constexpr const char* Version = "1.4.2";

    // Set by the scene.
    bool hideRewarded = false;
    bool hideBanner = false;
    bool hideInterstitial = false;

    /// Raised when the app pauses (true) or resumes (false).
    engine::Event<bool> EventPause;
    /// Raised once, at the end of the wake.
    static engine::Event<>& EventReady();

    /// Set when the wrapper wakes; warns while it is not.
    static bool IsReady();
    static AdWrapper* Current();
    /// Loaded from "Kelvane/AdSettings" on first use.
    static const AdSettings* Settings();
    static AdInterstitial* Interstitial();
    static AdRewarded* Rewarded();
    static AdBanner* Banner();

    static bool IsUseDelayBetweenInterstitials();
    static void SetIsUseDelayBetweenInterstitials(bool use);
    /// Seconds of real time.
    static float DelayBetweenInterstitials();
    static void SetDelayBetweenInterstitials(float seconds);

    static std::string BannerKey();
    static std::string InterstitialKey();
    static std::string RewardedKey();

    // Advertising events, sent while the settings track them.
    static void Track(AdId id);
    static void Track(AdId id, const std::string& key, const std::string& value);
    static void Track(AdId id, const std::string& key, const std::string& value,
                      const engine::device::AdInfo& info);
    static void Track(AdId id, int code, const std::string& placeName);
    static void Track(AdId id, int code, const std::string& placeName, const engine::device::AdInfo& info);

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

/// Waits 2 to the power min(6, attempt) seconds of game time, then runs the request: the reload after a
/// failed load, common to the three formats. Runs on the wrapper's object.
void RetryAfterFailure(int attempt, std::function<void()> request);
double RetryWaitSeconds(int attempt);

}  // namespace Kelvane
