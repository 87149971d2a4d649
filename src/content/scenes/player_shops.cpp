/*
 * Fills one PlayerShopsManager, on a new root object, from the constant upgrade table and the
 * Skins() list. Each upgrade's bought event is tied to a method of the PlayerShopsActions on the
 * same object, so that component carries out the purchase. Skins get no such subscription here.
 */
#include "content/scenes/player_shops.h"

#include <array>
#include <string>

#include "content/scenes/skins.h"
#include "content/tables/game_tables.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "hospital/config/costs_config.h"
#include "progression/shops/player_shops_actions.h"
#include "progression/shops/player_shops_manager.h"

namespace content {

namespace {
struct Upgrade {
    const char* configName;
    const char* term;
    const char* icon;
    const char* rvValue;
    // A pointer to member: the row names the method, and the loop supplies the object to call it
    // on.
    void (PlayerShopsActions::*action)(int);
};
// A row's position becomes its item id, so MagnetUpgrade is 0 and PickupUpgrade is 3; a row
// inserted between them renumbers those after it.
constexpr std::array<Upgrade, 4> kUpgrades = {{
    {"MagnetUpgrade", "upgrade_magnet", "Magnet", "magnet", &PlayerShopsActions::OnMagnetForce},
    {"CashUpgrade", "upgrade_cash", "Cash", "cash", &PlayerShopsActions::OnExtraMoney},
    {"SpeedUpgrade", "upgrade_speed", "Speed", "speed", &PlayerShopsActions::OnPlayerSpeed},
    {"PickupUpgrade", "upgrade_pickup", "Pickup", "pickup", &PlayerShopsActions::OnPickingSpeed},
}};
}  // namespace

PlayerShopsManager& AddPlayerShops(engine::Scene& shell, const engine::Resources& resources) {
    engine::Object* object = shell.CreateRoot("PlayerShops");
    auto& actions = object->AddComponent<PlayerShopsActions>();
    auto& shops = object->AddComponent<PlayerShopsManager>();
    shops.costs = resources.Load<CostsConfig>(kGameTables);
    static_assert(kUpgrades.size() == 4);
    for (size_t i = 0; i < kUpgrades.size(); ++i) {
        const Upgrade& row = kUpgrades[i];
        // This reference holds only until the next emplace_back, which may move the items.
        PlayerShopItem& item = shops.playerShopItems.emplace_back();
        item.id = static_cast<int>(i);
        item.configName = row.configName;
        item.displayNameTranslationKey = row.term;
        item.sprite = row.icon;
        item.rvName = "upgrade";
        item.rvValue = row.rvValue;
        item.onBoughtEvent.Subscribe(&actions, row.action);
    }
    for (const Skin& skin : Skins()) {
        PlayerShopItem& item = shops.skinShopItems.emplace_back();
        // Skins bring their own id, so their order in the list does not set it.
        item.id = skin.id;
        item.configName = skin.saveKey;
        item.displayNameTranslationKey = skin.term;
        item.sprite = skin.term;
        // The order matters to readers of the list: preview first, body second.
        item.prefabs = {skin.PreviewPath(), skin.BodyPath()};
    }
    return shops;
}

}  // namespace content
