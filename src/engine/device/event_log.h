#pragma once
// The events file: one JSON object a line, appended, and set aside as events.jsonl.1 when it would pass its
// size limit. A write that fails is dropped with one warning; play goes on.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace engine::device {

class EventLog {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr uintmax_t kRotateBytes = 5u << 20;

    /// An empty folder keeps no file.
    explicit EventLog(std::filesystem::path folder, uintmax_t rotateBytes = kRotateBytes);

    /// Appends one line; `line` is a whole JSON object without the line end. Safe from any thread.
    void Write(const std::string& line);
    std::filesystem::path File() const { return _file; }

private:
    bool OpenLocked();
    void FailLocked(const std::string& why);

    std::filesystem::path _file;
    uintmax_t _rotateBytes;
    std::mutex _mutex;
    std::ofstream _out;
    uintmax_t _size = 0;
    bool _warned = false;
};

}  // namespace engine::device
