/*
 * Turns each logging call into one line of rich text and hands it to the engine console. The
 * logging entry points fill in a small description of the call and pass it to one shared routine,
 * which filters it, adds markup, strips that again if asked, and writes the line. Settings belong
 * to a run and are read through an atomic pointer, with built-in defaults until a setter has run.
 * Assertions bypass that routine: they check only the master switch and return their text.
 */
#include "framework/logger/z.h"

#include <atomic>

#include "engine/core/console.h"
#include "engine/core/run_state.h"

namespace {

enum class LogKind { Normal, Warning, Error };
enum Importance { kOrdinary = -1, kHigh = 0, kImportant = 1 };

constexpr std::string_view kStar = "<b><color=#f4c560><size=14>★ </size></color></b>";
constexpr std::string_view kEditorPrefix = "[Editor] ";
constexpr std::string_view kVerboseColor = "<color=#666666>";
constexpr std::string_view kSenderColor = "<color=#6b854a>";
constexpr std::string_view kImportantSenderColor = "<color=#785814>";
constexpr std::string_view kSeparator = "</color> ► ";

// Each field is atomic on its own, so a line may see one setting from before a change and another
// from after it. With these defaults the game channel passes only forced lines, the editor channel
// all but verbose ones.
struct Settings {
    std::atomic<Verbosity> verbosity{Verbosity::None};
    std::atomic<Verbosity> editorVerbosity{Verbosity::Normal};
    std::atomic<bool> enabled{true};
    std::atomic<bool> stripHtmlTags{false};
};

/// The settings of one run of the app. Lines reach them through an atomic pointer, so the one caller off the
/// main thread never touches the run-state table.
struct RunSettings {
    Settings settings;
    Settings* previous;
    static inline std::atomic<Settings*> current{nullptr};

    // Members are built in declaration order, so settings is complete before its address is
    // published here. Keep it declared ahead of previous.
    RunSettings() : previous(current.exchange(&settings)) {}
    ~RunSettings() {
        Settings* self = &settings;
        // Restores the older pointer only if it still points at these settings; a newer run that
        // has replaced it stays in place.
        current.compare_exchange_strong(self, previous);
    }
};

const Settings& ReadSettings() {
    static const Settings defaults;  // before the first setting of a run
    const Settings* s = RunSettings::current.load();
    return s ? *s : defaults;
}

Settings& WriteSettings() {
    return engine::RunState<RunSettings>().settings;
}

// The defaults describe a plain game-channel line, so callers name only what differs. Designated
// initialisers must follow this field order, so moving a field breaks the calls below.
struct Call {
    bool editor = false;
    LogKind kind = LogKind::Normal;
    int importance = kOrdinary;
    bool verbose = false;
    bool forced = false;
};

bool Passes(const Call& call) {
    const Settings& s = ReadSettings();
    // The master switch comes first, so it stops even forced lines.
    if (!s.enabled) return false;
    const Verbosity level = call.editor ? s.editorVerbosity.load() : s.verbosity.load();
    // Levels are matched by name because their numbers do not rank strictness: None is 0 yet lets
    // the least through. An unforced warning passes at Normal and ErrorsAndWarnings but not at
    // Errors.
    switch (level) {
        case Verbosity::None:
            return call.forced;
        case Verbosity::Normal:
            return !call.verbose;
        case Verbosity::ErrorsAndWarnings:
            return call.kind != LogKind::Normal || call.forced;
        case Verbosity::Errors:
            return call.kind == LogKind::Error || call.forced;
        case Verbosity::Verbose:
            return true;
    }
    return false;
}

void Write(const Call& call, const LogText& message, const LogText& sender, Z::Context context,
           std::string_view hexColor) {
    if (!Passes(call)) return;
    // A builder per line: the one caller off the main thread never shares it.
    std::string line;
    line.reserve(128);
    // What is opened here is closed in reverse order at the end: colour, then bold, then size.
    if (call.importance != kOrdinary) {
        line += kStar;
        line += call.importance == kImportant ? "<b>" : "<size=14><b>";
    }
    bool colored = true;
    // On verbose lines grey wins over the caller's colour. Otherwise 6b854a and #6b854a give the
    // same tag, since the hash is added only when absent.
    if (call.verbose) {
        line += kVerboseColor;
    } else if (!hexColor.empty()) {
        line += "<color=";
        if (hexColor.front() != '#') line += '#';
        line += hexColor;
        line += '>';
    } else {
        colored = false;
    }
    if (call.editor) line += kEditorPrefix;
    // A null or omitted sender is skipped, but an empty string counts as present and still prints
    // the arrow.
    if (sender.Has()) {
        line += call.importance != kOrdinary && !call.verbose ? kImportantSenderColor : kSenderColor;
        sender.AppendTo(line);
        line += kSeparator;
    }
    message.AppendTo(line);
    if (colored) line += "</color>";
    if (call.importance == kImportant) line += "</b>";
    if (call.importance == kHigh) line += "</b></size>";
    // Runs on the finished line, so tags inside the message go too. Important text "hi" from
    // sender "UI" ends as "★ UI ► hi".
    if (ReadSettings().stripHtmlTags) line = Z::StripTags(line);

    const engine::ConsoleLevel level = call.kind == LogKind::Error     ? engine::ConsoleLevel::Error
                                       : call.kind == LogKind::Warning ? engine::ConsoleLevel::Warning
                                                                       : engine::ConsoleLevel::Info;
    engine::Console::Write(level, line, context);
}

}  // namespace

