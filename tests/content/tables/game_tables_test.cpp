// Every table of the game loads, and its rows keep the designers' rules: every room in every per-room table,
// prices above 0, full rows by opened rooms, and the pace of the economy replayed over the prices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/game_app.h"
#include "content/tables/game_tables.h"
#include "content/tables/table_file.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_level_config.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/rooms/model_container.h"
#include "shell/level/levels_preset.h"

namespace {

namespace fs = std::filesystem;

// Both fixtures read tables through here, the real folder and the changed copies alike. Each call
// gets its own LevelsPreset, so loads share no state through it.
content::GameTables Load(const fs::path& folder) {
    return content::ReadGameTables(folder, std::make_shared<LevelsPreset>());
}

class GameTables : public ::testing::Test {
protected:
    // The tables are read once for the whole suite and shared by its tests. T() gives them out as
    // const because a change made by one test would reach the next.
    static void SetUpTestSuite() {
        tables = new content::GameTables(Load(app::GameApp::DefaultAssets() / "tables"));
    }
    static void TearDownTestSuite() { delete tables; }
    static const content::GameTables& T() { return *tables; }
    static std::vector<std::string> Rooms() { return content::RoomNames(*T().world); }
    static inline content::GameTables* tables = nullptr;
};

TEST_F(GameTables, HoldFourLevelsOfThreeRoomsWithDistinctSectors) {
    const GameModel& world = T().world->gameModel;
    ASSERT_EQ(world.LevelsCount(), 4);
    for (const LevelModel* level : world.Levels()) EXPECT_EQ(level->RoomsCount(), 3) << level->identifier;
    EXPECT_EQ(Rooms().front(), "Trauma");
    EXPECT_EQ(Rooms().back(), "Siren");
    // Four levels of three rooms make 12 rooms, and each has 9 bunks: the same 3 lines of 3 that
    // Pace counts with.
    EXPECT_EQ(world.BunksCount(), 12 * 9);
    EXPECT_EQ(world.IdlePointsCount(), 12) << "an idle station in every room";
    EXPECT_EQ(world.VipAssistantsCount(), 12) << "a VIP assistant's stand in every room";
    EXPECT_EQ(world.IdlePoints().front()->idetifier, "IdleStation_Trauma") << "named by its save key";
    std::vector<int> sectors;
    for (const StringInt& row : T().names->sectors) sectors.push_back(row.value);
    // Sorting puts equal sectors next to each other, so adjacent_find reaches the end exactly when
    // no value repeats.
    std::sort(sectors.begin(), sectors.end());
    EXPECT_EQ(std::adjacent_find(sectors.begin(), sectors.end()), sectors.end());
}

TEST_F(GameTables, EveryRoomIsInEveryPerRoomTableWithPricesAboveZero) {
    const CostsConfig& costs = *T().costs;
    const GameLevelConfig& level = *T().level;
    for (const std::string& room : Rooms()) {
        // Adds the room's name to any failure below, which otherwise would not tell which pass of
        // the loop it came from.
        SCOPED_TRACE(room);
        ASSERT_NE(FindRow(costs.patientReward, room), nullptr);
        if (room != "Trauma") {
            ASSERT_NE(FindRow(costs.roomCost, room), nullptr);
        }
        // These tables hold a list of prices for each room. The row must exist before its prices
        // are walked, hence the assertion that stops the test on null.
        for (const auto* table :
             {&costs.roomZonesCostsByLevels, &costs.bunkCost, &costs.assistantsCostsByLevels,
              &costs.assistantsSpeedUpgradesCostsByLevels}) {
            const std::vector<int>* prices = FindRow(*table, room);
            ASSERT_NE(prices, nullptr);
            for (int price : *prices) EXPECT_GT(price, 0);
        }
        // Here a row may be absent and is then passed over, as Trauma's is in roomCost. Only the
        // prices that are found are checked.
        for (const auto* table : {&costs.roomCost, &costs.assistantsTakeMoneyCost, &costs.assistantsStandCost,
                                  &costs.assistantsTakeMoneyReward, &costs.miniGamesReward})
            if (const int* price = FindRow(*table, room)) {
                EXPECT_GT(*price, 0);
            }
        EXPECT_NE(FindRow(level.patientsSpawnCount, room), nullptr);
        EXPECT_NE(FindRow(level.patientsSpawnCooldown, room), nullptr);
        EXPECT_NE(FindRow(level.vipPatientsCanSpawn, room), nullptr);
        EXPECT_NE(FindRow(level.vipPatientsSpawnCooldown, room), nullptr);
    }
    EXPECT_EQ(FindRow(costs.roomCost, "Trauma"), nullptr) << "Trauma is open from the start";
}

TEST_F(GameTables, PatientsComeAsFastAsTheDoctorAndFourAssistantsAtTopSpeedCureThem) {
    constexpr double kDoctorCuresPerMinute = 3, kAssistants = 4;
    const GameLevelConfig& level = *T().level;
    for (const AssitantsSpeedByRoom& staff : level.assistantsSpeedUpgradesByLevels) {
        // The last speed counts as cures a minute for one assistant. With a top speed of 0.5 the
        // room cures 3 + 4 × 0.5 = 5 patients a minute, so a spawn cooldown of 12 seconds, 60 / 12
        // = 5, just passes and a longer one fails.
        const double cures = kDoctorCuresPerMinute + kAssistants * staff.speedByLevels.back();
        EXPECT_GE(60 / *FindRow(level.patientsSpawnCooldown, staff.roomName), cures) << staff.roomName;
    }
}

TEST_F(GameTables, StaffSpeedAndShopPricesCoverTheTopLevel) {
    const CostsConfig& costs = *T().costs;
    // The first speed comes with the staff and has no price, so a room with five speeds needs four
    // prices.
    for (const AssitantsSpeedByRoom& row : T().level->assistantsSpeedUpgradesByLevels)
        EXPECT_EQ(FindRow(costs.assistantsSpeedUpgradesCostsByLevels, row.roomName)->size() + 1,
                  row.speedByLevels.size())
            << row.roomName;
    // Cash upgrades go the other way: the list of prices is one longer than the list of
    // multipliers, because its last price is not paid. Four multipliers need five prices, and the
    // purchases at levels 0 to 3 then give entries 0 to 3.
    EXPECT_EQ(FindRow(costs.playerShopUpgrades, "CashUpgrade")->size(),
              T().level->cashMultipliersByLevels.size() + 1);
}

TEST_F(GameTables, TablesByOpenedRoomsHaveFourteenRows) {
    EXPECT_EQ(T().level->offlineIncomePerRooms.size(), 14u);
    EXPECT_EQ(T().level->dailyQuestsByRoomsCount.size(), 14u);
    EXPECT_EQ(T().costs->vipPatientsAdReward.size(), 14u);
}

TEST_F(GameTables, ACurePaysFromFivePilesInTraumaToTwentyFiveInSiren) {
    const auto& rewards = T().costs->patientReward;
    EXPECT_EQ(*FindRow(rewards, "Trauma"), 5);
    EXPECT_EQ(*FindRow(rewards, "Siren"), 25);
    // Rows are compared in table order. Equal neighbours pass, a drop from one row to the next
    // fails.
    for (size_t i = 1; i < rewards.size(); ++i)
        EXPECT_GE(rewards[i].value, rewards[i - 1].value) << rewards[i].key;
}

TEST_F(GameTables, EachTeleportCostsAtMostTwoThirdsOfTheKeysItsLevelGives) {
    constexpr int kKeysPerRoomBought = 5;
    const GameModel& world = T().world->gameModel;
    // The last level is left out, since there is no further level to teleport to.
    for (int l = 0; l + 1 < world.LevelsCount(); ++l) {
        const LevelModel& level = world.levels[static_cast<size_t>(l)];
        int given = 0;
        for (const RoomModel& room : level.rooms) {
            if (room.identifier != "Trauma") given += kKeysPerRoomBought;
            given += room.LinesCount() - 1;  // a key hides on every line after the first
        }
        // Two thirds is compared in whole numbers to avoid rounding. If the first level's three
        // rooms have three lines each, it gives 2 × 5 keys for the two bought rooms and 3 × 2
        // hidden ones, 16 in all. A price of 10 passes with 30 ≤ 32, and 11 fails with 33.
        EXPECT_LE(T().teleportKeys[static_cast<size_t>(l)] * 3, given * 2) << level.identifier;
        EXPECT_GT(T().teleportKeys[static_cast<size_t>(l)], 0) << level.identifier;
    }
}

/// The player of the cost table's header: cures at a steady pace, buys the cheapest thing within reach and
/// stands in a buy zone until it has taken the price.
class Pace {
public:
    // All values are seconds of play. -1 means that the moment has not come yet.
    struct Result {
        double total = 0, tutorial = -1, secondRoom = -1, longestEarlySaving = 0, standing = 0;
    };

