#pragma once
// The device services of one run of the app: adverts, analytics, remote configuration, haptics,
// notifications and the store review. Each is
// an interface with the local implementation the game ships with, made on first use. Nothing leaves the
// machine: what a service sends is written to the events file in the folder the app gives.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/adverts.h"
#include "engine/device/analytics.h"
#include "engine/device/haptics.h"
#include "engine/device/notifications.h"
#include "engine/device/store_review.h"

namespace engine::device {

class LocalAdverts;

struct DeviceSettings {
    /// Where the services keep their files (events.jsonl, remote-config.json); empty: they keep none.
    std::filesystem::path folder;
    /// The data of the notification that the app was opened by, if it was.
    std::optional<std::string> openedByNotification;
};

class Device {
public:
    /// Sets where the services of this run keep their files. Call before the first service is used.
    static void Open(DeviceSettings settings);
    /// Ends the services' own threads. The services stay usable.
    static void Close();
    static const DeviceSettings& Settings();

    static AdvertService& Adverts();
    static EventAnalytics& Events();
    static BufferedEvents& Buffered();
    static GameAnalytics& Game();
    static Attribution& AttributionService();
    static SocialService& Social();
    static HapticsService& Haptics();
    /// Keeps what is pending in notifications.json in the folder.
    static NotificationService& Notifications();
    static StoreReviewService& StoreReview();

    /// The local advert service, to steer its failures from tests.
    static LocalAdverts* House();

    // Another implementation for the rest of the run (tests use recording ones).
    static void SetHaptics(std::unique_ptr<HapticsService> service);
};

}  // namespace engine::device
