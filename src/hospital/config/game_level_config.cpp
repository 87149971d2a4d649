/*
 * Looks the level's numbers up on each call; without a hub or an asset, callers share one default
 * set.
 */
#include "hospital/config/game_level_config.h"

#include "shell/level/level_link_hub.h"

const GameLevelConfig& LevelConfig() {
    static const GameLevelConfig kDefaults;
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (auto config = hub->GetParameters<GameLevelConfig>()) return *config;
    return kDefaults;
}
