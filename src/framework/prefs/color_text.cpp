/*
 * Turns a colour into hexadecimal digits and a stored text back into a colour; a "#" anywhere in
 * the text selects the hexadecimal reading over the four-number one.
 */
#include "framework/prefs/color_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/utils/number_text.h"

namespace Zelmora::Prefs {

namespace {

int ToByte(float component) {
    // A component of 0.5 gives 127.5, which rounds to 128 and is written as 80.
    return static_cast<int>(std::nearbyint(std::clamp(component, 0.f, 1.f) * 255.f));  // ties to even
}

void EraseAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

}  // namespace

std::string ColorToHex(const engine::Color& color, bool withAlpha) {
    std::string hex = fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    if (withAlpha) hex += fmt::format("{:02X}", ToByte(color.a));
    return hex;
}

engine::Color ColorFromText(std::string_view text) {
    if (text.find('#') != std::string_view::npos) {
        std::string digits(text);
        EraseAll(digits, "0x");
        EraseAll(digits, "#");
        // An alpha counts only when complete: "FF800040" stays whole, while seven or nine digits
        // are cut to the first six. Shorter texts pass unchanged.
        if (digits.size() != 8) digits = digits.substr(0, 6);
        return engine::Color::Hex(digits);
    }
    const auto parts = Utils::Split(text, ' ');
    if (parts.size() < 4) return engine::kClear;
    auto part = [&](size_t i) { return Utils::TryReadFloat(parts[i]).value_or(1.f); };
    return engine::Color(part(0), part(1), part(2), part(3));
}

}  // namespace Zelmora::Prefs
