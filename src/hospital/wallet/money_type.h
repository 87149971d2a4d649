#pragma once
// The two currencies of the world: what a buy zone takes and what the economy's wallet operations touch.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

enum class MoneyType { Money = 0, Key = 1 };

template <>
struct engine::EnumNames<MoneyType> {
    static constexpr std::array<std::pair<MoneyType, std::string_view>, 2> values = {
        {{MoneyType::Money, "Money"}, {MoneyType::Key, "Key"}}};
};
