#pragma once

#include <fmt/format.h>

#include <string>

namespace engine {

/// A value from outside as a log line quotes it: short, and only printable characters.
inline std::string Quoted(const std::string& value, size_t length = 60) {
    std::string shown;
    for (char c : value.substr(0, length)) shown += (c >= ' ' && c <= '~') ? c : '?';
    if (value.size() > length) shown += fmt::format("... ({} characters)", value.size());
    return "\"" + shown + "\"";
}

}  // namespace engine
