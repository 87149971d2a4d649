// The daily quests over days: counting the hospital's events, the reset a day after the last, the claims and
// the badge, with every count kept through a restart.

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/player/player_inventory.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "progression/calendar/player_static_data.h"
#include "progression/quests/quests_manager.h"
#include "support/progression_fixture.h"
#include "ui/overlays/daily_quests_overlay.h"
#include "ui/overlays/live_overlays.h"

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// Events are raised directly, and the outcome is read from the quest objects, the stored prefs,
// and the HUD badge or window. Days pass by restarting the game at a later clock, so the accessors
// below look their object up at the call and no reference has to outlive a restart.
class DailyQuests : public testing_support::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        StartAt(Utc(2027, 5, 3, 9));
        Seconds(1);
    }
    QuestsManager& Manager() { return *QuestsManager::i(); }
    // Quests are found by place: 0 is the heal quest, 3 the rooms quest. The window's Blocks() are
    // read with the same index, so a reordered list would aim these tests at another quest.
    Quest& Heal() { return *Manager().Quests()[0]; }
    Quest& Rooms() { return *Manager().Quests()[3]; }
    DailyQuestsOverlay& Window() { return Gui().Get<DailyQuestsOverlay>(); }
    void Heals(int count) {
        // No time passes between the raises, so what a test reads straight afterwards was done
        // inside the event handlers.
        for (int i = 0; i < count; ++i) PlayerInventory::onPatientHealed().Raise();
    }
    int Badge() {
        InGameScreen& hud = Gui().Get<InGameScreen>();
        // A hidden container reads as 0, the same as a shown "0". A shown text has to begin with a
        // number, or std::stoi throws.
        return hud.questsCountContainer->ActiveSelf() ? std::stoi(hud.questsCount->GetText()) : 0;
    }
    /// Restarts with the heal quest's target set, as the table's row would give it.
    void RestartWithHealTarget(double after, int target) {
        const double now = Clock().NowUtc();
        game->Quit();
        game.reset();
        StartAt(now + after);
        Seconds(1);
        GameLevelConfig& tuning = *GameConfigs::i()->GetGameConfig();
        // Changing each row makes the target independent of the row that LastOpenedRooms() picks.
        for (DailyQuestsByRoomData& row : tuning.dailyQuestsByRoomsCount) row.healPatients = target;
        // The quest was set up during the start, before the table was changed, so it has to read
        // its row again. The other three quests are not configured again here.
        Heal().ConfigureByConfig(tuning, Manager().LastOpenedRooms());
    }
};

TEST_F(DailyQuests, TheFirstRunStartsTheDayAndEveryQuestAtNothing) {
    EXPECT_TRUE(PlayerStaticData::LoadDateTime(QuestsManager::kLastReset));
    // The fallback of -1 tells a missing key from a stored count. The stored 1 is also the table
    // row that the heal target is compared with below.
    EXPECT_EQ(Prefs().GetInt(QuestsManager::kLastOpenedRooms, -1), 1);
    ASSERT_EQ(Manager().Quests().size(), 4u);
    for (const auto& quest : Manager().Quests()) {
        EXPECT_EQ(quest->CurrentValue(), 0);
        EXPECT_FALSE(quest->IsClaimed);
    }
    EXPECT_EQ(Heal().TargetValue(),
              GameConfigs::i()->GetGameConfig()->dailyQuestsByRoomsCount[1].healPatients);
}

