/*
 * Passes shop requests to the registered manager and, when disableOnRollers is set, follows the
 * roller skates. The skates' reward event leads to Disable and the hub's rollers-end event to
 * Enable. These only raise onDisabled and onEnabled, so the visible change is up to whatever
 * listens to them.
 */
#include "progression/shops/player_upgrades_shop_trigger.h"

#include "progression/boosters/in_game_bonuses.h"
#include "progression/shops/player_shops_manager.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

InGameBonus* PlayerUpgradesShopTrigger::Skates() {
    LevelLinkHub* hub = LevelLinkHub::i();
    InGameBonuses* boosters = hub ? hub->GetModule<InGameBonuses>() : nullptr;
    return boosters ? boosters->GetBonus(InGameBonuses::kRollerSkates) : nullptr;
}

void PlayerUpgradesShopTrigger::Start() {
    if (!disableOnRollers) return;
    // Held by this stall: the listening ends with it.
    if (InGameBonus* skates = Skates())
        skates->onAdRewardE.Subscribe(this, &PlayerUpgradesShopTrigger::Disable);
    GameParametersHub::onRollersEnd().Subscribe(this, &PlayerUpgradesShopTrigger::Enable);
}

void PlayerUpgradesShopTrigger::OnDestroy() {
    // Start tests the same flag, so it must not change in between, or subscribing and
    // unsubscribing no longer match.
    if (!disableOnRollers) return;
    GameParametersHub::onRollersEnd().Unsubscribe(this, &PlayerUpgradesShopTrigger::Enable);
}

void PlayerUpgradesShopTrigger::OpenUpgradesShopMenu() {
    if (PlayerShopsManager* shops = PlayerShopsManager::i()) shops->OpenShop(ShopType::Upgrade);
}

void PlayerUpgradesShopTrigger::OpenSkinShopMenu() {
    if (PlayerShopsManager* shops = PlayerShopsManager::i()) shops->OpenShop(ShopType::Skin);
}
