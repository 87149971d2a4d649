/*
 * Does its work on waking, and nothing without a registered manager.
 */
#include "progression/shops/player_shops_loader.h"

#include "progression/shops/player_shops_manager.h"

void PlayerShopsLoader::Awake() {
    if (PlayerShopsManager* shops = PlayerShopsManager::i()) shops->Load();
}