    // The tables are kept by reference and must outlive this object. The first room starts open
    // with one bunk, which the income and the room offers below rely on.
    Pace(const content::GameTables& tables) : _costs(*tables.costs), _level(*tables.level) {
        for (const std::string& name : content::RoomNames(*tables.world)) _rooms.push_back({name});
        _rooms.front().open = true;
        _rooms.front().bunks = 1;
    }

    // Buys greedily until nothing is left: take the best offer, save up for it, stand in its zone
    // if it has one, pay, then apply it. Income is worked out anew on each turn because the last
    // purchase may have raised it.
    Result Play() {
        Result result;
        double time = 0, wallet = 0;
        for (;;) {
            const Offer offer = Cheapest();
            if (!offer.buy) break;
            const double rate = DoctorIncomePerSecond() + StaffIncomePerSecond();
            // The wallet may already cover the price, hence the floor of 0. At the start Trauma
            // earns 5 × 2 / 60 piles a second, so an offer of 5 with an empty wallet takes 30
            // seconds of saving.
            const double saving = std::max(0.0, (offer.price - wallet) / rate);
            // The clock is read before the wait is added, so a wait that begins inside the first
            // half hour counts in full.
            if (time < kHalfHour) result.longestEarlySaving = std::max(result.longestEarlySaving, saving);
            // A zone is paid by standing in it, while only the staff and the idle stations earn.
            const double standing = offer.zone ? StandingSeconds(offer.price, *offer.zone) : 0;
            result.standing += standing;
            time += saving + standing;
            // Saving covers whatever the wallet lacked, so paying does not take it below zero. The
            // doctor's income is left out of the standing time, as he cures nobody meanwhile.
            wallet += saving * rate + standing * StaffIncomePerSecond() - offer.price;
            offer.buy();
            // Looked at after the purchase is applied and its time added. The check for a negative
            // value keeps the first moment from being overwritten on later turns.
            if (result.secondRoom < 0 && _rooms[1].open) result.secondRoom = time;
            if (result.tutorial < 0 && _rooms[0].bunks >= 2 && _rooms[0].desk) result.tutorial = time;
        }
        result.total = time;
        return result;
    }

