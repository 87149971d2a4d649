/*
 * Reads the game's balance from three TOML files into the config objects the game uses, checks it
 * on the way, and registers the result as resources. ReadGameTables runs the readers in a fixed
 * order: the world gives the room names and bunk counts, the tuning is read for those rooms, and
 * the costs are checked against both. A value that breaks a rule goes to TableFile::Fail with its
 * path and what was expected. The readers go on as if Fail doesn't return, so it must stay that
 * way.
 */
#include "content/tables/game_tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/scenes/idle_station.h"
#include "content/tables/table_file.h"
#include "engine/core/enum_names.h"
#include "engine/scene/resources.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_level_config.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/rooms/model_container.h"
#include "hospital/saves/bunk_save_key_filler.h"
#include "shell/level/levels_preset.h"

namespace content {

namespace {

// The upper limit for prices, rewards and other amounts. It is about a twentieth of what a 32-bit
// int holds, which leaves room for adding and multiplying.
constexpr int kPriceMax = 100'000'000;
// These two are the exact lengths the "areas" and "hires" lists must have in the costs; a shorter
// or longer list is refused.
constexpr int kAreasPerRoom = 2;
constexpr int kAssistantsPerRoom = 4;

// Builds a path in the costs file, where a room's table stands at the top level: "Ward" and
// "bunks" give "Ward.bunks". The tuning file keeps its rooms under "rooms." and doesn't use this.
std::string Key(const std::string& room, const char* field) {
    return fmt::format("{}.{}", room, field);
}

/// A list of exactly count prices, each above 0.
std::vector<int> Prices(const TableFile& table, const std::string& path, size_t count) {
    // The lower limit of 1 keeps out free entries; the count is checked separately below.
    std::vector<int> prices = table.Ints(path, 1, kPriceMax);
    if (prices.size() != count) table.Fail(path, fmt::format("{} prices, each above 0", count));
    return prices;
}

// The limits are checked on doubles and the values narrowed afterwards. The length isn't checked
// here, so a caller that needs a minimum must test for it, as the staff speeds and shop upgrades
// do.
std::vector<float> Floats(const TableFile& table, const std::string& path, double min, double max) {
    std::vector<float> out;
    for (double v : table.Numbers(path, min, max)) out.push_back(static_cast<float>(v));
    return out;
}

// The index is the number of opened rooms, so row 0 is for none and the list must have exactly
// kOpenedRoomsRows entries. The caller chooses the minimum; both callers here allow 0.
std::vector<int> Rows(const TableFile& table, const std::string& path, int min) {
    std::vector<int> rows = table.Ints(path, min, kPriceMax);
    if (rows.size() != static_cast<size_t>(kOpenedRoomsRows))
        table.Fail(path, fmt::format("{} rows, one for each count of opened rooms from 0", kOpenedRoomsRows));
    return rows;
}

float Float(const TableFile& table, const std::string& path, double min, double max) {
    return static_cast<float>(table.Number(path, min, max));
}

}  // namespace

// The order of this list matters: ReadGameLevelConfig appends its entries in it, and
// ReadCostsConfig later looks up a room's speed levels by the same index.
std::vector<std::string> RoomNames(const ModelContainer& world) {
    std::vector<std::string> names;
    for (const RoomModel* room : world.gameModel.Rooms()) names.push_back(room->identifier);
    return names;
}

// Fills the world model, the names and the teleport prices in one pass through the levels and
// their rooms. The two sizes are read first, because the lines and bunks of all rooms are built
// from them.
void ReadWorld(const TableFile& table, std::shared_ptr<LevelsPreset> levels, GameTables& into) {
    into.world = std::make_shared<ModelContainer>();
    into.world->levelsPreset = std::move(levels);
    into.names = std::make_shared<GameNamesAndIndexesData>();
    // At least one line and one bunk. The rooms below take front() and back() of their lines and
    // rely on this.
    into.linesPerRoom = table.Int("linesPerRoom", 1, 10);
    into.bunksPerLine = table.Int("bunksPerLine", 1, 10);
    const int count = table.Count("level");
    if (count == 0) table.Fail("level", "at least one [[level]]");
    // Declared outside the loop over levels, so a name can't be used again even in another level.
    // Room names are keys in the other tables and go into the bunks' save keys.
    std::vector<std::string> seen;
    for (int l = 0; l < count; ++l) {
        const std::string key = fmt::format("level[{}]", l);
        LevelModel level;
        level.identifier = table.String(key + ".scene");
        level.sceneIndex = l;
        // One entry for each level, so the index is the level's. The last level has nowhere
        // further to go and gets 0, without its key being read: with three levels, the file's
        // values for the first two are used.
        into.teleportKeys.push_back(l + 1 < count ? table.Int(key + ".teleportKeys", 1, kPriceMax) : 0);
        const int rooms = table.Count(key + ".room");
        for (int r = 0; r < rooms; ++r) {
            const std::string roomKey = fmt::format("{}.room[{}]", key, r);
            RoomModel room;
            room.identifier = table.String(roomKey + ".name");
            if (std::find(seen.begin(), seen.end(), room.identifier) != seen.end())
                table.Fail(roomKey + ".name", "a room name used once in the world");
            seen.push_back(room.identifier);
            for (const std::string& name : table.Strings(roomKey + ".medicines")) {
                // The names in the file must match the enum's. An unknown one stops at Fail, and
                // the dereference below depends on that.
                const auto type = engine::EnumParse<MedicineType>(name);
                if (!type)
                    table.Fail(roomKey + ".medicines", fmt::format("medicine names; \"{}\" is none", name));
                room.medicineTypes.push_back(*type);
            }
            if (room.medicineTypes.empty()) table.Fail(roomKey + ".medicines", "at least one medicine");
            for (int line = 0; line < into.linesPerRoom; ++line) {
                LineModel lineModel;
                lineModel.id = line;
                for (int b = 0; b < into.bunksPerLine; ++b)
                    lineModel.bunks.push_back(
                        {BunkSaveKeyFiller::KeyOf(room.identifier, line * into.bunksPerLine + b), {}});
                room.lines.push_back(std::move(lineModel));
            }
            // The minigame is optional and goes into the room's last line, unlike the idle
            // station, which stands in the first. With a single line both land in the same one.
            if (table.Has(roomKey + ".minigame")) {
                const std::string game = table.String(roomKey + ".minigame");
                if (std::find(kRoomMinigames.begin(), kRoomMinigames.end(), game) == kRoomMinigames.end())
                    table.Fail(roomKey + ".minigame", "\"syringe\" or \"seams\"");
                room.lines.back().minigames.push_back({game, {}});
            }
            // Every room has its idle station and its VIP assistant's stand, in its first area.
            room.lines.front().idlePoints.push_back({IdleStationKey(room.identifier), {}});
            room.lines.front().vipAssistants.push_back({});
            // Has to come before the room is moved into its level on the next line, since it still
            // needs the identifier.
            into.names->sectors.push_back({room.identifier, table.Int(roomKey + ".sector", 0, 1000)});
            level.rooms.push_back(std::move(room));
        }
        into.world->gameModel.levels.push_back(std::move(level));
    }
}

// Reads the tuning into one config: single values first, then the lists by level, the daily
// rewards, the quests, and last the values for each room. Where the lower limit is 0.01 a zero is
// refused; where it is 0, a zero is allowed, as for the hide and show durations.
std::shared_ptr<GameLevelConfig> ReadGameLevelConfig(const TableFile& t,
                                                     const std::vector<std::string>& rooms) {
    auto c = std::make_shared<GameLevelConfig>();
    c->playerSpeedMultiplier = Float(t, "player.speedMultiplier", 0.01, 100);
    c->playerRotationSpeed = Float(t, "player.rotationSpeed", 1, 10000);
    // The upper limit is 1, so this can slow the player down or leave the speed as it is, but not
    // raise it.
    c->playerSlowSpeedMultiplier = Float(t, "player.slowSpeedMultiplier", 0.01, 1);
    c->playerPatientsOffsetOnHands = Float(t, "player.patientsOffsetOnHands", 0, 10);
    c->itemsTakeDuration = Float(t, "items.takeDuration", 0.01, 100);
    c->itemsTakeUIHideShowDuration = Float(t, "items.takeUIHideShowDuration", 0, 10);
    c->itemsMaxCountInStand = t.Int("items.maxCountInStand", 1, 1000);
    c->itemsRestoreItemDuration = Float(t, "items.restoreItemDuration", 0.01, 1000);
    c->patientsTakeDuration = Float(t, "patients.takeDuration", 0.01, 100);
    c->patientsTakeUIHideShowDuration = Float(t, "patients.takeUIHideShowDuration", 0, 10);
    c->patientMaxCountAsBoughtBunks = t.Bool("patients.maxCountAsBoughtBunks");
    c->patientsUseEffectsOnPatients = t.Bool("patients.useEffectsOnPatients");
    c->maxVipDayAssistantsCount = t.Int("staff.maxVipDayAssistantsCount", 0, 100);
    c->cashFreezeRotation = t.Bool("cash.freezeRotation");
    c->cashMagnetPower = Float(t, "cash.magnetPower", 0.01, 1000);
    c->cashMagnetRadius = Float(t, "cash.magnetRadius", 0.01, 100);
    c->cashSpawnerExplosionPower = Float(t, "cash.spawnerExplosionPower", 0, 100000);
    c->cashSpawnerOffset = Float(t, "cash.spawnerOffset", 0, 10);
    c->timeToWaitBeforeSpendMoney = Float(t, "spending.timeToWaitBeforeSpendMoney", 0, 60);
    c->bunkMoneyMaxSpendPerSecond = Float(t, "spending.bunkMoneyMaxSpendPerSecond", 0.01, 1e6);
    c->bunkTimeToGetMoneyMaxSpendSpeed = Float(t, "spending.bunkTimeToGetMoneyMaxSpendSpeed", 0.01, 60);
    c->roomsMoneyMaxSpendPerSecond = Float(t, "spending.roomsMoneyMaxSpendPerSecond", 0.01, 1e6);
    c->roomsTimeToGetMoneyMaxSpendSpeed = Float(t, "spending.roomsTimeToGetMoneyMaxSpendSpeed", 0.01, 60);
    c->roomsZonesMoneyMaxSpendPerSecond = Float(t, "spending.roomsZonesMoneyMaxSpendPerSecond", 0.01, 1e6);
    c->roomsZonesTimeToGetMoneyMaxSpendSpeed =
        Float(t, "spending.roomsZonesTimeToGetMoneyMaxSpendSpeed", 0.01, 60);
    // The lengths of these four lists set how many prices the costs file must give for each
    // upgrade. ReadCostsConfig checks that, so adding a value here calls for one more price there.
    c->magnetForceMultipliersByLevels = Floats(t, "shop.magnetForceMultipliersByLevels", 0.01, 100);
    c->cashMultipliersByLevels = Floats(t, "shop.cashMultipliersByLevels", 0, 1000);
    c->playerSpeedMultipliersByLevels = Floats(t, "shop.playerSpeedMultipliersByLevels", 0.01, 100);
    c->pickingItemsSpeedMultipliersByLevels =
        Floats(t, "shop.pickingItemsSpeedMultipliersByLevels", 0.01, 100);
    c->offlineSecondsToGetIncome = t.Int("offline.secondsToGetIncome", 1, 1'000'000);
    c->offlineIncomeRvMultiplier = Float(t, "offline.rvMultiplier", 1, 100);
    c->offlineIncomeTeleportRvMultiplier = Float(t, "offline.teleportRvMultiplier", 1, 100);
    c->offlineIncomePerRooms = Rows(t, "offline.incomePerRooms", 0);
    // The three switches are written as 0 or 1 in the file, not as true or false.
    c->dailyRewardsEnabled = t.Int("daily.enabled", 0, 1);
    c->dailyRewardsShowNextRewards = t.Int("daily.showNextRewards", 0, 1);
    c->dailyRewardsShowPreviousRewards = t.Int("daily.showPreviousRewards", 0, 1);
    c->dailyRewardsBaseRvMultiplier = t.Int("daily.baseRvMultiplier", 1, 9);
    // Entry 0 stands before day 1 and is never offered.
    const int days = t.Count("daily.days");
    if (days < 1) t.Fail("daily.days", "a [[daily.days]] reward for at least one day");
    // The blank entry lets a day's number be its index: daily.days[0] in the file is day 1 and
    // lands at index 1.
    c->dailyRewardsByDays.push_back({});
    for (int d = 0; d < days; ++d) {
        const std::string key = fmt::format("daily.days[{}]", d);
        const std::string kind = t.String(key + ".kind");
        if (kind != "cash" && kind != "ticket" && kind != "key")
            t.Fail(key + ".kind", "\"cash\", \"ticket\" or \"key\"");
        c->dailyRewardsByDays.push_back({kind, t.Int(key + ".amount", 1, kPriceMax)});
    }
    c->hoursBetweenQuestsReset = Float(t, "daily.hoursBetweenQuestsReset", 0.01, 1000);
    // The count has to match exactly, because the loop below reads a fixed number of rows and a
    // row's index is the number of opened rooms.
    if (t.Count("quests") != kOpenedRoomsRows)
        t.Fail("quests", fmt::format("{} [[quests]] rows, one for each count of opened rooms from 0",
                                     kOpenedRoomsRows));
    for (int q = 0; q < kOpenedRoomsRows; ++q) {
        const std::string key = fmt::format("quests[{}]", q);
        // The values are given by position, so their order must follow the fields of the quest
        // struct. The goals for beds, doctors and rooms may be 0, but patients and the cash reward
        // start at 1.
        c->dailyQuestsByRoomsCount.push_back(
            {t.Int(key + ".healPatients", 1, 10000), t.Int(key + ".unlockBeds", 0, 100),
             t.Int(key + ".hireDoctors", 0, 100), t.Int(key + ".openRooms", 0, 100),
             t.Int(key + ".baseCashReward", 1, kPriceMax)});
    }
    // Every room must have its table here. The entries carry the room's name and are appended in
    // the order of rooms.
    for (const std::string& room : rooms) {
        const std::string key = fmt::format("rooms.{}", room);
        c->patientsSpawnCount.push_back({room, t.Int(key + ".spawnCount", 1, 100)});
        c->patientsSpawnCooldown.push_back({room, Float(t, key + ".spawnCooldown", 0.1, 3600)});
        c->vipPatientsCanSpawn.push_back({room, t.Bool(key + ".vipCanSpawn")});
        c->vipPatientsSpawnCooldown.push_back({room, Float(t, key + ".vipSpawnCooldown", 0.1, 36000)});
        std::vector<float> speeds = Floats(t, key + ".staffSpeedByLevels", 0.01, 100);
        // Two levels make at least one upgrade to sell. ReadCostsConfig takes the size minus one
        // as the number of prices, and on an empty list that unsigned subtraction would wrap
        // round.
        if (speeds.size() < 2) t.Fail(key + ".staffSpeedByLevels", "at least two speed levels");
        c->assistantsSpeedUpgradesByLevels.push_back(
            {room, std::move(speeds), Float(t, key + ".vipSpeed", 0.01, 100)});
    }
    return c;
}

// Needs the config that ReadGameLevelConfig made from the same list of rooms, since the two are
// matched by index. The lengths of the price lists come from that config, from bunksPerRoom and
// from the constants above.
std::shared_ptr<CostsConfig> ReadCostsConfig(const TableFile& t, const std::vector<std::string>& rooms,
                                             int bunksPerRoom, const GameLevelConfig& level) {
    auto c = std::make_shared<CostsConfig>();
    for (size_t r = 0; r < rooms.size(); ++r) {
        const std::string& room = rooms[r];
        c->patientReward.push_back({room, t.Int(Key(room, "patientReward"), 1, kPriceMax)});
        // The first room is open from the start and has no room zone.
        if (r > 0) c->roomCost.push_back({room, t.Int(Key(room, "room"), 1, kPriceMax)});
        c->roomZonesCostsByLevels.push_back({room, Prices(t, Key(room, "areas"), kAreasPerRoom)});
        // One price for every bunk in the room, counted across all its lines, the same way
        // ReadWorld numbers them.
        c->bunkCost.push_back({room, Prices(t, Key(room, "bunks"), static_cast<size_t>(bunksPerRoom))});
        c->assistantsCostsByLevels.push_back({room, Prices(t, Key(room, "hires"), kAssistantsPerRoom)});
        // Every speed level above the first has its price, the top one too.
        const size_t speedLevels = level.assistantsSpeedUpgradesByLevels[r].speedByLevels.size();
        c->assistantsSpeedUpgradesCostsByLevels.push_back(
            {room, Prices(t, Key(room, "speed"), speedLevels - 1)});
        c->assistantsTakeMoneyCost.push_back({room, t.Int(Key(room, "takeMoney"), 1, kPriceMax)});
        c->assistantsTakeMoneyReward.push_back({room, t.Int(Key(room, "takeMoneyReward"), 1, kPriceMax)});
        c->assistantsStandCost.push_back({room, t.Int(Key(room, "desk"), 1, kPriceMax)});
        c->miniGamesReward.push_back({room, t.Int(Key(room, "minigameReward"), 1, kPriceMax)});
        // The upgrade levels are appended to the empty list at the end, and the whole entry is
        // moved into the config after the loop.
        IdlePointData idle{room, t.Int(Key(room, "idleReward"), 1, kPriceMax), "Idle", {}};
        const std::string levels = Key(room, "idle");
        const int count = t.Count(levels);
        if (count == 0) t.Fail(levels, "at least one level as [income per second, capacity, price]");
        for (int l = 0; l < count; ++l) {
            // A level is an array of three numbers, read by position. The first level of "Ward"
            // has its income at "Ward.idle[0][0]", its capacity at "Ward.idle[0][1]" and its price
            // at "Ward.idle[0][2]".
            const std::string row = fmt::format("{}[{}]", levels, l);
            idle.upgradeData.push_back({Float(t, row + "[0]", 0.001, 1e6), t.Int(row + "[1]", 1, kPriceMax),
                                        t.Int(row + "[2]", 1, kPriceMax)});
        }
        c->idlePointUpgradeCosts.push_back(std::move(idle));
    }
    // The order must follow kPlayerUpgrades, because the loop below pairs the two by index. A new
    // upgrade needs an entry in both; with a name too many, the loop would read past the end of
    // this array.
    const std::vector<float>* upgradeLevels[] = {
        &level.magnetForceMultipliersByLevels, &level.cashMultipliersByLevels,
        &level.playerSpeedMultipliersByLevels, &level.pickingItemsSpeedMultipliersByLevels};
    for (size_t i = 0; i < kPlayerUpgrades.size(); ++i) {
        // Each purchase takes the value of the level it was made at, and the top level has its price too,
        // though nobody pays it: one price more than purchases.
        const size_t purchases = upgradeLevels[i]->size();
        // Here t reads the costs, but the faulty list stands in the tuning, so the message names
        // that file itself.
        if (purchases < 1) t.Fail("shop", "upgrade value lists in tuning.toml of at least one purchase");
        c->playerShopUpgrades.push_back(
            {kPlayerUpgrades[i], Prices(t, fmt::format("shop.{}", kPlayerUpgrades[i]), purchases + 1)});
    }
    c->vipPatientsAdReward = Rows(t, "vip.caseReward", 0);
    return c;
}

// All five tables share one key and are told apart by their type, so a second table of the same
// type would need a key of its own. The first four are shared with the caller's GameTables, not
// copied.
void RegisterGameTables(engine::Resources& resources, const GameTables& tables) {
    resources.Register<ModelContainer>(kGameTables, tables.world);
    resources.Register<GameNamesAndIndexesData>(kGameTables, tables.names);
    resources.Register<GameLevelConfig>(kGameTables, tables.level);
    resources.Register<CostsConfig>(kGameTables, tables.costs);
    // The keys are a plain vector in GameTables, so they are copied into a type of their own that
    // can be registered.
    auto prices = std::make_shared<TeleportPrices>();
    prices->keys = tables.teleportKeys;
    resources.Register<TeleportPrices>(kGameTables, prices);
}

// The order can't be changed: the room names come from the world, and the costs need both the bunk
// count from the world and the finished tuning. Nothing is registered here; that is left to
// RegisterGameTables.
GameTables ReadGameTables(const std::filesystem::path& folder, std::shared_ptr<LevelsPreset> levels) {
    GameTables tables;
    ReadWorld(TableFile(folder / "world.toml"), std::move(levels), tables);
    const std::vector<std::string> rooms = RoomNames(*tables.world);
    tables.level = ReadGameLevelConfig(TableFile(folder / "tuning.toml"), rooms);
    tables.costs = ReadCostsConfig(TableFile(folder / "costs.toml"), rooms,
                                   tables.linesPerRoom * tables.bunksPerLine, *tables.level);
    return tables;
}

}  // namespace content
