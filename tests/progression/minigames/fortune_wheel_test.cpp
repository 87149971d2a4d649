// The wheel of fortune's parts on their own: the wheel built for the hall (a segment per prize, a curve that
// ends at 1, cash that divides into whole piles), the weighted draw, and the cash piles of a prize.

#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <fstream>

#include "app/game_app.h"
#include "content/scenes/minigame_spots.h"
#include "content/scenes/treatment.h"
#include "content/tables/minigame_tables.h"
#include "content/tables/table_file.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/cash/cash_manager.h"
#include "progression/minigames/fortune_wheel_minigame.h"
#include "shell/level/level_link_hub.h"
#include "support/world_fixture.h"

namespace {

// Builds a bare level in a test world, with just the hub, the cash manager and the wheel, so that
// the parts can be called directly without starting the game.
class WheelParts : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterTreatmentTemplates(world->GetResources());
        content::RegisterMinigameTables(world->GetResources(),
                                        content::ReadMinigameTables(content::TableFile(
                                            app::GameApp::DefaultAssets() / "tables" / "minigames.toml")));
        engine::Object* level = scene->CreateRoot("Level");
        // The level stays inactive until the cash parent, the hub's module list and the wheel are
        // in place, so that nothing runs on a half-wired level.
        level->SetActive(false);
        hub = &level->AddComponent<LevelLinkHub>();
        auto& cash = level->AddComponent<CashManager>();
        // Piles are to hang under the level, the same object that Piles searches through the hub.
        cash.cashParent = level;
        hub->modules.emplace_back(&cash);
        wheel = &content::AddWheelOfFortune(*level, *hub, {0, 0, 0});
        level->SetActive(true);
        Frames(2);
    }
    // Sets the chance and nothing else, which is enough for a draw that is only counted.
    static Prize Chance(float p) {
        auto prize = std::make_shared<BonusWithProbability>();
        prize->probability = p;
        return prize;
    }
    // Counts the piles holding exactly this much money, inactive ones included; piles of another
    // size are passed over.
    int Piles(int money) {
        int piles = 0;
        for (CashController* pile : hub->GetObject().GetComponentsInChildren<CashController>(true))
            piles += pile->moneyCount == money;
        return piles;
    }

    // Plain pointers to components of the level object, set in SetUp.
    LevelLinkHub* hub = nullptr;
    FortuneWheelMinigame* wheel = nullptr;
};

