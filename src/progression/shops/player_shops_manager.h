#pragma once
// The one place that knows the player's upgrades and skins: their levels, prices and selection. It lives in
// the first scene. It never charges: callers pay first and then call BuyItem. What a purchase does is wired
// to each item's bought event (PlayerShopsActions); every level load replays the purchases (Load).

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "progression/shops/player_shop.h"
#include "progression/shops/player_shop_item.h"

class CostsConfig;

class PlayerShopsManager : public engine::Behaviour {
public:
    static constexpr const char* kLastSelectedSkin = "LastSelectedSkinShopItem";
    static constexpr const char* kLastSelectedUpgrade = "LastSelectedPlayerUpgradesShopItem";
    static constexpr const char* kLastPurchasedSkin = "LastPurchasedSkinShopItem";
    static constexpr const char* kLastPurchasedUpgrade = "LastPurchasedPlayerUpgradesShopItem";

    // Set by the scene.
    /// The price rows of every upgrade.
    std::shared_ptr<const CostsConfig> costs;
    std::deque<PlayerShopItem> playerShopItems;
    /// The first is always owned and is the selection of a new player.
    std::deque<PlayerShopItem> skinShopItems;

    /// The registry of the first scene, or null.
    static PlayerShopsManager* i();

    /// The item of that id in the chosen list, or null; configures first.
    PlayerShopItem* GetItem(int id, ShopType type);
    /// Raises the item one level and saves it; null at the top level or for an unknown id.
    PlayerShopItem* BuyItem(int id, ShopType type);
    PlayerShopItem* SelectItem(ShopType type, int id, bool deselectOthers);
    /// The items never bought, in list order; empty when there are none.
    std::vector<PlayerShopItem*> GetUnpurchasedItems(ShopType type);
    /// Opens that shop's window and closes the other shop's.
    void OpenShop(ShopType type);
    PlayerShop& Shop(ShopType type);

    void ConfigureByConfigs();
    void UpdateUpgradesCosts();
    /// Replays every upgrade's purchases and selects the saved skin again.
    void Load();

    /// The skin worn: the saved selection when it names an owned skin, else the first skin.
    PlayerShopItem* SelectedSkin();

    int LastSelectedSkinShopItem() const;
    void SetLastSelectedSkinShopItem(int id) const;
    int LastPurchasedSkinShopItem() const;
    void SetLastPurchasedSkinShopItem(int id) const;
    int LastSelectedPlayerUpgradesShopItem() const;
    void SetLastSelectedPlayerUpgradesShopItem(int id) const;
    int LastPurchasedPlayerUpgradesShopItem() const;
    void SetLastPurchasedPlayerUpgradesShopItem(int id) const;
    bool Configured() const { return _configured; }

private:
    void Awake() override;
    void OnDestroy() override;
    std::deque<PlayerShopItem>& List(ShopType type) {
        return type == ShopType::Upgrade ? playerShopItems : skinShopItems;
    }

    bool _configured = false;
    PlayerUpgradesShop _upgradesShop;
    PlayerVisualShop _visualShop;
};
