#pragma once
// Numbers read from stored texts. This game always writes numbers with a decimal point; readers also accept
// a decimal comma, since every "," is taken for ".".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Utils {

/// After "," becomes ".": blanks around, one sign before or after, a decimal point and "$" are allowed; an
/// exponent is not. Empty when the text is no number.
std::optional<float> TryReadFloat(std::string_view original);
/// As TryReadFloat, 0 when the text is no number.
float ReadFloat(std::string_view text);
/// Blanks around and a leading sign; empty when the text is no number or does not fit.
std::optional<int32_t> TryReadInt(std::string_view text);
std::optional<int64_t> TryReadInt64(std::string_view text);
/// The shortest text that reads back as the same float, with a decimal point.
std::string WriteFloat(float value);
/// Splits at every separator, keeping empty parts.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Zelmora::Utils
