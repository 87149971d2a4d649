// The room's staff manager: hires and levels kept and replayed, and the VIP assistant's paid time.

#include "hospital/effects/timer_controller.h"
#include "hospital/staff/staff_fixture.h"
#include "hospital/staff/vip_assistant_manager.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

using testing_support::StaffTest;

class StaffManager : public StaffTest {};

// The first pair is what the preferences hold before the room wakes; the other three are what the
// manager should make of it: active assistants, speed level and speed factor.
struct Saved {
    int hires, level;
    int hired, replayedLevel;
    float factor;
};

class SavedStaff : public StaffTest, public ::testing::WithParamInterface<Saved> {};

TEST_P(SavedStaff, ComeBackAsBoughtWithinWhatTheRoomHas) {
    const Saved c = GetParam();
    // Both entries are stored before Open, because the key components read them when the room
    // wakes.
    world->Prefs().SetInt("Staff_Trauma", c.hires);
    world->Prefs().SetInt("StaffSpeed_Trauma", c.level);
    staff->boughtSaveKeys = &Keys("Staff_Trauma");
    staff->speedUpgradeLevelSaveKeys = &Keys("StaffSpeed_Trauma");
    Assistants(2);
    int hiredEvents = 0;
    AssistantsManager::onAssitantHired().Subscribe([&hiredEvents] { ++hiredEvents; });
    Open({});
    Frames(2);
    EXPECT_EQ(Hired(), c.hired);
    EXPECT_EQ(staff->CurrentSpeedLevel(), c.replayedLevel);
    EXPECT_FLOAT_EQ(staff->MovementMultiplier(), c.factor);
    // The config lists three speeds, so levels run from 0 to 2 and level 2 leaves nothing to
    // upgrade.
    EXPECT_EQ(staff->CanUpgradeSpeed(), c.replayedLevel < 2);
    if (c.hired > 0) {
        EXPECT_NEAR(staff->assistants[0]->Movement()->Agent()->speed, kBaseSpeed * c.factor, 1e-4f);
        // The entry must hold the number really hired: a saved 9 in a room of two is brought down
        // to 2 in the preferences as well.
        EXPECT_EQ(world->Prefs().GetInt("Staff_Trauma"), c.hired);
    }
    EXPECT_EQ(hiredEvents, 0) << "a replay is no hire";
}

// The rows cover a plain save, one above both limits and one below zero. Level 1 gives 1.2, so the
// agent runs at 4.2; level 7 is cut to 2 and gives 1.35. Negative values count as 0 hires and
// level 0 with a factor of 1, not the config's first 1.1.
INSTANTIATE_TEST_SUITE_P(Saves, SavedStaff,
                         ::testing::Values(Saved{1, 1, 1, 1, 1.2f}, Saved{9, 7, 2, 2, 1.35f},
                                           Saved{-3, -1, 0, 0, 1.f}));

TEST_F(StaffManager, AHireInPlayIsCountedOnce) {
    staff->boughtSaveKeys = &Keys("Staff_Trauma");
    Assistants(2);
    int hiredEvents = 0;
    AssistantsManager::onAssitantHired().Subscribe([&hiredEvents] { ++hiredEvents; });
    Open({});
    // Waits past the first two seconds of the level, during which a hire would not raise the
    // event.
    Seconds(2.5);
    // Assistants are sold in order: the one on offer has the index equal to the number already
    // hired, so index 1 opens up once index 0 is taken.
    ASSERT_TRUE(staff->IsAssistantAvailableToBuy(0));
    EXPECT_FALSE(staff->IsAssistantAvailableToBuy(1));
    staff->UnlockAssistant();
    EXPECT_EQ(hiredEvents, 1);
    EXPECT_EQ(Hired(), 1);
    EXPECT_EQ(world->Prefs().GetInt("Staff_Trauma"), 1);
    EXPECT_TRUE(staff->IsAssistantAvailableToBuy(1));
}

