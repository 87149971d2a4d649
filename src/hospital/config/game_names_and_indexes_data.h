#pragma once
// The number each room is reported under to analytics (its sector index), by room name.

#include <vector>

#include "engine/core/asset.h"
#include "framework/behaviours/value_records.h"

class GameNamesAndIndexesData : public engine::Asset {
public:
    std::vector<StringInt> sectors;
};
