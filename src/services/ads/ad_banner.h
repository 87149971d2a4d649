#pragma once
// The banner at the bottom centre, with a white strip behind it while it shows. A failed load is reported
// under the placement "main" and retried after a growing wait.

#include <string>

#include "engine/core/event.h"
#include "engine/device/adverts.h"

namespace Kelvane {

class AdWrapper;

class AdBanner : public engine::Tracked {
public:
    engine::Event<> EventExpanded, EventCollapsed, EventLoaded;
    engine::Event<const std::string&, int> EventLoadFailed;  ///< description, code

    explicit AdBanner(AdWrapper& wrapper);
    ~AdBanner() override;

    AdBanner& Request();
    AdBanner& Show();
    AdBanner& Hide();
    AdBanner& Destroy();
    bool IsBackground() const { return _isBackgroundExists; }

    std::string DebugPath() const override { return "AdWrapper/Banner"; }

private:
    bool Hidden() const;
    void OnLoaded(const std::string& unitId, const engine::device::AdInfo& info);
    void OnLoadFailed(const std::string& unitId, const engine::device::AdError& error);
    void OnExpanded(const engine::device::AdInfo& info);
    void OnCollapsed(const engine::device::AdInfo& info);

    engine::Ref<AdWrapper> _wrapper;
    bool _isBackgroundExists = false;
    int _retryAttempt = 0;
};

}  // namespace Kelvane
