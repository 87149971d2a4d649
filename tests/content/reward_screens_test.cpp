// Pictures of the reward windows in both languages and two sizes, with every label fitting its box. Set
// BEDSIDE_SCREEN_SHOTS to a folder to keep them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "progression/quests/quest.h"
#include "progression/widgets/ui_ticket.h"
#include "support/picture.h"
#include "support/screen_looks.h"
#include "support/world_fixture.h"
#include "ui/overlays/daily_quests_overlay.h"
#include "ui/overlays/daily_reward_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/overlays/money_case_overlay.h"
#include "ui/overlays/offline_income_overlay.h"
#include "ui/screens/tkgui.h"

namespace {

using Torvik::UI::TKGUI;

using testing_support::Look;

// Shows the reward windows over the running game's screen for one Look and compares what they
// display with sums worked out from the values fed in. SetUp lays a floor, creates the economy's
// configs and then the interface, so the windows find their figures when they open. The tests fill
// an overlay through its setters, let its animation run, draw and keep the picture, and then read
// texts, active states and positions from its parts. Both the picture and the measured boxes
// depend on the time that has passed, so the waits are part of the checks.
class RewardScreens : public testing_support::WorldTest, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->GetInput().SetScreenSize(glm::vec2(GetParam().size));
        testing_support::LayFloorUnderCamera(*scene);
        auto& configs = scene->CreateRoot("Economy")->AddComponent<GameConfigs>();
        configs.costsConfig = std::make_shared<CostsConfig>();
        // The money case test reads entry 1 of this table, so it expects 100.
        configs.costsConfig->vipPatientsAdReward = {0, 100, 120, 140};
        engine::Localization::SetLanguage(GetParam().language);
        world->Instantiate(
            [](engine::Object& root) {
                root.AddComponent<TKGUI>();
                content::screens::BuildScreens(root);
            },
            nullptr, "Screens");
        Frames();
        Gui().ShowUI<InGameScreen>().SetCash(24580);
    }
    TKGUI& Gui() { return *TKGUI::i(); }
    void Keep(const testing_support::Picture& picture, const std::string& name) {
        testing_support::KeepPicture(picture, name, GetParam());
    }
    void ExpectEveryLabelFits() { testing_support::ExpectEveryLabelFits(Gui().GetObject()); }
    /// The screen's pixel at an element's centre.
    glm::ivec4 ColourAt(const testing_support::Picture& picture, const engine::Object& element) {
        // The layout is refreshed so that the element's corners are current, but the colour comes
        // from the picture as it was last drawn; an element moved since then would be sampled in
        // the wrong place.
        engine::CanvasSystem::Get().UpdateLayout();
        glm::vec2 c[4];
        element.GetComponent<engine::RectTransform>()->ScreenCorners(c);
        // The midpoint of two opposite corners: (100, 200) and (300, 400) give (200, 300).
        const glm::vec2 centre = (c[0] + c[2]) * 0.5f;
        return picture.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }
};

