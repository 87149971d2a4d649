#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"

/// The level scenes in play order; a level's index is its place in this list.
class LevelsPreset : public engine::Asset {
public:
    struct LevelItem {
        std::string sceneName;
        bool isAllowForRandomSelection = false;
    };
    std::vector<LevelItem> levels;
};