    static constexpr double kHalfHour = 30 * 60;

private:
    // As many as whole-game's player was measured to cure, walking between stands, bunks and piles.
    static constexpr double kDoctorCuresPerMinute = 3, kDoctorCuresWithOneBunk = 2;
    static constexpr double kAssistantCuresPerMinute = .5;
    // Divides a room's price when offers are ranked, so the player leans towards new rooms. A room
    // at 300 ranks as 100 and beats an offer of 101, but still costs 300.
    static constexpr int kRoomPull = 3;
    static constexpr int kAreas = 2, kBunksPerLine = 3, kAssistants = 4;

    struct Room {
        std::string name;
        bool open = false, desk = false, takeMoney = false;
        // The counters are also indexes: the number already owned points at the next price in its
        // row.
        int bunks = 0, areas = 0, hires = 0, speed = 0, idle = 0;
    };
    /// How fast a kind of buy zone takes money: its highest rate and the seconds it ramps up to it.
    struct ZoneRate {
        float perSecond, rampSeconds;
    };
    struct Offer {
        double price = 0;
        std::function<void()> buy;
        /// Null for what is bought on a screen.
        const ZoneRate* zone = nullptr;
    };

    /// The wait, then the linear ramp, then the highest rate.
    double StandingSeconds(double price, const ZoneRate& zone) const {
        // While the rate climbs evenly, the money taken is the area of a triangle. At 10 a second
        // after a ramp of 2 seconds, the ramp takes 10. A price of 2.5 needs √(2 × 2.5 × 2 / 10) =
        // 1 second of paying, and a price of 30 needs 2 + 20 / 10 = 4. Both formulas give 2
        // seconds at a price of 10, so there is no jump between them.
        const double rampSpend = zone.perSecond * zone.rampSeconds / 2;
        const double paying = price <= rampSpend ? std::sqrt(2 * price * zone.rampSeconds / zone.perSecond)
                                                 : zone.rampSeconds + (price - rampSpend) / zone.perSecond;
        return _level.timeToWaitBeforeSpendMoney + paying;
    }

