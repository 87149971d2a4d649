/*
 * Looks the price tables up on each call; without a hub or an asset, callers share one empty set.
 */
#include "hospital/config/costs_config.h"

#include "shell/level/level_link_hub.h"

const CostsConfig& LevelCosts() {
    static const CostsConfig kEmpty;
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (auto costs = hub->GetParameters<CostsConfig>()) return *costs;
    return kEmpty;
}
