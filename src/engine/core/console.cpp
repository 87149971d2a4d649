/*
 * Sends each line to the sink if one is set, otherwise to stderr, with one mutex guarding both the
 * sink and the info switch.
 */
#include "engine/core/console.h"

#include <cstdio>
#include <mutex>

#include "engine/core/ref.h"

namespace engine {

namespace {
std::mutex consoleMutex;
Console::Sink consoleSink;
bool infoShown = true;
}  // namespace

void Console::Write(ConsoleLevel level, std::string_view line, const Tracked* context) {
    std::lock_guard lock(consoleMutex);
    if (consoleSink) {
        // The mutex is held here and is not recursive, so a sink must not call Console. Info lines
        // reach it even after ShowInfo(false).
        consoleSink(level, std::string(line), context);
        return;
    }
    if (level == ConsoleLevel::Info && !infoShown) return;
    const char* prefix = level == ConsoleLevel::Error     ? "error: "
                         : level == ConsoleLevel::Warning ? "warning: "
                                                          : "";
    // The precision bounds the read, since a string_view need not end in a null.
    if (context)
        std::fprintf(stderr, "%s%.*s (%s)\n", prefix, static_cast<int>(line.size()), line.data(),
                     context->DebugPath().c_str());
    else
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Console::ShowInfo(bool show) {
    std::lock_guard lock(consoleMutex);
    infoShown = show;
}

void Console::SetSink(Sink sink) {
    std::lock_guard lock(consoleMutex);
    consoleSink = std::move(sink);
}

}  // namespace engine
