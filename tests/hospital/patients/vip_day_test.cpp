// What a VIP day changes for a room's patients: the day's own patients, walking faster while it runs, more of
// them at once, and cures that pay no loot.

#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "hospital/patients/drop_items_generator.h"
#include "hospital/patients/ward_fixture.h"
#include "support/vip_day.h"

namespace {

// Stages a ward under the boosters component and compares its patients with a VIP day forced on,
// over or never started. Each test lays out seats and bunks and adds the boosters before it calls
// Spawner, since that call wakes the level's locator and starts the room. The day's template is
// then set on the returned spawner before any frame runs. Tests that compare cases tear the world
// down and set it up again inside their loop, so neither saves nor patients pass from one case to
// the next.
class VipDayWard : public testing_support::WardTest {
protected:
    static constexpr float kBaseSpeed = 3;

    // The patients' factor of 1.5 is what the speed test multiplies the base speed by; the seconds
    // are how long a forced day runs.
    InGameBonuses& Boosters(float seconds) {
        return testing_support::AddVipDayBoosters(*scene, *hub, seconds, {.patients = 1.5f});
    }
    /// A ward patient who throws one coin as loot when cured.
    static void LootingPatient(engine::Object& root) {
        PatientTemplate(root);
        engine::Object* loot = root.CreateChild("Loot");
        auto& generator = loot->AddComponent<DropItemsGenerator>();
        // The same child serves as both points, so the loot starts and bursts from one place.
        generator.spawnPoint = loot;
        generator.explosionPoint = loot;
        // One slot with one drop of probability 1 takes chance out of the cure, and the name given
        // here is what Coins looks for.
        generator.dropSlots = {
            {.drop = {{.dropObject = [](engine::Object& coin) { coin.SetName("Coin"); }, .probability = 1}}}};
    }
    int Coins() const {
        int coins = 0;
        // Loot lands under the level's locator.
        for (int i = 0; i < hub->GetObject().ChildCount(); ++i) {
            const std::string& name = hub->GetObject().Child(i)->Name();
            coins += name == "Coin" || name == "Loot";
        }
        return coins;
    }
    void BoughtBunks(int count) {
        // Six bunks to a row, 1.5 apart from x = 2 to x = 9.5, the first row at z = 4 and the rest
        // at z = 7: number 7 stands at x = 3.5, z = 7. The places repeat from the thirteenth bunk
        // on, so the count should stay within twelve.
        for (int i = 0; i < count; ++i) Bunk({2.f + 1.5f * static_cast<float>(i % 6), 0, i < 6 ? 4.f : 7.f});
    }
};

TEST_F(VipDayWard, APatientFirstSpawnedOnAVipDayWalksAtBaseSpeedAfterTheDayEnds) {
    Seats({{0, 0, 2}, {1, 0, 2}});
    BoughtBunks(2);
    InGameBonuses& boosters = Boosters(2);
    boosters.ForceApplyBonus(InGameBonuses::kVipDay);
    // A pool of one makes the second day reuse the very patient whose speed was raised on the
    // first.
    PatientSpawnManager& spawner = Spawner(1);
    spawner.vipDayPatientPrefab = PatientTemplate;
    ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
    PatientController& patient = *FirstOut(spawner);
    engine::NavAgent& agent = *patient.GetObject().GetComponent<engine::NavAgent>();
    Frames(2);
    EXPECT_FLOAT_EQ(agent.speed, kBaseSpeed * 1.5f) << "the day's patients hurry";

    ASSERT_TRUE(Within(2.5, [&] { return !boosters.GetBonus(InGameBonuses::kVipDay)->isActivated; }));
    EXPECT_FLOAT_EQ(agent.speed, kBaseSpeed) << "the day is over";
    // Disabling the patient gives him back to the pool, so that the next day can send him out
    // again.
    patient.SetState(PatientState::Disabled);
    boosters.ForceApplyBonus(InGameBonuses::kVipDay);
    ASSERT_TRUE(Within(1, [&] { return patient.GetObject().ActiveSelf(); }))
        << "the pool of one sends it again";
    Frames(2);
    // The wanted speed is 3 * 1.5 = 4.5; taking the last day's speed as the base would give 4.5 *
    // 1.5 = 6.75.
    EXPECT_FLOAT_EQ(agent.speed, kBaseSpeed * 1.5f)
        << "the next day hurries from the base speed, not from the last day's";
    EXPECT_TRUE(errors.empty());
}

TEST_F(VipDayWard, BringsUpToTenOfItsOwnPatientsAndNoMoreThanTheBoughtBunks) {
    struct Case {
        int bunks, walking;
    };
    // Twelve bunks leave the day's own limit of ten in force, four bunks cut it to four.
    for (const Case c : {Case{12, 10}, Case{4, 4}}) {
        SCOPED_TRACE(c.bunks);
        TearDown();
        SetUp();
        Seats({{0, 0, 2}});
        BoughtBunks(c.bunks);
        Boosters(60).ForceApplyBonus(InGameBonuses::kVipDay);
        // The ordinary limit of 2 lies below both expected counts, so only the day can explain
        // them. At 0.05 s apiece ten patients need about half a second of the three that follow.
        PatientSpawnManager& spawner = Spawner(2, 0.05f);
        spawner.vipDayPatientPrefab = PatientTemplate;
        Seconds(3);
        EXPECT_EQ(static_cast<int>(spawner.ActivatedPatients().size()), c.walking);
        EXPECT_EQ(spawner.TemporaryAvailableSpawnSlots(), 0);
    }
}

TEST_F(VipDayWard, ACureDuringAVipDayPaysNoLoot) {
    // The ordinary day is the control: its one coin proves that the loot works, so the zero on the
    // VIP day means something.
    for (const bool vipDay : {false, true}) {
        SCOPED_TRACE(vipDay ? "on a VIP day" : "on an ordinary day");
        TearDown();
        SetUp();
        Seats({{0, 0, 2}});
        BoughtBunks(1);
        InGameBonuses& boosters = Boosters(60);
        if (vipDay) boosters.ForceApplyBonus(InGameBonuses::kVipDay);
        // Both templates carry loot, so the result does not depend on which of them the spawner
        // picked.
        PatientSpawnManager& spawner = Spawner(1, 0.1f, LootingPatient);
        spawner.vipDayPatientPrefab = LootingPatient;
        ASSERT_TRUE(Within(1, [&] { return FirstOut(spawner); }));
        PatientController& patient = *FirstOut(spawner);
        for (MedicineType need : patient.ActivatedStatuses()) patient.RemoveStatus(need);
        ASSERT_EQ(patient.State(), PatientState::GoAway);
        EXPECT_EQ(Coins(), vipDay ? 0 : 1);
    }
}

}  // namespace