Verbosity Z::GetVerbosity() {
    return ReadSettings().verbosity;
}
void Z::SetVerbosity(Verbosity level) {
    WriteSettings().verbosity = level;
}
Verbosity Z::EditorVerbosity() {
    return ReadSettings().editorVerbosity;
}
void Z::SetEditorVerbosity(Verbosity level) {
    WriteSettings().editorVerbosity = level;
}
bool Z::Enabled() {
    return ReadSettings().enabled;
}
void Z::SetEnabled(bool enabled) {
    WriteSettings().enabled = enabled;
}
bool Z::StripHtmlTags() {
    return ReadSettings().stripHtmlTags;
}
void Z::SetStripHtmlTags(bool strip) {
    WriteSettings().stripHtmlTags = strip;
}

void Z::Log(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({}, message, sender, context, hexColor);
}
void Z::LogForce(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.forced = true}, message, sender, context, hexColor);
}
void Z::Verbose(LogText message, LogText sender, Context context) {
    Write({.verbose = true}, message, sender, context, {});
}
void Z::Warning(LogText message, LogText sender, Context context) {
    Write({.kind = LogKind::Warning}, message, sender, context, {});
}
// Not forced, so at level None errors are dropped as well.
void Z::Error(LogText message, LogText sender, Context context) {
    Write({.kind = LogKind::Error}, message, sender, context, {});
}

// Importance changes only the look: Passes ignores it, so this is filtered like a plain Log.
void Z::Important::Log(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.importance = kImportant}, message, sender, context, hexColor);
}
void Z::Important::LogForce(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.importance = kImportant, .forced = true}, message, sender, context, hexColor);
}
void Z::Important::High(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.importance = kHigh}, message, sender, context, hexColor);
}
void Z::Important::HighForce(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.importance = kHigh, .forced = true}, message, sender, context, hexColor);
}

void Z::Editor::Log(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.editor = true}, message, sender, context, hexColor);
}
void Z::Editor::LogForce(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.editor = true, .forced = true}, message, sender, context, hexColor);
}
void Z::Editor::Verbose(LogText message, LogText sender, Context context, std::string_view hexColor) {
    Write({.editor = true, .verbose = true}, message, sender, context, hexColor);
}
void Z::Editor::Warning(LogText message, LogText sender, Context context) {
    Write({.editor = true, .kind = LogKind::Warning}, message, sender, context, {});
}
void Z::Editor::Error(LogText message, LogText sender, Context context) {
    Write({.editor = true, .kind = LogKind::Error}, message, sender, context, {});
}

std::string Z::Assert(bool failed, std::string_view message, LogText sender, Context, bool) {
    if (!failed || !ReadSettings().enabled) return {};
    std::string line;
    if (sender.Has()) {
        line += "<b>";
        sender.AppendTo(line);
        line += "</b> ► ";
    }
    line += message;
    return ReadSettings().stripHtmlTags ? StripTags(line) : line;
}

std::string Z::StripTags(std::string_view text) {
    // Same as removing every match of "<[^>]*>".
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // With no closing bracket ahead the "<" is kept, so "1 < 2" survives. Otherwise
            // everything up to the first ">" goes, even a second "<".
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}