TEST_F(WheelParts, HasASegmentPerPrizeACurveEndingAtOneAndCashInWholePiles) {
    const content::MinigameTables& tables = content::Minigames();
    ASSERT_EQ(wheel->bonuses.size(), tables.prizes.size());
    EXPECT_EQ(wheel->_wheelController->segments.size(), wheel->bonuses.size());
    EXPECT_EQ(wheel->_wheelController->pipki.size(), wheel->bonuses.size());
    EXPECT_FLOAT_EQ(wheel->_wheelController->spinningProgressCurve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(wheel->_wheelController->spinningProgressCurve.Evaluate(0), 0);
    for (const content::WheelPrize& prize : tables.prizes) {
        // Only cash is paid out in piles, so the amounts of other prizes need not divide.
        if (prize.kind != content::WheelPrizeKind::Cash) continue;
        EXPECT_EQ(prize.amount % content::WheelPileMoney(prize.amount), 0) << prize.amount;
    }
    EXPECT_FALSE(wheel->showMinigameUI) << "a spin cannot be closed halfway";
}

TEST_F(WheelParts, ACashPrizeComesInPilesOfItsSize) {
    struct Case {
        int amount, piles, money;
    };
    // 100 and 101 lie on either side of a change of size, from 5 to 10. An amount that does not
    // divide is rounded down: 101 gives 10 piles of 10, and 3001 gives 30 piles of 100.
    for (const Case c : {Case{100, 20, 5}, Case{101, 10, 10}, Case{500, 50, 10}, Case{3001, 30, 100}}) {
        SCOPED_TRACE(c.amount);
        // The piles of earlier cases stay in the level. 101 and 500 both use piles of 10, so the
        // third case starts from 10 piles, finds 60 and has to subtract.
        const int before = Piles(c.money);
        wheel->Bonus_GiveCash(c.amount);
        EXPECT_EQ(Piles(c.money) - before, c.piles);
    }
}

TEST_F(WheelParts, ChancesShortOfOneLeaveTheRestToAnEvenDraw) {
    // The chances add up to 0.9. With a third of the missing 0.1 each, the shares are about 0.533,
    // 0.333 and 0.133, or 16000, 10000 and 4000 of the 30000 draws.
    const std::vector<Prize> prizes = {Chance(.5f), Chance(.3f), Chance(.1f)};
    constexpr int kDraws = 30000;
    const std::vector<int> counts = FortuneWheelController::TestRandom(prizes, kDraws);
    // Each gets its own chance and a third of the 0.1 left over.
    const double extra = .1 / 3;
    // 0.015 is 450 draws, about five standard deviations for the likeliest prize, so chance alone
    // hardly ever fails the test.
    EXPECT_NEAR(counts[0] / double(kDraws), .5 + extra, .015);
    EXPECT_NEAR(counts[1] / double(kDraws), .3 + extra, .015);
    EXPECT_NEAR(counts[2] / double(kDraws), .1 + extra, .015);
}

TEST_F(WheelParts, ATestOfTheTableDrawsEachPrizeAboutAsOftenAsItsChanceAndSpinsNothing) {
    const std::vector<int> counts = wheel->DoTest();
    ASSERT_EQ(counts.size(), wheel->bonuses.size());
    float total = 0;
    for (const Prize& prize : wheel->bonuses) total += prize->probability;
    int draws = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        SCOPED_TRACE(wheel->bonuses[i]->name);
        draws += counts[i];
        // Its own chance and an even share of what the chances leave over.
        const double expected =
            wheel->bonuses[i]->probability + std::max(0.f, 1 - total) / static_cast<double>(counts.size());
        EXPECT_NEAR(counts[i] / double(FortuneWheelMinigame::kTestDraws), expected, .05);
    }
    // Each draw has to land on one of the prizes, so the counts add up to the number of draws.
    EXPECT_EQ(draws, FortuneWheelMinigame::kTestDraws);
    // A test of the table must leave no trace of a spin on the wheel itself.
    EXPECT_FALSE(wheel->HasSpun());
    EXPECT_EQ(wheel->LastBonus(), nullptr);
}

TEST_F(WheelParts, ATableWithCashThatDoesNotMakeWholePilesIsRefused) {
    const auto file = std::filesystem::temp_directory_path() / "bedside-wheel-test.toml";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read. The first amount, 150, makes 15 piles of 10; the second, 1210, is the one
    // to be refused.
    std::ofstream(file) << "[wheel]\nminSpinTime = 7.0\nmaxSpinTime = 10.0\nminTurns = 2\nmaxTurns = 3\n"
                           "[[wheel.prize]]\nkind = \"cash\"\namount = 150\nchance = 0.5\n"
                           "[[wheel.prize]]\nkind = \"cash\"\namount = 1210\nchance = 0.5\n"
                           "[syringe]\nprogressSpeed = 0.1\n";
    try {
        content::ReadMinigameTables(content::TableFile(file));
        // Records the failure without throwing or returning, so the file is still removed below.
        ADD_FAILURE() << "1210 is not a whole number of piles of 20";
    } catch (const std::exception& e) {
        // The message has to name 1200, the nearest lower amount in whole piles (60 of 20). This
        // also tells the refusal apart from any other error in reading the file, or one that
        // merely repeats 1210.
        EXPECT_NE(std::string(e.what()).find("1200"), std::string::npos) << e.what();
    }
    std::filesystem::remove(file);
}

}  // namespace
