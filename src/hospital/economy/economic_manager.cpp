#include "hospital/economy/economic_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/run_state.h"
#include "hospital/config/costs_config.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"

namespace {
/// Multiplied prices above this are rounded up to whole hundreds.
constexpr int kRoundAbove = 200;

struct Pricing {
    float costMultiplier = 1;
    engine::Event<> onUpdateCostMultiplier;
};

int One(const std::vector<StringInt>& table, const std::string& key) {
    if (const int* value = FindRow(table, key)) return *value;
    throw std::out_of_range(fmt::format("no price for \"{}\"", key));
}

int At(const std::vector<StringListInt>& table, const std::string& key, int index) {
    const std::vector<int>* list = FindRow(table, key);
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        throw std::out_of_range(fmt::format("no price {} for \"{}\"", index, key));
    return (*list)[static_cast<size_t>(index)];
}
}  // namespace

engine::Event<>& EconomicManager::onUpdateCostMultiplier() {
    return engine::RunState<Pricing>().onUpdateCostMultiplier;
}

float EconomicManager::CostMultiplier() {
    return engine::RunState<Pricing>().costMultiplier;
}

void EconomicManager::SetCostMultiplier(float multiplier) {
    engine::RunState<Pricing>().costMultiplier = multiplier;
    onUpdateCostMultiplier().Raise();
}

float EconomicManager::GlobalCostMultiplier() {
    return CostMultiplier();  // the slow-player segments never divide it
}

int EconomicManager::GetMultipliedCost(int cost) {
    if (CostMultiplier() == 1) return cost;
    const auto a = static_cast<int>(GlobalCostMultiplier() * static_cast<float>(cost));
    if (a % 100 == 0 || a <= kRoundAbove) return a;
    return a / 100 * 100 + 100;
}

int EconomicManager::GetActualCostForEconomicScriptWithCallback(EconomicScriptWithCallback kind,
                                                                const std::string& key, int index,
                                                                const CostsConfig* customTable) {
    const CostsConfig& costs = customTable ? *customTable : LevelCosts();
    switch (kind) {
        case EconomicScriptWithCallback::Sector:
            return GetMultipliedCost(One(costs.roomCost, key));
        case EconomicScriptWithCallback::SectorZone:
            return GetMultipliedCost(At(costs.roomZonesCostsByLevels, key, index));
        case EconomicScriptWithCallback::Bunk:
            return GetMultipliedCost(At(costs.bunkCost, key, index));
        case EconomicScriptWithCallback::AssistantStand:
            return GetMultipliedCost(One(costs.assistantsStandCost, key));
        case EconomicScriptWithCallback::AssistantsCanTakeMoneyUpgrade:
            return GetMultipliedCost(One(costs.assistantsTakeMoneyCost, key));
        default:
            return 0;
    }
}

int EconomicManager::GetMoneyValue(MoneyType type) {
    switch (type) {
        case MoneyType::Money:
            return PlayerMoney::Money();
        case MoneyType::Key:
            return PlayerKeys::Keys();
    }
    return 0;
}

bool EconomicManager::TrySpendMoney(MoneyType type, int amount) {
    switch (type) {
        case MoneyType::Money:
            return PlayerMoney::TrySpendMoney(amount);
        case MoneyType::Key:
            return PlayerKeys::TrySpendKeys(amount);
    }
    return false;
}

const char* EconomicManager::GetCurrencyIcon(MoneyType type) {
    return type == MoneyType::Key ? "🔑" : "💵";
}
