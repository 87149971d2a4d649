#pragma once
// Shows interstitial adverts during play, once the tutorial allows them: whenever more than
// GameParametersHub::TimeBetweenInterstitials seconds of game time have passed since it was allowed, since
// its last interstitial closed or since the ad-playing flag was last set, no advert plays, no level switch
// runs and the interstitial is ready. One per level scene.

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

class InterController : public engine::Behaviour {
public:
    /// Past the due time by at least this much before an interstitial starts.
    static constexpr double kStartMargin = 0.02;

    /// The scheduler of the level that woke last; null once that level is gone.
    static InterController* i();

    bool CanShowAd() const { return _canShowAd; }
    /// Set by the tutorial; never cleared.
    void SetCanShowAd(bool can) { _canShowAd = can; }

    /// Restarts the waiting period; the ad-playing flag's setter calls it on every set.
    void UpdateLastUsedTime();
    double LastTimeUsed() const { return _lastTimeUsed; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    engine::Routine WaitForPermission();
    void Show();

    double _lastTimeUsed = 0;
    bool _canShowAd = false;
    bool _waitStarted = false;
};

/// Whether an automatic interstitial may start, its gap counted from that game time: the gap has passed, an
/// interstitial is ready, no advert plays and no level switch runs.
bool InterstitialMayStart(double lastTimeUsed);
/// Plays the interstitial at the automatic placement with the ad-playing flag set; the close clears nothing
/// itself. False when none is ready.
bool ShowInterstitial(std::function<void()> closed);
