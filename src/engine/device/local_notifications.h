#pragma once
// The notification service of this machine: it keeps what is pending in a file and delivers nothing.

#include <filesystem>
#include <functional>

#include "engine/device/notifications.h"

namespace engine::device {

class LocalNotifications : public NotificationService {
public:
    /// `file` empty: nothing is kept. `now` gives seconds since the Unix epoch, UTC.
    LocalNotifications(std::filesystem::path file, std::optional<std::string> openedWith,
                       std::function<double()> now);

    void Initialize() override;
    void Schedule(const std::string& title, const std::string& text, double delaySeconds,
                  const std::string& data) override;
    std::optional<std::string> OpenedWith() override;
    std::vector<PendingNotification> Pending() const override { return _pending; }

private:
    void Load();
    void Write() const;

    std::filesystem::path _file;
    std::optional<std::string> _openedWith;
    std::function<double()> _now;
    std::vector<PendingNotification> _pending;
};

}  // namespace engine::device
