/*
 * Forgiving helpers that answer odd input with a plain value instead of an error: a bad
 * hexadecimal digit counts as 0, and a path without a separator has itself as parent. HexToColor
 * reads its digits through HexToInt. Parent and FileOrDirectoryName both drop one trailing
 * separator before they ask LastIndexOfAnySlash where the last element begins.
 */
#include "framework/utils/string_extension.h"

#include <cctype>
#include <charconv>

namespace Zelmora::Extensions {

namespace {

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string_view WithoutTrailingSeparator(std::string_view path) {
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.remove_suffix(1);
    return path;
}

}  // namespace

// Trimming removes spaces only; a text of tabs or line breaks still counts as filled.
bool StringExtension::IsNullOrEmpty(std::string_view text, bool trim) {
    if (trim) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    }
    return text.empty();
}

int StringExtension::HexToInt(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return 0;
}

engine::Color StringExtension::HexToColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Digits beyond the end read as 0, so a text that is too short still gives a colour: "F"
    // becomes opaque red.
    auto at = [&](size_t i) { return i < text.size() ? HexToInt(text[i]) : 0; };
    // Alpha is read at exactly eight digits; with six, seven or more than eight the colour is
    // opaque.
    if (text.size() > 5) {
        auto pair = [&](size_t i) { return static_cast<float>(at(i) * 16 + at(i + 1)) / 255.f; };
        return engine::Color(pair(0), pair(2), pair(4), text.size() == 8 ? pair(6) : 1.f);
    }
    // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88", and F becomes 255.
    auto doubled = [&](size_t i) { return static_cast<float>(at(i) * 17) / 255.f; };
    return engine::Color(doubled(0), doubled(1), doubled(2), text.size() == 4 ? doubled(3) : 1.f);
}

std::string StringExtension::Nicify(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        const char previous = text[i - 1];
        if (c == '_') {
            out += ' ';
            continue;
        }
        const bool afterGap = previous == '_' || previous == ' ';
        // The gap test looks at the source text, so "a_B" gets one space and not two. A run of
        // digits stays together ("level12" becomes "Level 12"), but each capital is split off
        // ("HTTP" becomes "H T T P").
        if ((IsUpper(c) && !afterGap) || (IsDigit(c) && !afterGap && !IsDigit(previous))) out += ' ';
        out += c;
    }
    return out;
}

float StringExtension::ToFloat(std::string_view text, float fallback) {
    if (text.empty()) return fallback;
    int points = 0;
    int digits = 0;
    for (char c : text) {
        // Stricter than Utils::TryReadFloat: a sign, a blank or a comma makes the whole result 0,
        // not the fallback.
        if (c == '.')
            ++points;
        else if (IsDigit(c))
            ++digits;
        else
            return 0;
    }
    if (points > 1 || digits == 0) return 0;
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

int StringExtension::LastIndexOfAnySlash(std::string_view text) {
    size_t at = text.rfind('/');
    if (at == std::string_view::npos) at = text.rfind('\\');
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string StringExtension::Parent(std::string_view path) {
    if (path.size() <= 1) return std::string(path);
    // The index found in the shortened view also fits the full path, since only the end was cut.
    // "a/b/" is searched as "a/b" and gives "a/".
    const int at = LastIndexOfAnySlash(WithoutTrailingSeparator(path));
    return at < 0 ? std::string(path) : std::string(path.substr(0, static_cast<size_t>(at) + 1));
}

std::string StringExtension::FileOrDirectoryName(std::string_view path) {
    if (path.size() < 2) return std::string(path);
    std::string_view name = WithoutTrailingSeparator(path);
    // -1 (no slash) becomes 0 before the cast.
    name.remove_prefix(
        static_cast<size_t>(LastIndexOfAnySlash(name) + 1));  // NOLINT(bugprone-misplaced-widening-cast)
    // Only the last dot counts, and directories are cut as well: "b.tar.gz" gives "b.tar", "v1.2"
    // gives "v1", and ".cfg" gives an empty name.
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace Zelmora::Extensions