TEST_P(RewardScreens, TheDailyStripShowsTakenDaysTodayInGoldAndOnlyTheNextReward) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    DailyRewardOverlay& daily = Gui().ShowUI<DailyRewardOverlay>();
    const std::pair<const char*, int> days[] = {{"cash", 50},  {"ticket", 1}, {"cash", 100}, {"key", 2},
                                                {"cash", 200}, {"ticket", 2}, {"cash", 500}};
    // Days count from 1 while cards are indexed from 0, so card 3 is day 4, the key.
    for (int d = 0; d < 7; ++d) daily.SpawnCard(days[d].first, days[d].second, 2, d + 1);
    // With card 3 as today's, cards 0 to 2 become taken days, card 4 still shows its reward and
    // cards 5 and 6 are hidden. The cards must have been spawned before this, since the calls work
    // on the strip as it stands.
    daily.SetCurrentCardIndex(3).SetPreviousCardsState(true).SetNextCardsAnonimous(2).SetCurrentReward("key",
                                                                                                       2, 2);
    Seconds(0.6);
    picture.Draw(*world);
    Keep(picture, "daily");
    ExpectEveryLabelFits();

    // The position runs from 0 at the first card to 1 at the last, so index 3 of 0 to 6 gives 3 /
    // 6.
    EXPECT_FLOAT_EQ(daily.ScrollPosition(), 0.5f) << "day 4 of 7: 3 of 6 steps along";
    ASSERT_EQ(daily.Cards().size(), 7u);
    EXPECT_FALSE(daily.Cards()[4]->_anonimousUI->ActiveSelf()) << "the next day shows its reward";
    EXPECT_TRUE(daily.Cards()[4]->_unlockedUI->ActiveSelf());
    EXPECT_TRUE(daily.Cards()[5]->_anonimousUI->ActiveSelf());
    EXPECT_TRUE(daily.Cards()[6]->_anonimousUI->ActiveSelf());
    EXPECT_TRUE(daily.Cards()[0]->_lockedUI->ActiveSelf()) << "a day taken shows its mark";
    EXPECT_FALSE(daily.Cards()[0]->_unlockedUI->ActiveSelf());
    // Reads the pixel at the middle of the selection mark, so this covers what was really painted
    // there and not just which objects are active. A red above 200 is taken as the gold.
    const glm::ivec4 ring = ColourAt(picture, *daily.Cards()[3]->_selection);
    EXPECT_GT(ring.x, 200) << "today's card is on the gold ring";
    // Today's card lies inside the strip's view once scrolled.
    engine::CanvasSystem::Get().UpdateLayout();
    glm::vec2 card[4], view[4];
    daily.Cards()[3]->GetObject().GetComponent<engine::RectTransform>()->ScreenCorners(card);
    daily.stripView->ScreenCorners(view);
    // One pixel of slack on either side absorbs rounding in the layout.
    EXPECT_GE(card[0].x, view[0].x - 1);
    EXPECT_LE(card[2].x, view[2].x + 1);
    EXPECT_EQ(daily._multiplierText->GetText(), "x2");
}

TEST_P(RewardScreens, TheOfflineWindowGrowsAndItsPlainChoiceRisesAfter) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    OfflineIncomeOverlay& offline = Gui().ShowUI<OfflineIncomeOverlay>();
    offline.SetBaseReward(150).SetRVMultiplier(3);
    Seconds(0.5);
    // Sampled half a second in, while the button is still more than 500 units below its place. The
    // wait that follows brings the total to 2.7 seconds, by which time it must rest at exactly 0.
    const float early = offline._noThanksButtonTransform->AnchoredPosition().y;
    Seconds(2.2);
    picture.Draw(*world);
    Keep(picture, "offline");
    ExpectEveryLabelFits();
    EXPECT_LT(early, -500) << "the plain choice waits below at first";
    EXPECT_FLOAT_EQ(offline._noThanksButtonTransform->AnchoredPosition().y, 0);
    // Compared exactly, so the growing animation has to finish on the normal size and not merely
    // near it.
    EXPECT_EQ(offline._window->sizeDelta, offline._windowNormalSize);
    EXPECT_EQ(offline._earnValueText->GetText(), "+150");
    // The advert's offer is the base reward times the multiplier: 150 * 3 = 450.
    EXPECT_EQ(offline._adEarnText->GetText(), "+450");
    EXPECT_EQ(offline._adMultiplierText->GetText(), "x3");
    // Changing the multiplier alone must refresh both texts: 150 * 2.5 = 375. The fraction is kept
    // in x2.5, whereas 3 was written without a decimal.
    offline.SetRVMultiplier(2.5f);
    EXPECT_EQ(offline._adMultiplierText->GetText(), "x2.5");
    EXPECT_EQ(offline._adEarnText->GetText(), "+375");
}

TEST_P(RewardScreens, TheMoneyCaseShowsWhatItHolds) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Gui().ShowUI<MoneyCaseOverlay>();
    Seconds(0.6);
    picture.Draw(*world);
    Keep(picture, "money-case");
    ExpectEveryLabelFits();
    // The expected text joins the caption in the current language to entry 1 of the table from
    // SetUp, so it holds in either language.
    EXPECT_EQ(Gui().Get<MoneyCaseOverlay>()._rewardAdText->GetText(),
              engine::Localization::Translate("moneyCase_earn") + " 100")
        << "no room bought: index 1";
}

