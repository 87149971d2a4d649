/*
 * Appends lines to one file under a mutex, opening it at the first write and again after a failure
 * or a rotation. Methods ending in Locked need _mutex held. Each opening takes the size from disk,
 * so lines of earlier runs count towards the limit.
 */
#include "engine/device/event_log.h"

#include <fmt/format.h>

#include "engine/core/console.h"

namespace engine::device {

namespace fs = std::filesystem;

EventLog::EventLog(fs::path folder, uintmax_t rotateBytes)
    : _file(folder.empty() ? fs::path() : folder / kFileName), _rotateBytes(rotateBytes) {}

void EventLog::FailLocked(const std::string& why) {
    _out.close();
    if (_warned) return;
    _warned = true;
    Console::Warning(
        fmt::format("{} cannot be written ({}); events go unrecorded until it can", _file.string(), why));
}

bool EventLog::OpenLocked() {
    if (_out.is_open()) return true;
    std::error_code ec;
    const uintmax_t size = fs::file_size(_file, ec);
    _size = ec ? 0 : size;
    _out.open(_file, std::ios::app | std::ios::binary);
    if (!_out) {
        FailLocked("it does not open");
        return false;
    }
    return true;
}

void EventLog::Write(const std::string& line) {
    if (_file.empty()) return;
    std::lock_guard lock(_mutex);
    try {
        if (!OpenLocked()) return;
        // The 1 is the line end. At the default limit of 5242880 bytes, a file of 5242800 still
        // takes a line of 79 but is set aside for one of 80. An empty file takes a line of any
        // length, since rotating would gain no room.
        if (_size > 0 && _size + line.size() + 1 > _rotateBytes) {
            _out.close();
            fs::path old = _file;
            old += ".1";
            std::error_code ec;
            fs::rename(_file, old, ec);
            if (ec) return FailLocked("it cannot be set aside: " + ec.message());
            if (!OpenLocked()) return;
        }
        _out << line << '\n';
        _out.flush();
        if (!_out) return FailLocked("the disk refused the line");
        _size += line.size() + 1;
        _warned = false;
    } catch (const std::exception& e) {
        FailLocked(e.what());
    }
}

}  // namespace engine::device
