#include "framework/utils/number_text.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace Zelmora::Utils {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// Takes one sign from the front or the back; returns false when the text has two.
bool TakeSign(std::string_view& text, bool& negative) {
    int signs = 0;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
        ++signs;
    }
    if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
        ++signs;
    }
    return signs <= 1;
}

template <class Int>
std::optional<Int> TryReadInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    // Read with the sign so that the most negative value fits.
    std::string signedText = negative ? "-" : "";
    signedText += text;
    Int value{};
    auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    if (error != std::errc() || end != signedText.data() + signedText.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> TryReadFloat(std::string_view original) {
    std::string text(original);
    for (char& c : text)
        if (c == ',') c = '.';
    std::string_view rest = Trim(text);
    if (!rest.empty() && rest.front() == '$') rest = Trim(rest.substr(1));
    if (!rest.empty() && rest.back() == '$') rest = Trim(rest.substr(0, rest.size() - 1));
    bool signNegative = false;
    if (!TakeSign(rest, signNegative)) return std::nullopt;
    if (!rest.empty() && rest.front() == '$') rest = Trim(rest.substr(1));
    if (rest.empty() || !(std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.'))
        return std::nullopt;
    float value = 0;
    auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return signNegative ? -value : value;
}

float ReadFloat(std::string_view text) {
    return TryReadFloat(text).value_or(0.f);
}

std::optional<int32_t> TryReadInt(std::string_view text) {
    return TryReadInteger<int32_t>(text);
}
std::optional<int64_t> TryReadInt64(std::string_view text) {
    return TryReadInteger<int64_t>(text);
}

std::string WriteFloat(float value) {
    // Never an exponent: the reader takes plain decimals only.
    std::string text = fmt::format("{}", value);
    if (text.find_first_of("eE") == std::string::npos) return text;
    text = fmt::format("{:.12f}", value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace Zelmora::Utils
