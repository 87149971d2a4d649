/*
 * Keeps upgrades and skins in two lists whose levels are stored in prefs under each item's
 * configName. ConfigureByConfigs fills both lists once; GetItem, Load and SelectedSkin call it
 * themselves, so they do not depend on Awake having run. A purchase raises the bought event with
 * the old level and then stores the new one. Load raises the same events again from the stored
 * levels, so the effects themselves need no saving.
 */
#include "progression/shops/player_shops_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/canvas/localization.h"
#include "engine/core/run_state.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"
#include "hospital/config/costs_config.h"
#include "hospital/economy/economic_manager.h"

namespace {
struct Registry {
    engine::Ref<PlayerShopsManager> instance;
};
Registry& State() {
    return engine::RunState<Registry>();
}
engine::PrefsStore& Prefs() {
    return engine::World::Current().Prefs();
}
}  // namespace

std::string PlayerShopItem::DisplayName() const {
    return engine::Localization::Translate(displayNameTranslationKey);
}

std::string PlayerShopItem::CurrentDisplayCost() const {
    return IsMaxLevel() ? engine::Localization::Translate("shopBlockController_max")
                        : std::to_string(CurrentCost());
}

PlayerShopsManager* PlayerShopsManager::i() {
    return State().instance.Get();
}

void PlayerShopsManager::Awake() {
    State().instance = this;
    ConfigureByConfigs();
}

void PlayerShopsManager::OnDestroy() {
    EconomicManager::UnregisterCostCallback(this, &PlayerShopsManager::UpdateUpgradesCosts);
    // Cleared only while it still points here, so a manager destroyed late does not drop one that
    // registered after it.
    if (State().instance.Get() == this) State().instance = nullptr;
}

void PlayerShopsManager::ConfigureByConfigs() {
    // Runs once: a second pass would read the levels from prefs again and register the cost
    // callback twice.
    if (_configured) return;
    _configured = true;
    engine::PrefsStore& prefs = Prefs();
    bool listening = false;
    for (PlayerShopItem& item : playerShopItems) {
        // The first upgrade registers the callback while fetching its prices, and the others only
        // fetch. One registration is enough because UpdateUpgradesCosts refreshes every upgrade,
        // and OnDestroy removes it with a single call.
        if (listening)
            item.costs = EconomicManager::GetActualCostsForEconomicScriptWithCallback(
                EconomicScriptWithCallback::CabinetUpgrade, item.configName, 0, costs.get());
        else
            item.costs = EconomicManager::RegisterEconomicScriptWithListAndCallback(
                EconomicScriptWithCallback::CabinetUpgrade, item.configName, 0, this,
                &PlayerShopsManager::UpdateUpgradesCosts, costs.get());
        listening = true;
        // Six prices give a top level of 5. An empty table gives 0, so BuyItem refuses the item.
        item.maxLevel = std::max(0, static_cast<int>(item.costs.size()) - 1);
        // A stored level outside the table reads as the nearest level it has.
        item.currentLevel = std::clamp(prefs.GetInt(item.configName, 0), 0, item.maxLevel);
    }
    for (PlayerShopItem& item : skinShopItems) {
        // A skin is either not owned, level 0, or owned, level 1.
        item.maxLevel = 1;
        item.currentLevel = std::clamp(prefs.GetInt(item.configName, 0), 0, item.maxLevel);
    }
    // The first skin is always owned; that is not saved.
    if (!skinShopItems.empty()) skinShopItems.front().currentLevel = 1;
}

// Replaces the prices only; levels and top levels stay as configured.
void PlayerShopsManager::UpdateUpgradesCosts() {
    for (PlayerShopItem& item : playerShopItems)
        item.costs = EconomicManager::GetActualCostsForEconomicScriptWithCallback(
            EconomicScriptWithCallback::CabinetUpgrade, item.configName, 0, costs.get());
}

// The pointer leads into the list itself, so a change made through it changes the registry's item.
// The caller does not own it.
PlayerShopItem* PlayerShopsManager::GetItem(int id, ShopType type) {
    ConfigureByConfigs();
    for (PlayerShopItem& item : List(type))
        if (item.id == id) return &item;
    return nullptr;
}