TEST_P(RewardScreens, TheQuestsWindowShowsProgressClaimsAndTheCount) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    GameLevelConfig tuning;
    // Two equal rows make index 1, used below, valid. In the results 15 appears as the healing
    // target, 2 as the bunks target and 100 as the cash that a multiplier scales.
    tuning.dailyQuestsByRoomsCount = {{15, 2, 1, 1, 100}, {15, 2, 1, 1, 100}};
    // The rows cover a quest under way, one complete and unclaimed, one claimed and one not begun.
    const std::tuple<QuestType, const char*, RewardType, const char*, float, int, bool> rows[] = {
        {QuestType::HealPatients, "dailyQuests_heal", RewardType::Cash, "🩹", 1.f, 6, false},
        {QuestType::UnlockBunks, "dailyQuests_bunks", RewardType::Cash, "🛏️", 1.5f, 2, false},
        {QuestType::UnlockAssitants, "dailyQuests_staff", RewardType::Cash, "🩺", 2.f, 1, true},
        {QuestType::UnlockRooms, "dailyQuests_rooms", RewardType::Tickets, "🚪", 2.f, 0, false}};
    // This vector owns the quests, while the next one holds plain pointers to them in the same
    // order for the window. The owner has to live as long as the window reads them.
    std::vector<std::unique_ptr<Quest>> quests;
    std::vector<const Quest*> shown;
    for (const auto& [type, caption, reward, icon, multiplier, count, claimed] : rows) {
        auto quest = std::make_unique<Quest>();
        quest->_questType = type;
        quest->_description = caption;
        quest->_saveKey = caption;
        quest->_rewardType = reward;
        quest->_icon = icon;
        quest->_rewardMultiplier = multiplier;
        // The type and multiplier are already set here, so the quest has what it needs to pick its
        // target and reward from the tuning row.
        quest->ConfigureByConfig(tuning, 1);
        quest->SetCurrentValue(count);
        quest->IsClaimed = claimed;
        // The pointer is taken before the move, which leaves the unique_ptr empty; the quest
        // itself stays at the same address.
        shown.push_back(quest.get());
        quests.push_back(std::move(quest));
    }
    DailyQuestsOverlay& window = Gui().ShowUI<DailyQuestsOverlay>();
    // The counter's 2 and 4 are handed over directly and are not derived from the quests in the
    // list.
    window.FillQuests(shown).UpdateQuestsCounter(2, 4);
    Seconds(0.6);
    picture.Draw(*world);
    Keep(picture, "quests");
    ExpectEveryLabelFits();

    ASSERT_EQ(window.Blocks().size(), 4u);
    EXPECT_EQ(window.Blocks()[0]->_progressText->GetText(), "6/15");
    EXPECT_TRUE(window.Blocks()[1]->_claimButton->GetObject().ActiveSelf()) << "2 of 2 bunks";
    EXPECT_FALSE(window.Blocks()[1]->_progressBlock->ActiveSelf());
    // A cash reward scales the row's base: 100 * 1.5 = 150. The tickets in the last row show the
    // bare multiplier instead, x2.
    EXPECT_EQ(window.Blocks()[1]->_rewardText->GetText(), "x150");
    EXPECT_FALSE(window.Blocks()[2]->_claimButton->interactable) << "claimed";
    EXPECT_EQ(window.Blocks()[3]->_rewardText->GetText(), "x2") << "the rooms quest pays its multiplier";
    // Building a std::string makes this a comparison of text.
    const bool zh = std::string(GetParam().language) == "zh";
    EXPECT_EQ(window.Blocks()[1]->_claimButtonText->GetText(), zh ? "领取" : "Claim");
    EXPECT_EQ(window.Blocks()[2]->_claimButtonText->GetText(), zh ? "已领取" : "Claimed");
}

INSTANTIATE_TEST_SUITE_P(Looks, RewardScreens, testing_support::AllLooks(), testing_support::LookName);

}  // namespace