    int Reward(const Room& room) const {
        return *FindRow(_costs.patientReward, room.name) + CashLevelPiles();
    }
    /// The purchase made at level k gives entry k; before any there are no extra piles.
    int CashLevelPiles() const {
        // The first read of a missing key adds it at level 0. That insertion is why the map is
        // mutable in a const method.
        const int level = _shopLevels["CashUpgrade"];
        return level == 0 ? 0
                          : static_cast<int>(_level.cashMultipliersByLevels[static_cast<size_t>(level - 1)]);
    }

    /// What the doctor earns curing in the newest open room.
    double DoctorIncomePerSecond() const {
        // Rooms open in list order, because Cheapest offers a room only after the one before it.
        // The last open room is therefore the newest, and the first room being open keeps this
        // from staying null.
        const Room* newest = nullptr;
        for (const Room& room : _rooms)
            if (room.open) newest = &room;
        return Reward(*newest) * (newest->bunks >= 2 ? kDoctorCuresPerMinute : kDoctorCuresWithOneBunk) / 60;
    }

    /// What the hired staff and the idle stations earn, also while the doctor stands in a zone.
    double StaffIncomePerSecond() const {
        double perMinute = 0, perSecond = 0;
        for (size_t i = 0; i < _rooms.size(); ++i) {
            const Room& room = _rooms[i];
            if (!room.open) continue;
            // Speeds and idle stations are looked up by position, not by name, so these two tables
            // must list the rooms in the same order as the world does.
            const auto& speeds = _level.assistantsSpeedUpgradesByLevels[i].speedByLevels;
            // Assistants beyond the number of bunks earn nothing. With a reward of 5, three hires,
            // two bunks and speed 1, the room brings 5 × 0.5 × 2 × 1 = 5 piles a minute.
            perMinute += Reward(room) * kAssistantCuresPerMinute * std::min(room.hires, room.bunks) *
                         speeds[static_cast<size_t>(room.speed)];
            if (room.idle > 0)
                perSecond +=
                    _costs.idlePointUpgradeCosts[i].upgradeData[static_cast<size_t>(room.idle - 1)].value;
        }
        return perMinute / 60 + perSecond;
    }

