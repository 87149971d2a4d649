/*
 * Builds the device services on demand and keeps them in one Services record, which State()
 * fetches from the run's store. A service accessor fills its slot on first use and afterwards
 * returns what the slot holds. The analytics, social and review services share one EventLog. Open
 * has to come before them, because they take their log when they are made.
 */
#include "engine/device/device.h"

#include "engine/core/run_state.h"
#include "engine/device/local_adverts.h"
#include "engine/device/local_analytics.h"
#include "engine/device/local_notifications.h"
#include "engine/device/local_store_review.h"
#include "engine/device/sdl_haptics.h"
#include "engine/scene/world.h"

namespace engine::device {

namespace {

struct Services {
    DeviceSettings settings;
    std::shared_ptr<EventLog> log;
    std::unique_ptr<AdvertService> adverts;
    LocalAdverts* house = nullptr;
    std::unique_ptr<LocalEventAnalytics> events;
    std::unique_ptr<LocalBufferedEvents> buffered;
    std::unique_ptr<LocalGameAnalytics> game;
    std::unique_ptr<LocalAttribution> attribution;
    std::unique_ptr<LocalSocial> social;
    std::unique_ptr<HapticsService> haptics;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<StoreReviewService> review;

    EventLog& Log() {
        if (!log) log = std::make_shared<EventLog>(settings.folder);
        return *log;
    }
    // Members are destroyed in reverse order, so the services declared after events would go
    // first. Joining here lets a running check finish its callback while they still exist.
    ~Services() {
        if (events) events->Join();
    }
};

Services& State() {
    return RunState<Services>();
}

template <class T, class Make>
T& Made(std::unique_ptr<T>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

/// The wall clock of the running world (tests set it by hand), else the machine's.
double NowUtc() {
    if (World* world = World::CurrentOrNull()) return world->Clock().NowUtc();
    return WallClock{}.NowUtc();
}

/// Seconds of the app's unscaled time: the review's steps take as long whatever the game's pace.
double RealTime() {
    if (World* world = World::CurrentOrNull()) return world->GetTime().realtimeSinceStartup;
    return 0;
}

}  // namespace

void Device::Open(DeviceSettings settings) {
    Services& s = State();
    s.settings = std::move(settings);
    // The next Log() opens a log on the new folder. A service made earlier holds its own share of
    // the old log and goes on writing there.
    s.log.reset();
}

void Device::Close() {
    if (!RunStateStore::Current() || !RunStateStore::Current()->Has<Services>()) return;
    if (State().events) State().events->Join();
}

const DeviceSettings& Device::Settings() {
    return State().settings;
}

AdvertService& Device::Adverts() {
    Services& s = State();
    if (!s.adverts) {
        auto local = std::make_unique<LocalAdverts>();
        s.house = local.get();
        s.adverts = std::move(local);
    }
    return *s.adverts;
}

LocalAdverts* Device::House() {
    // Adverts() sets house when it makes the service, so the pointer is good even if this is the
    // first call.
    Adverts();
    return State().house;
}

EventAnalytics& Device::Events() {
    Services& s = State();
    // Log() has to run before the lambda copies s.log, which may be null until then.
    s.Log();
    return Made(s.events, [&] { return std::make_unique<LocalEventAnalytics>(s.log); });
}

BufferedEvents& Device::Buffered() {
    Services& s = State();
    s.Log();
    return Made(s.buffered, [&] { return std::make_unique<LocalBufferedEvents>(s.log); });
}

GameAnalytics& Device::Game() {
    Services& s = State();
    s.Log();
    return Made(s.game, [&] { return std::make_unique<LocalGameAnalytics>(s.log, s.settings.folder); });
}

Attribution& Device::AttributionService() {
    Services& s = State();
    s.Log();
    return Made(s.attribution, [&] { return std::make_unique<LocalAttribution>(s.log); });
}

SocialService& Device::Social() {
    Services& s = State();
    s.Log();
    return Made(s.social, [&] { return std::make_unique<LocalSocial>(s.log); });
}

HapticsService& Device::Haptics() {
    return Made(State().haptics, [] { return std::make_unique<SdlHaptics>(); });
}

void Device::SetHaptics(std::unique_ptr<HapticsService> service) {
    // Destroys the service held before, so a reference taken from Haptics() earlier must not be
    // used again. After a null service the next Haptics() makes an SdlHaptics.
    State().haptics = std::move(service);
}

NotificationService& Device::Notifications() {
    Services& s = State();
    return Made(s.notifications, [&] {
        // An empty folder must stay an empty path: joined with the name it would become a relative
        // path in the working directory.
        const std::filesystem::path file =
            s.settings.folder.empty() ? std::filesystem::path() : s.settings.folder / "notifications.json";
        return std::make_unique<LocalNotifications>(file, s.settings.openedByNotification, NowUtc);
    });
}

StoreReviewService& Device::StoreReview() {
    Services& s = State();
    s.Log();
    return Made(s.review, [&] { return std::make_unique<LocalStoreReview>(s.log, RealTime); });
}

}  // namespace engine::device
