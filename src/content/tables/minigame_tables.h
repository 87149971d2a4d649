#pragma once
// minigames.toml: the wheel of fortune's prizes and spin, and the syringe's pace.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {
class Resources;
}

namespace content {

class TableFile;

enum class WheelPrizeKind { Cash, VipDay, Skates };

struct WheelPrize {
    WheelPrizeKind kind = WheelPrizeKind::Cash;
    int amount = 0;
    float chance = 0;
};

struct MinigameTables : engine::Asset {
    static constexpr int kMaxSegments = 8;
    float minSpinTime = 7, maxSpinTime = 10;
    int minTurns = 2, maxTurns = 3;
    std::vector<WheelPrize> prizes;
    float syringeProgressSpeed = .1f;
};

/// The money in one pile of a cash prize of that amount.
int WheelPileMoney(int amount);

std::shared_ptr<MinigameTables> ReadMinigameTables(const TableFile& table);
void RegisterMinigameTables(engine::Resources& resources, std::shared_ptr<MinigameTables> tables);
/// The registered tables.
const MinigameTables& Minigames();

}  // namespace content
