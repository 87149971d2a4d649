#pragma once
// Colours as stored texts.

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Zelmora::Prefs {

/// Six upper-case hexadecimal digits RRGGBB (eight with the alpha), no "#". Each component is clamped to 0-1
/// and rounded to the nearest of 0-255, halves to the even one.
std::string ColorToHex(const engine::Color& color, bool withAlpha = false);
/// A text with "#" is hexadecimal once every "0x" and "#" is removed: RRGGBB, and AA when exactly eight
/// digits remain. A text without is four blank-separated numbers on the 0-1 scale (a part that is no number
/// counts as 1); fewer give transparent black.
engine::Color ColorFromText(std::string_view text);

}  // namespace Zelmora::Prefs