TEST_F(DailyQuests, TheHudsClipboardOpensTheWindowWithOneRowAQuest) {
    engine::Object* button = Gui().GetObject().FindDescendant("QuestsButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick.Raise();
    Seconds(0.5);
    EXPECT_TRUE(Shown<DailyQuestsOverlay>());
    EXPECT_EQ(Window().Blocks().size(), 4u);
    EXPECT_NE(Window()._questsCounterText->GetText().find("0/4"), std::string::npos);
}

TEST_F(DailyQuests, EachCountIsKeptAtOnceAndTheDayResetsOnlyAfterItsHours) {
    Heals(3);
    EXPECT_EQ(Prefs().GetInt("dailyQuest_heal_progress"), 3) << "stored at every count";
    // The reset was stamped just after 09:00, so this start falls near 08:00 on the next date. The
    // count surviving shows that elapsed hours decide, not midnight.
    RestartWithHealTarget(23 * kHour, 15);
    EXPECT_EQ(Heal().CurrentValue(), 3) << "23 hours on: the same day's quests";
    // Two more hours make 25 since the first reset. Had the restart at 23 hours renewed the stamp,
    // only 2 would have passed and the 3 would still stand.
    RestartWithHealTarget(2 * kHour, 15);
    EXPECT_EQ(Heal().CurrentValue(), 0) << "25 hours on: a new day";
    EXPECT_FALSE(Heal().IsClaimed);
}

// A reset stamped by a clock that has since been set back is no reset: the day's counts stay, and the quests
// are a day old a day after the clock went back, not a day after the date it once showed.
TEST_F(DailyQuests, AClockSetBackLosesNoCountAndDelaysNoReset) {
    Heals(3);
    RestartAfter(-kDay);
    Seconds(1);
    EXPECT_EQ(Heal().CurrentValue(), 3) << "set back a day: nothing reset, nothing negative";
    // From 2 May 09:00 this leads to 3 May 10:00, about an hour past the original stamp. A reset
    // here is possible only if the stamp was moved back when the clock was.
    RestartAfter(25 * kHour);
    Seconds(1);
    EXPECT_EQ(Heal().CurrentValue(), 0) << "a new day, once the clock is right";
    EXPECT_FALSE(Heal().IsClaimed);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DailyQuests, TheLastCountRefreshesTheOpenWindowAndTheBadgeAtOnce) {
    RestartWithHealTarget(60, 5);
    Manager().ShowQuestsWindow();
    Seconds(0.5);
    Heals(4);
    EXPECT_EQ(Window().Blocks()[0]->_progressText->GetText(), "0/5")
        << "a count on the way waits for a reopen";
    EXPECT_EQ(Badge(), 0);
    // The fifth heal reaches the target of 5, and the row and badge are read with no time in
    // between: finishing a quest pushes the refresh itself.
    Heals(1);
    EXPECT_TRUE(Window().Blocks()[0]->_claimButton->GetObject().ActiveSelf());
    EXPECT_EQ(Badge(), 1);
    Heals(3);
    EXPECT_EQ(Heal().CurrentValue(), 5) << "a finished quest counts no more";
}

TEST_F(DailyQuests, NinetyNineOfAHundredCanBeClaimedAloneButIsNotCountedAsReady) {
    RestartWithHealTarget(60, 100);
    Heals(99);
    Manager().ShowQuestsWindow();
    Seconds(0.5);
    EXPECT_EQ(Badge(), 0);
    EXPECT_TRUE(Window().Blocks()[0]->_claimButton->GetObject().ActiveSelf());
    Manager().ClaimAll();
    EXPECT_FALSE(Heal().IsClaimed) << "claim-all passes it by";
    const int cash = PlayerMoney::Money();
    // The event carries the quest's index, 0 for heal, and takes the path of a single row's claim,
    // which accepts 99 of 100 where ClaimAll() did not.
    Window().onManuallyClaimed.Raise(0);
    EXPECT_TRUE(Heal().IsClaimed);
    LandIcons();
    EXPECT_EQ(PlayerMoney::Money(), cash + Heal().Reward().value);
}

TEST_F(DailyQuests, ClaimAllPaysEachQuestWhenItsOwnIconsHaveLanded) {
    RestartWithHealTarget(60, 1);
    Heals(1);
    // One purchase finishes the rooms quest, so with the single heal two quests are ready.
    RoomBuyTriggerController::onRoomBought().Raise();
    EXPECT_EQ(Badge(), 2);
    Manager().ShowQuestsWindow();
    Seconds(0.5);
    const int cash = PlayerMoney::Money();
    const int tickets = GameParametersHub::BonusTickets();
    Window().ClaimAllButtonHandler();
    // 17 icons fly: 15 for the heal quest's cash, whatever its amount, and one for each of the 2
    // tickets. The wallet stays unchanged until they land.
    EXPECT_EQ(Gui().Get<FlyingItemsOverlay>().FlyingCount(), 15 + Rooms().Reward().value);
    EXPECT_EQ(Rooms().Reward().value, 2) << "the rooms quest pays its multiplier in tickets";
    EXPECT_EQ(PlayerMoney::Money(), cash);
    Seconds(2);
    EXPECT_EQ(PlayerMoney::Money(), cash + Heal().Reward().value);
    EXPECT_EQ(GameParametersHub::BonusTickets(), tickets + 2);
    EXPECT_EQ(Badge(), 0);
    EXPECT_EQ(Prefs().GetInt("dailyQuest_heal_claimed"), 1);
    EXPECT_FALSE(Window().Blocks()[0]->_claimButton->interactable);

    RestartAfter(60);
    Seconds(1);
    EXPECT_TRUE(Heal().IsClaimed) << "a claim survives a restart";
}

TEST_F(DailyQuests, AStoredRowPastTheTableIsItsLastRow) {
    // The restart a minute later stays within the same quest day, so the stored 99 is read back
    // and has to be clamped before it indexes the table.
    Prefs().SetInt(QuestsManager::kLastOpenedRooms, 99);
    RestartAfter(60);
    Seconds(1);
    const auto& rows = GameConfigs::i()->GetGameConfig()->dailyQuestsByRoomsCount;
    EXPECT_EQ(Manager().LastOpenedRooms(), static_cast<int>(rows.size()) - 1);
    EXPECT_EQ(Heal().TargetValue(), rows.back().healPatients);
    EXPECT_TRUE(errors.empty());
}

TEST(QuestReward, TheRoomsQuestPaysItsMultiplierTruncatedAndTheOthersScaleTheBase) {
    GameLevelConfig tuning;
    // A single row, used without a running game: 2 is the bunk target, 0 the rooms target and 100
    // the base reward.
    tuning.dailyQuestsByRoomsCount = {{15, 2, 1, 0, 100}};
    Quest rooms;
    rooms._questType = QuestType::UnlockRooms;
    rooms._rewardMultiplier = 2.7f;
    rooms.ConfigureByConfig(tuning, 0);
    EXPECT_EQ(rooms.Reward().value, 2);
    EXPECT_EQ(rooms.TargetValue(), 1) << "a target of 0 would leave the progress undefined";
    Quest bunks;
    bunks._questType = QuestType::UnlockBunks;
    bunks._rewardMultiplier = 1.5f;
    // A negative row falls back to row 0, giving a target of 2 and a reward of 1.5 x 100 = 150.
    bunks.ConfigureByConfig(tuning, -3);
    EXPECT_EQ(bunks.Reward().value, 150);
    EXPECT_EQ(bunks.TargetValue(), 2);
    // The product is taken in single precision: 0.29 x 100 is 29 there, and would be 28.99... in double.
    Quest heal;
    heal._questType = QuestType::HealPatients;
    heal._rewardMultiplier = 0.29f;
    heal.ConfigureByConfig(tuning, 0);
    EXPECT_EQ(heal.Reward().value, 29);
}

}  // namespace
