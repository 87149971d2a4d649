#pragma once
// The engine console: where diagnostic lines go. Info, warning and error lines, written to stderr unless a
// sink is set (tests capture lines so). Safe to call from any thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Tracked;

enum class ConsoleLevel { Info, Warning, Error };

class Console {
public:
    /// Receives each line with the object it is about (may be null).
    using Sink = std::function<void(ConsoleLevel level, const std::string& line, const Tracked* context)>;

    static void Info(std::string_view line, const Tracked* context = nullptr) {
        Write(ConsoleLevel::Info, line, context);
    }
    static void Warning(std::string_view line, const Tracked* context = nullptr) {
        Write(ConsoleLevel::Warning, line, context);
    }
    static void Error(std::string_view line, const Tracked* context = nullptr) {
        Write(ConsoleLevel::Error, line, context);
    }
    static void Write(ConsoleLevel level, std::string_view line, const Tracked* context);
    /// Null restores stderr.
    static void SetSink(Sink sink);
    /// Whether stderr shows the info lines too; warnings and errors it always shows. On by default.
    static void ShowInfo(bool show);
};

}  // namespace engine
