/*
 * Keeps the scheduled notifications in a list and mirrors that list to a JSON file, so that a
 * later run can read back what an earlier one scheduled. The constructor loads the file once; from
 * then on the list in memory leads, and Initialize and Schedule rewrite the file in full after
 * changing it. With an empty path the list still works, but lives no longer than the object.
 */
#include "engine/device/local_notifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/console.h"

namespace engine::device {

LocalNotifications::LocalNotifications(std::filesystem::path file, std::optional<std::string> openedWith,
                                       std::function<double()> now)
    : _file(std::move(file)), _openedWith(std::move(openedWith)), _now(std::move(now)) {
    Load();
}

void LocalNotifications::Load() {
    if (_file.empty()) return;
    std::ifstream in(_file);
    if (!in) return;
    // A damaged file holds nothing pending; it is written whole again at the next change.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object,
    // so it leaves here too.
    if (!doc.is_object() || !doc.contains("pending") || !doc["pending"].is_array()) return;
    for (const nlohmann::json& item : doc["pending"]) {
        if (!item.is_object()) continue;
        PendingNotification n;
        n.title = item.value("title", "");
        n.text = item.value("text", "");
        n.data = item.value("data", "");
        n.deliverAt = item.value("deliverAt", 0.0);
        _pending.push_back(std::move(n));
    }
}

void LocalNotifications::Write() const {
    if (_file.empty()) return;
    nlohmann::json pending = nlohmann::json::array();
    for (const PendingNotification& n : _pending)
        pending.push_back(
            {{"title", n.title}, {"text", n.text}, {"data", n.data}, {"deliverAt", n.deliverAt}});
    // Written beside and moved over, so that the file is always whole.
    const std::filesystem::path temporary = _file.string() + ".tmp";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (out) out << nlohmann::json{{"pending", pending}}.dump(2) << '\n';
        // Closing flushes the buffer, so an error still hidden there shows in fail(); a stream
        // that never opened fails here as well. The file must also be closed before it is renamed.
        out.close();
        if (out.fail()) {
            // A short write (a full disk) must not replace the whole file that is there.
            Console::Warning("notifications: cannot write " + temporary.string());
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, _file, error);
    if (error) Console::Warning("notifications: cannot replace " + _file.string() + ": " + error.message());
}

void LocalNotifications::Initialize() {
    _pending.clear();
    Write();
}

void LocalNotifications::Schedule(const std::string& title, const std::string& text, double delaySeconds,
                                  const std::string& data) {
    // The stored time is absolute: with now at 1000, a delay of 30 gives 1030 and a delay of -5
    // gives 1000.
    _pending.push_back(
        {.title = title, .text = text, .data = data, .deliverAt = _now() + std::max(0.0, delaySeconds)});
    Write();
}

std::optional<std::string> LocalNotifications::OpenedWith() {
    return std::exchange(_openedWith, std::nullopt);
}

}  // namespace engine::device
