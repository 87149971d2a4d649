/*
 * Looks up base prices by key, scales and rounds them, and tells registered holders when the scale
 * changes. The three multiplier setters go through Recompute, which derives the global multiplier
 * and raises the event; listeners then come back through the price getters. Lookups go through
 * One, Element or List, apart from the idle point rows, and end in GetMultipliedCost. Pricing
 * lives in the run state, so it works without a manager in the scene; the instance serves the
 * currency icons.
 */
#include "hospital/economy/economic_manager.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "engine/core/enum_names.h"
#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "framework/logger/z.h"
#include "hospital/config/costs_config.h"
#include "hospital/economy/economic_fixer_for_slow_players.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "shell/parameters/remote_economy.h"

namespace {

/// Products up to this stay as they are; above it prices go up to a whole hundred.
constexpr int kRoundAbove = 200;
constexpr int kRoundTo = 100;

// globalCostMultiplier is derived from the three fields above it, and Recompute overwrites it at
// each change of one of them.
struct Pricing {
    engine::Ref<EconomicManager> instance;
    engine::Event<> onUpdateCostMultiplier;
    bool useSegmentEconomic = false;
    float costMultiplier = 1;
    float costPlayerSegmentsMultiplier = 1;
    float globalCostMultiplier = 1;
};

Pricing& State() {
    return engine::RunState<Pricing>();
}

// The segment divisor counts only while useSegmentEconomic is on: a cost multiplier of 1.5 and a
// divisor of 2 give 0.75, or 1.5 with the switch off.
void Recompute() {
    Pricing& s = State();
    s.globalCostMultiplier =
        s.costMultiplier / (s.useSegmentEconomic ? s.costPlayerSegmentsMultiplier : 1.f);
    // Raised after the new value is stored, because listeners ask for their prices from inside the
    // event.
    s.onUpdateCostMultiplier.Raise();
}

// When this is false, base prices skip the rounding as well. A base of 250 then stays 250, while
// with segments on and both multipliers at 1 it becomes 300.
bool MultiplierApplies() {
    const Pricing& s = State();
    return !(s.costMultiplier == 1.f && !s.useSegmentEconomic);
}

// With a multiplier of 1.5, a base of 150 gives 225 and is raised to 300, a base of 200 gives
// exactly 300 and stays, and a base of 101 gives 151 and stays because it is not above 200.
int Multiplied(int cost) {
    const int a = engine::SaturatingCast<int>(State().globalCostMultiplier * static_cast<float>(cost));
    if (a % kRoundTo == 0 || a <= kRoundAbove) return a;
    // Done in 64 bits because the next hundred above a value near the int maximum doesn't fit an
    // int. Such a price is capped at the maximum, which is not a whole hundred.
    const int64_t up = static_cast<int64_t>(a) / kRoundTo * kRoundTo + kRoundTo;
    return up > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(up);
}

// A null custom table means the level's own table, looked up afresh at each call.
const CostsConfig& Table(const CostsConfig* custom) {
    return custom ? *custom : LevelCosts();
}

// An index below 0, the default, selects the message about a missing row.
void ReportMissing(const char* table, const std::string& key, int index = -1) {
    Z::Error(index < 0 ? fmt::format("The cost table {} has no row \"{}\"; the price is 0.", table, key)
                       : fmt::format("The cost table {} row \"{}\" has no price at index {}; the price is 0.",
                                     table, key, index),
             "[Economy]");
}

// The caller gets 0 both for a missing row and for a row priced 0; only the log tells them apart.
int One(const std::vector<StringInt>& table, const char* name, const std::string& key) {
    if (const int* value = FindRow(table, key)) return EconomicManager::GetMultipliedCost(*value);
    ReportMissing(name, key);
    return 0;
}

int Element(const std::vector<StringListInt>& table, const char* name, const std::string& key, int index) {
    const std::vector<int>* list = FindRow(table, key);
    if (!list) {
        ReportMissing(name, key);
        return 0;
    }
    // A row with three prices accepts the indexes 0 to 2.
    if (index < 0 || static_cast<size_t>(index) >= list->size()) {
        ReportMissing(name, key, index);
        return 0;
    }
    return EconomicManager::GetMultipliedCost((*list)[static_cast<size_t>(index)]);
}

// A row that exists but holds no prices also gives an empty list, without a log entry.
std::vector<int> List(const std::vector<StringListInt>& table, const char* name, const std::string& key) {
    if (const std::vector<int>* list = FindRow(table, key)) return EconomicManager::GetMultipliedCost(*list);
    ReportMissing(name, key);
    return {};
}

}  // namespace

// Null until a manager has woken and again after the current one is destroyed, so callers must
// check it.
EconomicManager* EconomicManager::i() {
    return State().instance.Get();
}

engine::Event<>& EconomicManager::onUpdateCostMultiplier() {
    return State().onUpdateCostMultiplier;
}

float EconomicManager::CostMultiplier() {
    return State().costMultiplier;
}
bool EconomicManager::UseSegmentEconomic() {
    return State().useSegmentEconomic;
}
float EconomicManager::CostPlayerSegmentsMultiplier() {
    return State().costPlayerSegmentsMultiplier;
}
void EconomicManager::SetCostMultiplier(float multiplier) {
    State().costMultiplier = multiplier;
    Recompute();
}
void EconomicManager::SetUseSegmentEconomic(bool use) {
    State().useSegmentEconomic = use;
    Recompute();
}
void EconomicManager::SetCostPlayerSegmentsMultiplier(float multiplier) {
    State().costPlayerSegmentsMultiplier = multiplier;
    Recompute();
}
float EconomicManager::GlobalCostMultiplier() {
    return State().globalCostMultiplier;
}
// Raises no event, so holders keep the prices they have read. The value lasts until the next
// Recompute, and GetMultipliedCost ignores it while MultiplierApplies is false.
void EconomicManager::SetGlobalCostMultiplier(float multiplier) {
    State().globalCostMultiplier = multiplier;
}

