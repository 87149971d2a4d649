#include "progression/shops/player_upgrades_shop_trigger.h"

#include "progression/shops/player_shops_manager.h"
#include "shell/parameters/game_parameters_hub.h"

void PlayerUpgradesShopTrigger::Start() {
    if (!disableOnRollers) return;
    GameParametersHub::onRollersStart().Subscribe(this, &PlayerUpgradesShopTrigger::Disable);
    GameParametersHub::onRollersEnd().Subscribe(this, &PlayerUpgradesShopTrigger::Enable);
}

void PlayerUpgradesShopTrigger::OnDestroy() {
    if (!disableOnRollers) return;
    GameParametersHub::onRollersStart().Unsubscribe(this, &PlayerUpgradesShopTrigger::Disable);
    GameParametersHub::onRollersEnd().Unsubscribe(this, &PlayerUpgradesShopTrigger::Enable);
}

void PlayerUpgradesShopTrigger::OpenUpgradesShopMenu() {
    if (PlayerShopsManager* shops = PlayerShopsManager::i()) shops->OpenShop(ShopType::Upgrade);
}

void PlayerUpgradesShopTrigger::OpenSkinShopMenu() {
    if (PlayerShopsManager* shops = PlayerShopsManager::i()) shops->OpenShop(ShopType::Skin);
}
