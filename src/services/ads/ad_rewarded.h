#pragma once
// The rewarded advert: keeps one loaded, shows it at a placement, and decides from the service's reward
// notification whether a showing succeeded. The success callback runs before the closed one.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/device/adverts.h"

namespace Kelvane {

class AdWrapper;

class AdRewarded : public engine::Tracked {
public:
    using Callback = std::function<void()>;

    engine::Event<> EventReady, EventOpened, EventClosed, EventSuccess, EventFailure, EventClick;

    explicit AdRewarded(AdWrapper& wrapper);
    ~AdRewarded() override;

    bool IsReady() const;
    /// The service reported the reward during the current showing.
    bool IsGotReward() const { return _isRewardedSuccess; }

    AdRewarded& Show(const std::string& placeName);
    /// "Unnamed", and the player is not stopped.
    AdRewarded& Show();
    template <class T>
    requires std::is_enum_v<T> AdRewarded& Show(T place) {
        return Show(std::string(engine::EnumName(place)));
    }
    AdRewarded& OnReady(Callback callback);
    AdRewarded& OnOpened(Callback callback);
    AdRewarded& OnClosed(Callback callback);
    AdRewarded& OnSuccess(Callback callback);
    AdRewarded& OnFailure(Callback callback);
    AdRewarded& OnClick(Callback callback);
    AdRewarded& ClearCallbacks();
    void Request(bool force);

    std::string DebugPath() const override { return "AdWrapper/Rewarded"; }

private:
    void ShowAt(const std::string& placeName, bool stopPlayer);
    void OnLoaded(const std::string& unitId, const engine::device::AdInfo& info);
    void OnLoadFailed(const std::string& unitId, const engine::device::AdError& error);
    void OnReward(const engine::device::AdReward& reward, const engine::device::AdInfo& info);
    void OnDisplayed(const engine::device::AdInfo& info);
    void OnDisplayFailed(const engine::device::AdError& error, const engine::device::AdInfo& info);
    void OnHidden(const engine::device::AdInfo& info);
    void OnClicked(const engine::device::AdInfo& info);
    void OnPause(bool paused);

    Callback _readyCallback, _openedCallback, _closedCallback, _successCallback, _clickCallback,
        _failureCallback;
    bool _isRewardedSuccess = false;
    engine::Ref<AdWrapper> _wrapper;
    std::string _placeName;
    int _retryAttempt = 0;
    engine::device::AdReward _rewardData;
    engine::SubscriptionId _pauseSubscription = 0;
};

}  // namespace Kelvane
