/*
 * Keeps a table of texts per language and looks terms up in the current one. LoadLanguage reads a
 * file and passes it to LoadText, which parses it line by line into the table; SetLanguage and
 * Translate load a language on first need. The tables, the current language and the set of terms
 * already warned about share one LocalizationState, reached through State. A language with an
 * entry in texts counts as loaded, even if that entry is empty.
 */
#include "engine/canvas/localization.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/asset_path.h"
#include "engine/core/run_state.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {

// The transparent std::less<> lets a string_view be looked up without building a string first. The
// default language is only named here; its file is read when Translate or SetLanguage first needs
// it.
struct LocalizationState {
    std::map<std::string, std::map<std::string, std::string, std::less<>>> texts;
    std::string language = "en";
    std::set<std::string, std::less<>> missing;
};

LocalizationState& State() {
    return RunState<LocalizationState>();
}

// Returns a view into the caller's buffer, which must outlive it. The carriage return is cut at
// the end only, where a line of a CRLF file keeps one after getline.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

/// A basic string of TOML: quoted, with \" \\ \n \t and \uXXXX escapes. False when it is malformed.
bool ParseQuoted(std::string_view s, std::string& out) {
    // On failure out may hold part of the text, so callers must use it only when the result is
    // true.
    if (s.size() < 2 || s.front() != '"') return false;
    out.clear();
    size_t i = 1;
    for (; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'u':
            case 'U': {
                const size_t digits = s[i] == 'u' ? 4 : 8;
                if (i + digits >= s.size()) return false;
                const std::string hex(s.substr(i + 1, digits));
                AppendUtf8(out, static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16)));
                i += digits;
                break;
            }
            default:
                return false;
        }
    }
    // Running off the end means the closing quote was not found. After the quote only blanks or a
    // comment may follow, so "a" # note is accepted and "a" b is refused.
    if (i >= s.size()) return false;
    const std::string_view rest = Trim(s.substr(i + 1));
    return rest.empty() || rest.front() == '#';
}

}  // namespace

bool Localization::LoadText(const std::string& language, std::string_view contents,
                            const std::string& source) {
    // Loading adds to an existing table: new keys join it and a repeated key takes the later text.
    // Texts given here before SetLanguage also keep that call from reading the file.
    auto& table = State().texts[language];
    bool clean = true;
    int lineNumber = 0;
    std::istringstream lines{std::string(contents)};
    for (std::string raw; std::getline(lines, raw);) {
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const size_t eq = line.find('=');
        // The first equals sign splits the line, so the text may contain more of them. A line
        // without one yields an empty key and falls into the warning below.
        std::string key(Trim(line.substr(0, eq == std::string_view::npos ? 0 : eq)));
        // The quotes around a key are dropped, but escapes inside it are not decoded as they are
        // in the value.
        if (key.size() >= 2 && key.front() == '"' && key.back() == '"') key = key.substr(1, key.size() - 2);
        std::string value;
        if (eq == std::string_view::npos || key.empty() || !ParseQuoted(Trim(line.substr(eq + 1)), value)) {
            std::fprintf(stderr, "warning: %s:%d: expected key = \"text\"\n",
                         source.empty() ? language.c_str() : source.c_str(), lineNumber);
            clean = false;
            continue;
        }
        table[key] = std::move(value);
    }
    return clean;
}

bool Localization::LoadLanguage(const std::string& language) {
    const std::string path = AssetPath("lang/" + language + ".toml");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "warning: no texts for language %s at %s\n", language.c_str(), path.c_str());
        // Leaves an empty table behind, so Translate finds the language present and does not try
        // the file again for every term.
        State().texts[language];
        return false;
    }
    std::stringstream contents;
    contents << in.rdbuf();
    return LoadText(language, contents.str(), path);
}

void Localization::SetLanguage(const std::string& name) {
    // A language is named by its file ("en", "zh") or by its full name.
    const std::string language = name == "English (United States)" ? "en" : name == "Chinese" ? "zh" : name;
    LocalizationState& state = State();
    // Loading comes before the comparison, so naming the language that is already current still
    // reads its file the first time.
    if (!state.texts.contains(language)) LoadLanguage(language);
    if (state.language == language) return;
    state.language = language;
    // Terms missing from the old language say nothing about the new one; warnings and MissingCount
    // start over.
    state.missing.clear();
}

const std::string& Localization::Language() {
    return State().language;
}

bool Localization::Has(std::string_view term) {
    // Unlike Translate, this does not load anything: while the current language has no table, the
    // answer is false.
    LocalizationState& state = State();
    auto lang = state.texts.find(state.language);
    return lang != state.texts.end() && lang->second.find(term) != lang->second.end();
}

std::string Localization::Translate(std::string_view term) {
    LocalizationState& state = State();
    if (!state.texts.contains(state.language)) LoadLanguage(state.language);
    const auto& table = state.texts[state.language];
    if (auto it = table.find(term); it != table.end()) return it->second;
    // insert reports true only for a term not yet in the set, which limits the warning to one per
    // term until the language changes.
    if (state.missing.insert(std::string(term)).second)
        std::fprintf(stderr, "warning: no %s text for \"%.*s\"; add it to assets/lang/%s.toml\n",
                     state.language.c_str(), static_cast<int>(term.size()), term.data(),
                     state.language.c_str());
    return std::string(term);
}

int Localization::MissingCount() {
    return static_cast<int>(State().missing.size());
}

}  // namespace engine