void EconomicManager::ApplyRemoteEconomy() {
    const RemoteEconomy& remote = RemoteEconomy::Current();
    // This setter and the next each raise the event, so listeners read their prices at least twice
    // here.
    SetCostMultiplier(remote.costMultiplier);
    SetUseSegmentEconomic(remote.useSegmentEconomic);
    // Without remote segments the fixer keeps the divisors it has.
    if (remote.segments)
        EconomicFixerForSlowPlayers::UpdateSegmentsModificators(remote.segments->using_, remote.segments->segment1,
                                                                remote.segments->segment2);
}

void EconomicManager::UpdateCostMultiplier() {
    SetCostMultiplier(newCostMultiplier);
}
void EconomicManager::UpdateSegmmentCostMultiplier() {
    SetCostPlayerSegmentsMultiplier(newSegmentCostMultiplier);
}

int EconomicManager::GetMultipliedCost(int cost) {
    return MultiplierApplies() ? Multiplied(cost) : cost;
}

// Order and length are kept, so an upgrade level still indexes its own price.
std::vector<int> EconomicManager::GetMultipliedCost(const std::vector<int>& costs) {
    if (!MultiplierApplies()) return costs;
    std::vector<int> result;
    result.reserve(costs.size());
    for (int cost : costs) result.push_back(Multiplied(cost));
    return result;
}

// The index matters only for SectorZone and Bunk; the other kinds ignore it.
int EconomicManager::GetActualCostForEconomicScriptWithCallback(EconomicScriptWithCallback kind,
                                                                const std::string& key, int index,
                                                                const CostsConfig* customConfig) {
    const CostsConfig& costs = Table(customConfig);
    switch (kind) {
        case EconomicScriptWithCallback::Sector:
            return One(costs.roomCost, "roomCost", key);
        case EconomicScriptWithCallback::SectorZone:
            return Element(costs.roomZonesCostsByLevels, "roomZonesCostsByLevels", key, index);
        case EconomicScriptWithCallback::Bunk:
            return Element(costs.bunkCost, "bunkCost", key, index);
        case EconomicScriptWithCallback::AssistantStand:
            return One(costs.assistantsStandCost, "assistantsStandCost", key);
        case EconomicScriptWithCallback::AssistantsCanTakeMoneyUpgrade:
            return One(costs.assistantsTakeMoneyCost, "assistantsTakeMoneyCost", key);
        // List kinds end here with 0 and no log entry, unlike a missing row.
        default:
            return 0;
    }
}

// The index is accepted to match the registering template's call but not used: the whole list is
// returned.
std::vector<int> EconomicManager::GetActualCostsForEconomicScriptWithCallback(EconomicScriptWithCallback kind,
                                                                              const std::string& key, int,
                                                                              const CostsConfig* customConfig) {
    const CostsConfig& costs = Table(customConfig);
    switch (kind) {
        case EconomicScriptWithCallback::AssistantSpeedUpgrades:
            return List(costs.assistantsSpeedUpgradesCostsByLevels, "assistantsSpeedUpgradesCostsByLevels", key);
        case EconomicScriptWithCallback::CabinetUpgrade:
            return List(costs.playerShopUpgrades, "playerShopUpgrades", key);
        case EconomicScriptWithCallback::IdlePointUprade:
            // These rows keep each cost inside a level's record, so the costs are gathered into a
            // plain list before they are multiplied. The first row with the room's name wins.
            for (const IdlePointData& row : costs.idlePointUpgradeCosts) {
                if (row.roomName != key) continue;
                std::vector<int> steps;
                for (const UpgradeFloatData& level : row.upgradeData) steps.push_back(level.cost);
                return GetMultipliedCost(steps);
            }
            ReportMissing("idlePointUpgradeCosts", key);
            return {};
        default:
            return {};
    }
}

// There is no custom table and no listener here, so a screen must ask again to see a changed
// price.
int EconomicManager::GetActualCostForUIPurchases(EconomicScriptWithoutCallback kind, const std::string& key,
                                                 int index) {
    if (kind != EconomicScriptWithoutCallback::AssistantsCosts) return 0;
    return Element(LevelCosts().assistantsCostsByLevels, "assistantsCostsByLevels", key, index);
}

int EconomicManager::GetMoneyValue(MoneyType type) {
    switch (type) {
        case MoneyType::Key:
            return PlayerKeys::Keys();
        case MoneyType::Money:
            return PlayerMoney::Money();
    }
    return 0;
}

bool EconomicManager::TrySpendMoney(MoneyType type, int amount) {
    switch (type) {
        case MoneyType::Key:
            return PlayerKeys::TrySpendKeys(amount);
        case MoneyType::Money:
            return PlayerMoney::TrySpendMoney(amount);
    }
    return false;
}

// Any type other than Key is looked up as "Money". The name must match exactly, and the first
// match is used.
engine::Sprite EconomicManager::GetCurrencyIcon(MoneyType type) {
    EconomicManager* manager = i();
    if (!manager) return {};
    const std::string name = type == MoneyType::Key ? "Key" : "Money";
    for (const NamedSprite& icon : manager->moneyIconSpriteAtlas)
        if (icon.name == name) return icon.sprite;
    return {};
}

void EconomicManager::Awake() {
    // The manager that woke last becomes the instance.
    State().instance = this;
}

void EconomicManager::OnDestroy() {
    // If another manager has woken in the meantime, it stays registered when this one goes.
    if (State().instance.Get() == this) State().instance = nullptr;
}
