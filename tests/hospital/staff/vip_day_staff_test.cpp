// What a VIP day changes for a room's staff: the hired staff walk faster, and the day brings staff of its own
// who go home when it ends.

#include <gtest/gtest.h>

#include "hospital/staff/staff_fixture.h"
#include "support/vip_day.h"

namespace {

class VipDayStaff : public testing_support::StaffTest {
protected:
    // The staff factor of 1.5 is what turns the slowed walker's 2.94 into 4.41 below; the seconds
    // decide how long the day runs before it ends by itself.
    InGameBonuses& Boosters(float seconds) {
        return testing_support::AddVipDayBoosters(*scene, *hub, seconds, {.staff = 1.5f});
    }
    std::vector<BunkController*> BoughtBunks(int count) {
        std::vector<BunkController*> bunks;
        bunks.reserve(static_cast<size_t>(count));
        // Bunks stand five to a row, 1.5 apart: i = 7 lands at x = -6 + 1.5 * 2 = -3 in the second
        // row, z = -7. From i = 10 on the places repeat the second row, so ten is the most that
        // stand apart.
        for (int i = 0; i < count; ++i)
            bunks.push_back(&Bunk({-6.f + 1.5f * static_cast<float>(i % 5), 0, i < 5 ? -4.f : -7.f}));
        return bunks;
    }
    int OnDuty() const {
        int on = 0;
        // Each entry adds one only if it still exists and its object is active; those who went
        // home stay in the list and add nothing.
        for (const auto& a : staff->vipDayAssistants) on += a && a->GetObject().ActiveSelf();
        return on;
    }
};

TEST_F(VipDayStaff, ACarryingAssistantOfTheSecondSpeedLevelWalksAt441DuringTheDay) {
    Assistants(1);
    InGameBonuses& boosters = Boosters(2);
    Open({});
    Frames(2);
    staff->UnlockAssistant();
    staff->UnlockSpeedLevel();
    AssistantMovement& walker = *staff->assistants[0]->Movement();
    walker.SetIsSlowed(true);
    ASSERT_NEAR(walker.Agent()->speed, 2.94f, 1e-4f);

    boosters.ForceApplyBonus(InGameBonuses::kVipDay);
    EXPECT_NEAR(walker.Agent()->speed, 4.41f, 1e-4f);
    // Ended by hand, so the speed must fall back at once, with no frame run in between.
    boosters.GetBonus(InGameBonuses::kVipDay)->Deactivate();
    EXPECT_NEAR(walker.Agent()->speed, 2.94f, 1e-4f) << "the day is over";
    EXPECT_TRUE(errors.empty());
}

TEST_F(VipDayStaff, TheDayBringsItsOwnStaffUpToTheTunedMostAndTheyGoHomeWhenItEnds) {
    config->maxVipDayAssistantsCount = 4;
    staff->vipAssistantsPrefab = [](engine::Object& root) { BuildAssistant(root, {0, 0, 0}); };
    Assistants(2);
    InGameBonuses& boosters = Boosters(3);
    Open(BoughtBunks(10));
    Frames(2);
    staff->UnlockAssistant();

    // 10 bunks want (int)6 staff; the one hired leaves 5, and the tuning allows 4.
    boosters.ForceApplyBonus(InGameBonuses::kVipDay);
    EXPECT_EQ(staff->vipDayAssistants.size(), 4u);
    EXPECT_EQ(OnDuty(), 4);
    Frames(2);
    for (const auto& a : staff->vipDayAssistants)
        EXPECT_FLOAT_EQ(a->Movement()->SpeedUpgradeMultiplier(), staff->VipAssistantSpeed());

    // Just past the three seconds of the day, so it has run out by itself; the ten after it give
    // the staff time to finish what they were doing.
    Seconds(3.2);
    ASSERT_FALSE(boosters.GetBonus(InGameBonuses::kVipDay)->isActivated);
    Seconds(10);
    EXPECT_EQ(OnDuty(), 0) << "each goes home once back to waiting";

    boosters.ForceApplyBonus(InGameBonuses::kVipDay);
    // Still four entries, not eight: the second day wakes those who went home instead of adding to
    // the list.
    EXPECT_EQ(staff->vipDayAssistants.size(), 4u) << "the next day brings the same staff back";
    EXPECT_EQ(OnDuty(), 4);
    // Being active is not enough: one brought back could still be in the state it went home in, so
    // the state is looked at once a few frames have run.
    Frames(5);
    for (const auto& a : staff->vipDayAssistants) EXPECT_NE(a->GetAssistantState(), AssistantState::Disable);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