PlayerShopItem* PlayerShopsManager::BuyItem(int id, ShopType type) {
    if (type == ShopType::Skin)
        SetLastPurchasedSkinShopItem(id);
    else
        SetLastPurchasedPlayerUpgradesShopItem(id);
    PlayerShopItem* item = GetItem(id, type);
    if (!item || item->currentLevel >= item->maxLevel) return nullptr;
    // Buying from level 2 to 3 raises 2, the same number Load raises for that step. The item
    // already holds level 3 when the handlers run.
    const int before = item->currentLevel;
    item->currentLevel = before + 1;
    item->onBoughtEvent.Raise(before);
    Prefs().SetInt(item->configName, item->currentLevel);
    return item;
}

// Saves the id as the last selection, then marks the item. Ownership is not checked here: Load and
// the skin screen settle on an owned skin before they call. With deselectOthers false the other
// items keep their marks.
PlayerShopItem* PlayerShopsManager::SelectItem(ShopType type, int id, bool deselectOthers) {
    if (type == ShopType::Skin)
        SetLastSelectedSkinShopItem(id);
    else
        SetLastSelectedPlayerUpgradesShopItem(id);
    PlayerShopItem* selected = nullptr;
    for (PlayerShopItem& item : List(type)) {
        if (item.id == id) {
            item.Select();
            selected = &item;
        } else if (deselectOthers) {
            item.Deselect();
        }
    }
    return selected;
}

std::vector<PlayerShopItem*> PlayerShopsManager::GetUnpurchasedItems(ShopType type) {
    std::vector<PlayerShopItem*> items;
    // Configuration puts the first skin at level 1, so after that it is not listed here.
    for (PlayerShopItem& item : List(type))
        if (item.currentLevel == 0) items.push_back(&item);
    return items;
}

PlayerShop& PlayerShopsManager::Shop(ShopType type) {
    if (type == ShopType::Upgrade) return _upgradesShop;
    return _visualShop;
}

void PlayerShopsManager::OpenShop(ShopType type) {
    // The other shop is closed before this one opens, so the two are not asked to be open
    // together.
    Shop(type == ShopType::Upgrade ? ShopType::Skin : ShopType::Upgrade).Close();
    Shop(type).Open();
}

void PlayerShopsManager::Load() {
    ConfigureByConfigs();
    // An upgrade at level 3 raises 0, 1 and 2, in the order its purchases did; one at level 0
    // raises nothing. Skins raise no bought event here, only their selection is restored.
    for (PlayerShopItem& item : playerShopItems)
        for (int level = 0; level < item.currentLevel; ++level) item.onBoughtEvent.Raise(level);
    if (PlayerShopItem* skin = SelectedSkin()) SelectItem(ShopType::Skin, skin->id, true);
}

PlayerShopItem* PlayerShopsManager::SelectedSkin() {
    ConfigureByConfigs();
    // Reads 0 when nothing was saved. If no skin has id 0, the first skin is taken without a
    // warning; any other id that is unknown or not owned logs one.
    const int saved = LastSelectedSkinShopItem();
    PlayerShopItem* skin = GetItem(saved, ShopType::Skin);
    if (skin && skin->currentLevel > 0) return skin;
    // An unknown or unowned skin is the first one.
    if (skin || saved != 0)
        Z::Warning(fmt::format("The saved skin {} is not an owned skin; wearing the first one.", saved),
                   "[PlayerShopsManager]");
    return skinShopItems.empty() ? nullptr : &skinShopItems.front();
}

int PlayerShopsManager::LastSelectedSkinShopItem() const {
    return Prefs().GetInt(kLastSelectedSkin, 0);
}
void PlayerShopsManager::SetLastSelectedSkinShopItem(int id) const {
    Prefs().SetInt(kLastSelectedSkin, id);
}
int PlayerShopsManager::LastPurchasedSkinShopItem() const {
    return Prefs().GetInt(kLastPurchasedSkin, 0);
}
void PlayerShopsManager::SetLastPurchasedSkinShopItem(int id) const {
    Prefs().SetInt(kLastPurchasedSkin, id);
}
int PlayerShopsManager::LastSelectedPlayerUpgradesShopItem() const {
    return Prefs().GetInt(kLastSelectedUpgrade, 0);
}
void PlayerShopsManager::SetLastSelectedPlayerUpgradesShopItem(int id) const {
    Prefs().SetInt(kLastSelectedUpgrade, id);
}
int PlayerShopsManager::LastPurchasedPlayerUpgradesShopItem() const {
    return Prefs().GetInt(kLastPurchasedUpgrade, 0);
}
void PlayerShopsManager::SetLastPurchasedPlayerUpgradesShopItem(int id) const {
    Prefs().SetInt(kLastPurchasedUpgrade, id);
}
