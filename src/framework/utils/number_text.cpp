/*
 * Turns stored text into numbers and floats back into text. The readers accept a text only when
 * std::from_chars has consumed all that is left of it, so trailing junk gives an empty result and
 * not a partial number. TryReadFloat strips blanks, "$" and the sign itself before parsing, while
 * the integer reader passes a minus on to the parser. WriteFloat spells out small and large values
 * because TryReadFloat refuses exponents. Split returns views into the caller's text, which must
 * outlive them.
 */
#include "framework/utils/number_text.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace Zelmora::Utils {

namespace {

// The result still points into the caller's characters. The casts are needed because std::isspace
// is undefined for negative char values, such as the bytes of non-ASCII text.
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
    // The front sign is gone by now, so a lone "-" counts once and leaves an empty text for the
    // caller to reject, while "-5-" counts twice.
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
    // Without the digit test "+-5" would lose its plus and then be read as −5.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    // Read with the sign so that the most negative value fits.
    std::string signedText = negative ? "-" : "";
    signedText += text;
    Int value{};
    auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    // "12abc" parses as 12 but stops short of the end, and a value too large for Int sets the
    // error; both count as no number.
    if (error != std::errc() || end != signedText.data() + signedText.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> TryReadFloat(std::string_view original) {
    std::string text(original);
    // A thousands separator is therefore not understood: "1,234" reads as 1.234, and "1,234.5"
    // turns into "1.234.5", which fails at its second point.
    for (char& c : text)
        if (c == ',') c = '.';
    std::string_view rest = Trim(text);
    if (!rest.empty() && rest.front() == '$') rest = Trim(rest.substr(1));
    if (!rest.empty() && rest.back() == '$') rest = Trim(rest.substr(0, rest.size() - 1));
    bool signNegative = false;
    if (!TakeSign(rest, signNegative)) return std::nullopt;
    // Handles a "$" between sign and digits, as in "-$5", which the earlier checks could not see
    // behind the sign.
    if (!rest.empty() && rest.front() == '$') rest = Trim(rest.substr(1));
    // Also keeps out "inf" and "nan", which std::from_chars would accept.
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
    // Never an exponent: the reader takes plain decimals only. The shortest digits have their point moved
    // instead, since a fixed count of places would round away a small value.
    std::string text = fmt::format("{}", value);
    const size_t e = text.find_first_of("eE");
    // Infinity and NaN leave here too, as "inf" and "nan"; TryReadFloat does not read those back.
    if (e == std::string::npos) return text;
    std::string_view mantissa(text.data(), e);
    const bool negative = !mantissa.empty() && mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    int exponent = 0;
    // std::from_chars takes a leading minus but no plus, so the plus of "1e+20" is skipped by
    // hand.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    std::string digits;
    int point = static_cast<int>(mantissa.size());
    for (size_t i = 0; i < mantissa.size(); ++i)
        if (mantissa[i] == '.')
            point = static_cast<int>(i);
        else
            digits += mantissa[i];
    // For "1.5e-07" the digits are "15" and the point moves from 1 to −6, giving "0.", six zeros
    // and "15". For "1e+20" it moves from 1 to 21, so twenty zeros follow the "1".
    point += exponent;
    std::string fixed;
    if (point <= 0)
        fixed = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    else if (point >= static_cast<int>(digits.size()))
        fixed = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    else
        fixed =
            digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    return negative ? "-" + fixed : fixed;
}

// The count of parts is the count of separators plus one: an empty text gives one empty part, and
// "a," gives "a" and an empty one.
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
