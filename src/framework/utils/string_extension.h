#pragma once
// Text helpers: display names, colours in hexadecimal, numbers and paths.

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Zelmora::Extensions {

class StringExtension {
public:
    static bool IsNullOrEmpty(std::string_view text, bool trim = false);
    /// "#RRGGBB", "RRGGBBAA", or the short forms "RGB" and "RGBA" with each digit doubled.
    static engine::Color HexToColor(std::string_view text);
    static int HexToInt(char digit);
    /// "myValue_x2" becomes "My Value x 2".
    static std::string Nicify(std::string_view text);
    /// Digits with at most a decimal point; 0 when the text is no such number, the fallback when it is empty.
    static float ToFloat(std::string_view text, float fallback);
    /// The path up to and including its last separator; a trailing separator does not count.
    static std::string Parent(std::string_view path);
    /// The last element of the path without its extension.
    static std::string FileOrDirectoryName(std::string_view path);
    /// The index of the last "/", or else of the last "\", or −1.
    static int LastIndexOfAnySlash(std::string_view text);
};

}  // namespace Zelmora::Extensions
