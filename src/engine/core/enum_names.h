#pragma once
// Enum names come from one helper: each enum lists its names once, next to its values.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// Specialise for an enum: `static constexpr std::array<std::pair<E, std::string_view>, N> values = {...};`
template <class E>
struct EnumNames;

template <class E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return {};
}

template <class E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace engine
