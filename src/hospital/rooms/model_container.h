#pragma once
// The world description as one tuning asset: the level list and the tree of levels, rooms and lines.

#include <memory>

#include "engine/core/asset.h"
#include "hospital/rooms/game_model.h"

class LevelsPreset;

class ModelContainer : public engine::Asset {
public:
    std::shared_ptr<LevelsPreset> levelsPreset;
    GameModel gameModel;
};