TEST_F(StaffManager, AHireCountsAsMadeInPlayOnlyTwoSecondsAfterItsLevelStarted) {
    Assistants(2);
    int hiredEvents = 0;
    AssistantsManager::onAssitantHired().Subscribe([&hiredEvents] { ++hiredEvents; });
    // The time passes before Open starts the level, so game time and level time differ by five
    // seconds. A check against game time alone would take the first hire for one made in play.
    Seconds(5);  // the game ran a while before this level began, as after a teleport
    Open({});
    Frames(1);
    ASSERT_GT(LevelController::SceneLoadTime(), 4.9);
    staff->UnlockAssistant();
    EXPECT_EQ(Hired(), 1);
    EXPECT_EQ(hiredEvents, 0) << "five seconds into the game, but within the level's first two";
    // Takes the level's own age beyond two seconds; the second hire is then reported, while the
    // first stays unreported.
    Seconds(2.1);
    staff->UnlockAssistant();
    EXPECT_EQ(Hired(), 2);
    EXPECT_EQ(hiredEvents, 1);
}

class VipAssistant : public StaffTest {
protected:
    // Places the paid assistant on its own stand with a timer, apart from the room's hired staff.
    // Everything is linked before Open wakes the room, including the wish to rest, so the
    // assistant begins by going to rest.
    void SetUp() override {
        StaffTest::SetUp();
        Seats({{-2, 0, 2}});
        engine::Object* standObject = room->CreateChild("VipStand");
        standObject->SetPosition({4, 0, -3});
        standObject->AddComponent<TimerController>();
        stand = &standObject->AddComponent<VipAssistantManager>();
        stand->timeToActivate = 30;
        assistant = &BuildAssistant(*standObject->CreateChild("Vip"), {4, 0, -3});
        assistant->SetWantToBeLazy(true);
        staff->vipAssistants = {assistant};
        staff->vipWaitStand = standObject;
        Stand(MedicineType::Bandage, {0, 0, -4}, 3);
        Stand(MedicineType::Tablet, {2, 0, -4}, 3);
        Open({&Bunk({-2, 0, -2})});
    }
    // Waits up to ten seconds for the rest to begin, since the wish is acted on when the assistant
    // is back at waiting and not at the moment it is set.
    bool Lazy() {
        return Within(10, [this] { return assistant->GetAssistantState() == AssistantState::Lazy; });
    }
    VipAssistantManager* stand = nullptr;
    AssistantController* assistant = nullptr;
};

TEST_F(VipAssistant, RestsUntilPaidAndWorksForThePaidTime) {
    ASSERT_TRUE(Lazy()) << "it starts wanting to rest";
    // At rest the navigation agent is switched off, so paid time has to switch it on again before
    // the assistant can walk.
    EXPECT_FALSE(assistant->Movement()->Agent()->Enabled());

    stand->OnActivateButtonPressed();
    EXPECT_EQ(assistant->GetAssistantState(), AssistantState::Lazy)
        << "no ticket, no advert: nothing changes";

    // One ticket buys one activation: the count goes from 1 to 0, the assistant leaves its rest
    // within the call and the timer starts running.
    GameParametersHub::SetBonusTickets(1);
    stand->OnActivateButtonPressed();
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    EXPECT_EQ(assistant->GetAssistantState(), AssistantState::WaitingForPatients);
    EXPECT_FALSE(stand->Timer()->IsTimerEnds());
    ASSERT_TRUE(
        Within(20, [this] { return assistant->GetAssistantState() == AssistantState::GoingToFreePatient; }));

    // The time runs out mid-errand, and is paid for again before the assistant is back.
    stand->OnTimerEnded();
    EXPECT_TRUE(assistant->WantToBeLazy());
    GameParametersHub::SetBonusTickets(1);
    stand->OnActivateButtonPressed();
    EXPECT_FALSE(assistant->WantToBeLazy()) << "paid time is not lost to the last rest";
    // The wait is long enough for the assistant to finish its errand and return to waiting, the
    // point at which a wish left over from the first timer would send it to rest.
    EXPECT_FALSE(Within(30, [this] { return assistant->GetAssistantState() == AssistantState::Lazy; }));

    stand->OnTimerEnded();
    EXPECT_TRUE(Lazy()) << "it rests at its next return to waiting";
    EXPECT_TRUE(staff->ReservedPatients().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
