#pragma once
// The interstitial: keeps one loaded, shows it at a placement, and holds the minimum real-time gap between
// two interstitials. Callers chain ClearCallbacks, Show and the one-shot callbacks; events stay subscribed.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/device/adverts.h"

namespace Kelvane {

class AdWrapper;

class AdInterstitial : public engine::Tracked {
public:
    using Callback = std::function<void()>;

    engine::Event<> EventReady, EventOpened, EventClosed;

    explicit AdInterstitial(AdWrapper& wrapper);
    ~AdInterstitial() override;

    /// Loaded, the format on, and the gap since the last close passed (when the gap is on).
    bool IsReady() const;
    /// Real time since start at which the last interstitial closed; -1 before the first.
    float LastInterstitialTime() const { return _lastInterstitialTime; }

    AdInterstitial& Show(const std::string& placeName);
    /// "Unnamed", and the player is not stopped.
    AdInterstitial& Show();
    template <class T>
    requires std::is_enum_v<T> AdInterstitial& Show(T place) {
        return Show(std::string(engine::EnumName(place)));
    }
    AdInterstitial& OnReady(Callback callback);
    AdInterstitial& OnOpened(Callback callback);
    AdInterstitial& OnClosed(Callback callback);
    AdInterstitial& ClearCallbacks();
    void Request(bool force);

    std::string DebugPath() const override { return "AdWrapper/Interstitial"; }

private:
    void ShowAt(const std::string& placeName, bool stopPlayer);
    void OnLoaded(const std::string& unitId, const engine::device::AdInfo& info);
    void OnLoadFailed(const std::string& unitId, const engine::device::AdError& error);
    void OnDisplayed(const engine::device::AdInfo& info);
    void OnDisplayFailed(const engine::device::AdError& error, const engine::device::AdInfo& info);
    void OnHidden(const engine::device::AdInfo& info);
    void OnClicked(const engine::device::AdInfo& info);

    int _retryAttempt = 0;
    engine::Ref<AdWrapper> _wrapper;
    std::string _placeName;
    float _lastInterstitialTime = -1;
    Callback _readyCallback, _openedCallback, _closedCallback;
};

}  // namespace Kelvane