    // Gathers the next purchase of each kind that is open to the player and returns the one with
    // the lowest weighted price. On a tie the one offered first wins, so the order of the blocks
    // matters.
    Offer Cheapest() {
        std::vector<std::pair<double, Offer>> offers;
        auto offer = [&](double price, std::function<void()> buy, const ZoneRate* zone = nullptr,
                         double weight = 1) {
            // The weight changes the rank alone. The offer keeps the full price, which Play
            // charges and uses for the standing time.
            offers.push_back({price / weight, Offer{price, std::move(buy), zone}});
        };
        for (size_t i = 0; i < _rooms.size(); ++i) {
            // The purchases hold references to this room and run after this method returns. That
            // works because _rooms does not change size once the constructor is done.
            Room& room = _rooms[i];
            const std::string& n = room.name;
            if (!room.open) {
                // Index i - 1 exists because the first room is open and never gets here.
                if (_rooms[i - 1].open)
                    offer(
                        *FindRow(_costs.roomCost, n), [&room] { room.open = true; }, &_roomZone, kRoomPull);
                continue;
            }
            // Each bought area adds a line: 3 bunks at first, 6 with one area, 9 with both. The
            // next area is offered when the reachable bunks are all bought.
            const int reachable = kBunksPerLine * (room.areas + 1);
            if (room.bunks < reachable)
                offer(
                    FindRow(_costs.bunkCost, n)->at(static_cast<size_t>(room.bunks)),
                    [&room] { ++room.bunks; }, &_bunkZone);
            else if (room.areas < kAreas)
                offer(
                    FindRow(_costs.roomZonesCostsByLevels, n)->at(static_cast<size_t>(room.areas)),
                    [&room] { ++room.areas; }, &_areaZone);
            // The desk comes before hires, and a hire comes before speed and money taking. The
            // desk is paid at the bunk zone's rates.
            if (!room.desk)
                offer(
                    *FindRow(_costs.assistantsStandCost, n), [&room] { room.desk = true; }, &_bunkZone);
            else if (room.hires < kAssistants)
                offer(FindRow(_costs.assistantsCostsByLevels, n)->at(static_cast<size_t>(room.hires)),
                      [&room] { ++room.hires; });
            const auto& speeds = *FindRow(_costs.assistantsSpeedUpgradesCostsByLevels, n);
            if (room.hires > 0 && room.speed < static_cast<int>(speeds.size()))
                offer(speeds[static_cast<size_t>(room.speed)], [&room] { ++room.speed; });
            // This is a cost alone in the model: taking money does not enter the staff's income.
            if (room.hires > 0 && !room.takeMoney)
                offer(*FindRow(_costs.assistantsTakeMoneyCost, n), [&room] { room.takeMoney = true; });
            const auto& idle = _costs.idlePointUpgradeCosts[i].upgradeData;
            if (room.idle < static_cast<int>(idle.size()))
                offer(idle[static_cast<size_t>(room.idle)].cost, [&room] { ++room.idle; });
        }
        for (const StringListInt& item : _costs.playerShopUpgrades) {
            // The purchase captured below keeps this reference. Adding further keys to a std::map
            // leaves references to its entries valid.
            int& level = _shopLevels[item.key];
            // The top level's price is never paid.
            if (level + 1 < static_cast<int>(item.value.size()))
                offer(item.value[static_cast<size_t>(level)], [&level] { ++level; });
        }
        // An offer without a purchase tells Play that everything is bought.
        if (offers.empty()) return {};
        return std::min_element(offers.begin(), offers.end(),
                                [](const auto& a, const auto& b) { return a.first < b.first; })
            ->second;
    }

