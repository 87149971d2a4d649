#pragma once
// Local notifications: the ones scheduled to bring the player back, and the one that opened the app. On this
// machine nothing is delivered; the pending ones are kept in notifications.json in the profile folder, and
// the app is told on its command line which one opened it.

#include <optional>
#include <string>
#include <vector>

namespace engine::device {

struct PendingNotification {
    std::string title, text;
    /// Handed back by OpenedWith when this notification opens the app.
    std::string data;
    /// Seconds since the Unix epoch, UTC.
    double deliverAt = 0;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    /// Makes the service ready and cancels every pending notification of the app.
    virtual void Initialize() = 0;
    /// Schedules one to be delivered after the delay (a delay below 0 counts as 0).
    virtual void Schedule(const std::string& title, const std::string& text, double delaySeconds,
                          const std::string& data) = 0;
    /// The data of the notification that opened the app, once per run; nothing after that, or when none did.
    virtual std::optional<std::string> OpenedWith() = 0;
    virtual std::vector<PendingNotification> Pending() const = 0;
};

}  // namespace engine::device
