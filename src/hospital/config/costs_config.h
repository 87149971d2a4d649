#pragma once
// The price tables of a level, keyed by room name unless said otherwise: rooms, their areas and bunks, staff,
// upgrades, idle stations, and the rewards that patients and minigames pay.

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "framework/behaviours/value_records.h"

/// One level of an idle station: income per second, capacity and price.
struct UpgradeFloatData {
    float value = 0;
    int capacity = 0;
    int cost = 0;
    void CopyFrom(const UpgradeFloatData& other) { *this = other; }
};

struct IdlePointData {
    std::string roomName;
    int moneyUpgradeReward = 0;
    std::string iconSpriteName;
    std::vector<UpgradeFloatData> upgradeData;
};

class CostsConfig : public engine::Asset {
public:
    std::vector<StringInt> patientReward;
    std::vector<StringInt> roomCost;
    std::vector<StringListInt> roomZonesCostsByLevels;
    std::vector<StringListInt> bunkCost;
    std::vector<StringListInt> assistantsCostsByLevels;
    std::vector<StringListInt> assistantsSpeedUpgradesCostsByLevels;
    std::vector<StringInt> assistantsTakeMoneyCost;
    std::vector<StringInt> assistantsTakeMoneyReward;
    std::vector<StringInt> assistantsStandCost;
    std::vector<IdlePointData> idlePointUpgradeCosts;
    std::vector<int> vipPatientsAdReward;
    std::vector<StringInt> miniGamesReward;
    std::vector<StringListInt> playerShopUpgrades;
};

/// The level's price tables, or empty ones when the level lists none.
const CostsConfig& LevelCosts();

/// The value of the first row with the key, or null.
template <class Row>
const decltype(Row::value)* FindRow(const std::vector<Row>& table, const std::string& key) {
    for (const Row& row : table)
        if (row.key == key) return &row.value;
    return nullptr;
}
