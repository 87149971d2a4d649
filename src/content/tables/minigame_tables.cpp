/*
 * Reads the prizes and spin of the wheel and the pace of the syringe into one checked object, and
 * shares it through the resources. ReadMinigameTables goes key by key and stops at the first bad
 * entry, because TableFile::Fail throws, so a half-read table never reaches
 * RegisterMinigameTables. Minigames then looks the object up by the same type and the same
 * kGameTables name, which must stay equal on both sides.
 */
#include "content/tables/minigame_tables.h"

#include <fmt/format.h>

#include "content/tables/game_tables.h"
#include "content/tables/table_file.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace content {

namespace {
// Chances such as 0.1 have no exact float form, so a sum meant to be 1 can land slightly above it.
constexpr float kChanceSlack = 1e-4f;
}  // namespace

// The limits are inclusive: 500 still comes in piles of 10, while 501 already counts in piles of
// 20.
int WheelPileMoney(int amount) {
    if (amount <= 100) return 5;
    if (amount <= 500) return 10;
    if (amount <= 3000) return 20;
    return 100;
}

std::shared_ptr<MinigameTables> ReadMinigameTables(const TableFile& t) {
    auto tables = std::make_shared<MinigameTables>();
    tables->minSpinTime = static_cast<float>(t.Number("wheel.minSpinTime", 0.5, 60));
    tables->maxSpinTime = static_cast<float>(t.Number("wheel.maxSpinTime", tables->minSpinTime, 60));
    tables->minTurns = t.Int("wheel.minTurns", 1, 20);
    // At least one turn above minTurns, so the upper limit is 21 to leave a valid value when
    // minTurns is 20.
    tables->maxTurns = t.Int("wheel.maxTurns", tables->minTurns + 1, 21);
    const int count = t.Count("wheel.prize");
    if (count < 2 || count > MinigameTables::kMaxSegments)
        t.Fail("wheel.prize",
               fmt::format("2 to {} [[wheel.prize]], one per segment", MinigameTables::kMaxSegments));
    float chances = 0;
    for (int i = 0; i < count; ++i) {
        const std::string key = fmt::format("wheel.prize[{}]", i);
        WheelPrize prize;
        const std::string kind = t.String(key + ".kind");
        if (kind == "cash") {
            prize.kind = WheelPrizeKind::Cash;
            prize.amount = t.Int(key + ".amount", 5, 1'000'000);
            const int pile = WheelPileMoney(prize.amount);
            // An amount of 505 has piles of 20 and leaves 5 over, so it is refused and 505 / 20 *
            // 20 = 500 is suggested.
            if (prize.amount % pile != 0)
                t.Fail(key + ".amount", fmt::format("a whole number of piles of {}, such as {}", pile,
                                                    prize.amount / pile * pile));
        } else if (kind == "vipDay") {
            prize.kind = WheelPrizeKind::VipDay;
        } else if (kind == "skates") {
            prize.kind = WheelPrizeKind::Skates;
        } else {
            t.Fail(key + ".kind", "\"cash\", \"vipDay\" or \"skates\"");
        }
        prize.chance = static_cast<float>(t.Number(key + ".chance", 0, 1));
        chances += prize.chance;
        tables->prizes.push_back(prize);
    }
    // A sum below 1 passes; just the upper side is checked.
    if (chances > 1 + kChanceSlack) t.Fail("wheel.prize", "chances that add up to 1 at most");
    tables->syringeProgressSpeed = static_cast<float>(t.Number("syringe.progressSpeed", 0.001, 100));
    return tables;
}

void RegisterMinigameTables(engine::Resources& resources, std::shared_ptr<MinigameTables> tables) {
    resources.Register<MinigameTables>(kGameTables, std::move(tables));
}

const MinigameTables& Minigames() {
    // Stands in when no tables are registered: it has the default spin values and an empty prize
    // list, so callers must cope with no prizes.
    static const MinigameTables defaults;
    const auto tables = engine::World::Current().GetResources().Load<MinigameTables>(kGameTables);
    return tables ? *tables : defaults;
}

}  // namespace content
