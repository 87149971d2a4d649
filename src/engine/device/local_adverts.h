#pragma once
// House adverts: the local advert service. Loads finish after a short wait, a showing is a card that the
// game draws (a rewarded card runs 5 s before it rewards; an interstitial can be closed at once), and the
// banner is a slim strip at the bottom centre. Tests can make loads and displays fail.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/device/adverts.h"

namespace engine::device {

class LocalAdverts : public AdvertService, public Tracked {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kRewardedSeconds = 5;
    static constexpr int kNoFill = 204;
    static constexpr int kNoUnitId = -5;
    static constexpr int kDisplayFailed = -23;
    static constexpr const char* kNetwork = "house";

    LocalAdverts();
    ~LocalAdverts() override;

    void SetSdkKey(const std::string& key) override { _key = key; }
    void Initialize() override;
    void SetVerboseLogging(bool on) override { _verbose = on; }
    std::string Version() const override { return "house 1.0"; }
    void ShowMediationDebugger() override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

    void CreateBanner(const std::string& unitId) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;
    void SetBannerBackgroundColor(const std::string& unitId, Color color) override;

    const HouseShowing* Showing() const override { return _showing ? &*_showing : nullptr; }
    HouseBanner Banner() const override;
    void CloseShowing() override;
    void ClickShowing() override;

    // Steering, for tests.
    /// The next `count` loads of the format fail with no fill.
    void FailLoads(AdFormat format, int count) { _slots[Index(format)].failLoads = count; }
    /// The next `count` showings of the format fail to display.
    void FailDisplays(AdFormat format, int count) { _slots[Index(format)].failDisplays = count; }
    /// Load requests of the format so far.
    int Requests(AdFormat format) const { return _slots[Index(format)].requests; }

    std::string DebugPath() const override { return "device/adverts"; }

private:
    struct Slot {
        std::string unitId;
        bool loaded = false;
        std::optional<double> loadDue;  ///< real time at which a pending load finishes
        int requests = 0;
        int failLoads = 0;
        int failDisplays = 0;
    };
    struct Pending {
        int64_t frame;
        std::function<void()> deliver;
    };

    static int Index(AdFormat format) { return static_cast<int>(format); }
    void Tick();
    void Later(std::function<void()> deliver);
    void FinishLoad(AdFormat format);
    AdInfo Info(AdFormat format, const std::string& placement) const;
    double Now() const;

    std::string _key;
    bool _verbose = false;
    bool _hooked = false;
    Slot _slots[3];
    std::optional<HouseShowing> _showing;
    std::string _showingUnit;
    double _shownFor = 0;
    int _showings = 0;
    bool _bannerCreated = false;
    bool _bannerVisible = false;
    Color _bannerBackground{0, 0, 0, 0};
    std::deque<Pending> _pending;
};

}  // namespace engine::device
