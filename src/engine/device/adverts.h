#pragma once
// The advertising service the game talks to: start with a key, load, test and show full-screen adverts by
// unit id and placement, a bottom-centre banner, and notifications of what happened. Notifications arrive in
// later frames, never inside the call that caused them.

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace engine::device {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// What a notification says about the advert it concerns.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// The notifications of one format. Banners use loaded, loadFailed, expanded and collapsed.
struct AdNotifications {
    Event<const std::string&, const AdInfo&> loaded;  ///< unit id
    Event<const std::string&, const AdError&> loadFailed;
    Event<const AdInfo&> displayed;
    Event<const AdError&, const AdInfo&> displayFailed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> hidden;
    Event<const AdReward&, const AdInfo&> rewardReceived;
    Event<const AdInfo&> expanded;
    Event<const AdInfo&> collapsed;
    /// Revenue of an impression, for those who asked for it.
    Event<const AdInfo&, double> revenuePaid;
};

/// A house advert on screen: the local service's own card, which the game draws.
struct HouseShowing {
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    /// Seconds a rewarded card still has to run before it rewards; 0 for an interstitial.
    double secondsLeft = 0;
    /// The reward has been given; closing now keeps it.
    bool rewarded = false;
    /// Which tip of the house the card shows, counting showings from 0.
    int tip = 0;
};

/// A house banner: its visibility and the colour of the strip behind it.
struct HouseBanner {
    bool visible = false;
    Color background{0, 0, 0, 0};
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the service; `onInitialized` follows in a later frame.
    virtual void Initialize() = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual std::string Version() const = 0;
    virtual void ShowMediationDebugger() = 0;
    Event<> onInitialized;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    /// The banner of a unit at the bottom centre.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;

    AdNotifications& Notifications(AdFormat format) { return _notifications[static_cast<int>(format)]; }

    // What the game draws for a service that shows house adverts; null and hidden for others.
    virtual const HouseShowing* Showing() const { return nullptr; }
    virtual HouseBanner Banner() const { return {}; }
    /// The player closes the card on screen.
    virtual void CloseShowing() {}
    /// The player taps the card.
    virtual void ClickShowing() {}

private:
    AdNotifications _notifications[3];
};

}  // namespace engine::device
