#pragma once
// The framework's logger: every component writes its diagnostic lines through Z rather than to the engine
// console. It adds rich-text markup (colour, bold, size, an importance star), filters by a level per channel
// (the game channel and the editor channel), and can strip the markup for consoles that do not render it.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace engine {
class Tracked;
}

enum class Verbosity : int32_t { None = 0, Verbose = 1, Normal = 2, ErrorsAndWarnings = 3, Errors = 4 };

/// A message or sender of a log line: any text, or any value fmt can print. Default-constructed it is
/// missing, which leaves out its part of the line. Numbers are printed only when the line passes the filter.
class LogText {
public:
    LogText() = default;
    LogText(std::nullptr_t) {}
    LogText(const char* text) : _has(text != nullptr), _view(text ? text : "") {}
    LogText(std::string_view text) : _has(true), _view(text) {}
    LogText(const std::string& text) : _has(true), _view(text) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view> && fmt::is_formattable<T>::value)
        LogText(const T& value)
        : _has(true),
          _print([](const void* v) { return fmt::format("{}", *static_cast<const T*>(v)); }),
          _value(&value) {}

    bool Has() const { return _has; }
    void AppendTo(std::string& out) const {
        if (_print)
            out += _print(_value);
        else
            out += _view;
    }

private:
    bool _has = false;
    std::string_view _view;
    std::string (*_print)(const void*) = nullptr;
    const void* _value = nullptr;
};

class Z {
public:
    using Context = const engine::Tracked*;

    // Settings of this run of the app. A line logged off the main thread reads them without locking.
    static Verbosity GetVerbosity();
    static void SetVerbosity(Verbosity level);
    static Verbosity EditorVerbosity();
    static void SetEditorVerbosity(Verbosity level);
    /// The master switch: when off nothing is composed or written, assertions included.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static bool StripHtmlTags();
    static void SetStripHtmlTags(bool strip);

    static void Log(LogText message, LogText sender = {}, Context context = nullptr,
                    std::string_view hexColor = {});
    static void LogForce(LogText message, LogText sender = {}, Context context = nullptr,
                         std::string_view hexColor = {});
    static void Verbose(LogText message, LogText sender = {}, Context context = nullptr);
    static void Warning(LogText message, LogText sender = {}, Context context = nullptr);
    static void Error(LogText message, LogText sender = {}, Context context = nullptr);

    /// Lines marked with a star: Log and LogForce bold, High and HighForce bold and larger.
    struct Important {
        static void Log(LogText message, LogText sender = {}, Context context = nullptr,
                        std::string_view hexColor = {});
        static void LogForce(LogText message, LogText sender = {}, Context context = nullptr,
                             std::string_view hexColor = {});
        static void High(LogText message, LogText sender = {}, Context context = nullptr,
                         std::string_view hexColor = {});
        static void HighForce(LogText message, LogText sender = {}, Context context = nullptr,
                              std::string_view hexColor = {});
    };

    /// The editor channel, with its own level and the prefix "[Editor] ".
    struct Editor {
        static void Log(LogText message, LogText sender = {}, Context context = nullptr,
                        std::string_view hexColor = {});
        static void LogForce(LogText message, LogText sender = {}, Context context = nullptr,
                             std::string_view hexColor = {});
        static void Verbose(LogText message, LogText sender = {}, Context context = nullptr,
                            std::string_view hexColor = {});
        static void Warning(LogText message, LogText sender = {}, Context context = nullptr);
        static void Error(LogText message, LogText sender = {}, Context context = nullptr);
    };

    /// The condition is the failure: when it holds, the assertion line is composed but not written (the
    /// pause it may ask for exists only in an editor). Returns that line, empty when nothing failed. The
    /// caller always goes on.
    static std::string Assert(bool failed, std::string_view message, LogText sender = {},
                              Context context = nullptr, bool pause = false);

    /// Removes every "<...>" tag from the text.
    static std::string StripTags(std::string_view text);
};