    const CostsConfig& _costs;
    const GameLevelConfig& _level;
    // The zone rates are read from _level while the members are initialised, so they must stay
    // declared after it.
    const ZoneRate _bunkZone{_level.bunkMoneyMaxSpendPerSecond, _level.bunkTimeToGetMoneyMaxSpendSpeed};
    const ZoneRate _areaZone{_level.roomsZonesMoneyMaxSpendPerSecond,
                             _level.roomsZonesTimeToGetMoneyMaxSpendSpeed};
    const ZoneRate _roomZone{_level.roomsMoneyMaxSpendPerSecond, _level.roomsTimeToGetMoneyMaxSpendSpeed};
    std::vector<Room> _rooms;
    mutable std::map<std::string, int> _shopLevels;
};

TEST_F(GameTables, ThePaceOfTheEconomyMeetsTheDesignersTargets) {
    const Pace::Result pace = Pace(T()).Play();
    EXPECT_LT(pace.tutorial, 5 * 60) << "the tutorial's purchases";
    // A second room that was never bought would leave -1, which passes the upper limit below. This
    // line rules that out.
    EXPECT_GE(pace.secondRoom, 0);
    EXPECT_LE(pace.secondRoom, 15 * 60) << "the second room";
    EXPECT_LE(pace.longestEarlySaving, 2 * 60) << "saving for one thing in the first half hour";
    EXPECT_GE(pace.total, 3 * 3600) << "everything bought";
    EXPECT_LE(pace.total, 6 * 3600) << "everything bought";
}

/// A copy of the tables with one line changed, read as the game reads them.
class BrokenTables : public ::testing::Test {
protected:
    void Copy() {
        // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array.
        // The path takes its own copy before the array goes away.
        char pattern[] = "/tmp/bedside-tables-XXXXXX";
        folder = mkdtemp(pattern);
        fs::copy(app::GameApp::DefaultAssets() / "tables", folder, fs::copy_options::recursive);
    }
    // Cleans up if a case ends early by an exception. After a normal run the folder is already
    // gone, and remove_all does nothing for a missing one.
    void TearDown() override { fs::remove_all(folder); }
    void Remove() { fs::remove_all(folder); }
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(folder / file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // The first match is the one replaced, so the text must be long enough to find the
        // intended row. If it is not found, the assertion leaves this method with the file
        // unchanged.
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        changedLine =
            1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the new text is on disk
        // before the tables are read.
        std::ofstream(folder / file) << text;
    }
    // An empty result means that the tables loaded. No expected message is found in it, so a
    // change that goes unnoticed fails the test. Exceptions of other types pass through.
    std::string Error() {
        try {
            Load(folder);
        } catch (const content::TableError& e) {
            return e.what();
        }
        return "";
    }
    /// The message with "{line}" standing for the line that was changed.
    std::string Expected(std::string message) const {
        const size_t at = message.find("{line}");
        if (at != std::string::npos) message.replace(at, 6, std::to_string(changedLine));
        return message;
    }
    fs::path folder;
    int changedLine = 0;
};

TEST_F(BrokenTables, StopTheGameNamingTheFileTheLineAndWhatWasExpected) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    // Each message is a part of the full error, so it need not repeat the file or the line. A
    // renamed room is reported by the name that is now missing, "Siren", and dropping the leading
    // 0 leaves the income list one row short.
    const Case cases[] = {
        {"costs.toml", "bunks = [5, 5, 10,", "bunks = [5, 0, 10,",
         "costs.toml:{line}: 'Trauma.bunks' is not valid"},
        {"costs.toml", "[\"Siren\"]\npatientReward = 25", "[\"Siren\"]\npatientRewards = 25",
         "'Siren.patientReward' is missing"},
        {"costs.toml", "areas = [90, 160]", "areas = [90]", "2 prices, each above 0"},
        {"tuning.toml", "[rooms.\"Siren\"]", "[rooms.\"Sirens\"]", "'rooms.Siren.spawnCount' is missing"},
        {"tuning.toml", "incomePerRooms = [0, ", "incomePerRooms = [", "14 rows"},
        {"world.toml", "medicines = [\"Bandage\", \"Tablet\"]", "medicines = [\"Bandage\", \"Tablets\"]",
         "\"Tablets\" is none"},
        {"world.toml", "minigame = \"seams\"", "minigame = \"sewing\"", "\"syringe\" or \"seams\""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one changed line from hiding the error of the next.
        Copy();
        Replace(c.file, c.from, c.to);
        const std::string error = Error();
        EXPECT_NE(error.find(Expected(c.message)), std::string::npos) << c.file << ": " << error;
        Remove();
    }
}

}  // namespace
