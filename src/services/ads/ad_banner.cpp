/*
 * Drives one banner through the advert service. The constructor subscribes to the notifications
 * and then asks for the banner; the handlers log, pass the news on through the public events and,
 * after a failed load, schedule another attempt. Request and Show do nothing while Hidden() is
 * true. OnLoaded and Hide share _isBackgroundExists, which decides whether a load paints the
 * strip.
 */
#include "services/ads/ad_banner.h"

#include "engine/device/device.h"
#include "framework/logger/z.h"
#include "services/ads/ad_wrapper.h"

namespace Kelvane {

namespace {
constexpr const char* kTag = "[AdBanner]";
constexpr const char* kPlace = "main";
constexpr engine::device::AdFormat kFormat = engine::device::AdFormat::Banner;
constexpr engine::Color kClear{1, 1, 1, 0};
using engine::device::Device;
}  // namespace

AdBanner::AdBanner(AdWrapper& wrapper) : _wrapper(&wrapper) {
    Z::Verbose("Initialized.", kTag);
    engine::device::AdNotifications& notify = Device::Adverts().Notifications(kFormat);
    // The handlers are in place before Request, so the result of the first load reaches them.
    notify.expanded.Subscribe(this, &AdBanner::OnExpanded);
    notify.loaded.Subscribe(this, &AdBanner::OnLoaded);
    notify.loadFailed.Subscribe(this, &AdBanner::OnLoadFailed);
    notify.collapsed.Subscribe(this, &AdBanner::OnCollapsed);
    Request();
}

AdBanner::~AdBanner() = default;

bool AdBanner::Hidden() const {
    // A wrapper that is gone counts as hidden, so Request and Show need no null test of their own.
    AdWrapper* wrapper = _wrapper.Get();
    return !wrapper || wrapper->hideBanner;
}

AdBanner& AdBanner::Request() {
    if (!Hidden()) Device::Adverts().CreateBanner(AdWrapper::BannerKey());
    return *this;
}

AdBanner& AdBanner::Show() {
    if (Hidden()) return *this;
    Z::Verbose("Show.", kTag);
    Device::Adverts().ShowBanner(AdWrapper::BannerKey());
    Device::Adverts().SetBannerBackgroundColor(AdWrapper::BannerKey(), engine::kWhite);
    return *this;
}

// Not guarded by Hidden(), so a banner that is already up can still be taken down after hideBanner
// is set.
AdBanner& AdBanner::Hide() {
    Z::Verbose("Hide.", kTag);
    Device::Adverts().HideBanner(AdWrapper::BannerKey());
    Device::Adverts().SetBannerBackgroundColor(AdWrapper::BannerKey(), kClear);
    // Lets the next OnLoaded paint the strip white again.
    _isBackgroundExists = false;
    return *this;
}

AdBanner& AdBanner::Destroy() {
    Device::Adverts().DestroyBanner(AdWrapper::BannerKey());
    return *this;
}

void AdBanner::OnLoaded(const std::string& unitId, const engine::device::AdInfo&) {
    _retryAttempt = 0;
    Z::Verbose(fmt::format("Loaded. ({})", unitId), kTag);
    if (!_isBackgroundExists) {
        Device::Adverts().SetBannerBackgroundColor(AdWrapper::BannerKey(), engine::kWhite);
        _isBackgroundExists = true;
    }
    EventLoaded.Raise();
}

void AdBanner::OnLoadFailed(const std::string&, const engine::device::AdError& error) {
    AdWrapper::Track(AdId::AdBannerError, error.code, kPlace);
    Z::Verbose(fmt::format("Load Failed. Code: {}, Description: {}", error.code, error.message), kTag);
    EventLoadFailed.Raise(error.message, error.code);
    // Incremented before use: the first failure passes 1 and waits 2 seconds, the second waits 4.
    // OnLoaded starts the count over.
    RetryAfterFailure(++_retryAttempt, [this] { Request(); });
}

void AdBanner::OnExpanded(const engine::device::AdInfo& info) {
    Z::Verbose(fmt::format("Expanded. ({})", info.adUnitId), kTag);
    EventExpanded.Raise();
}

void AdBanner::OnCollapsed(const engine::device::AdInfo& info) {
    Z::Verbose(fmt::format("Collapsed. ({})", info.adUnitId), kTag);
    EventCollapsed.Raise();
}

}  // namespace Kelvane
