// The teleports between the levels: the gate onward is bought with keys on its pad and then takes the doctor
// to the next level once; the second level's gate takes him back for nothing, and he starts outside it.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_app.h"
#include "content/scenes/doctor.h"
#include "content/scenes/levels.h"
#include "content/scenes/teleport.h"
#include "content/scenes/treatment.h"
#include "content/tables/game_tables.h"
#include "engine/canvas/text.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "hospital/config/game_level_config.h"
#include "hospital/rooms/house_link_hub.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/level_switcher.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/save/save_box_loader.h"
#include "support/shell_scene.h"
#include "support/world_fixture.h"

namespace {

// The pad and the gate lie on opposite sides of the doctor's start at the origin, so standing on
// one never touches the other. The tests step him off to {0, 0, -4}, clear of both.
constexpr glm::vec3 kPad{4, 0, 0};
constexpr glm::vec3 kGate{-4, 0, 3};

class Teleports : public testing_support::WorldTest {
protected:
    // The tables and templates go into the world's resources before a scene is made, because the
    // level builders draw on them: BuildFirst loads its level config from what is registered here.
    void SetUp() override {
        WorldTest::SetUp();
        auto levels = std::make_shared<LevelsPreset>();
        content::RegisterGameTables(
            world->GetResources(), content::ReadGameTables(app::GameApp::DefaultAssets() / "tables", levels));
        content::RegisterDoctorTemplates(world->GetResources());
        content::RegisterTreatmentTemplates(world->GetResources());
        // Each level change is noted as it is announced, so a test can check the number and order
        // of switches as well as where the doctor ends up.
        GameParametersHub::onLevelChanged().Subscribe([this](int from, int to) {
            changes.push_back({from, to});
        });
    }

    /// The shell over the level scenes, starting in the level of the given index.
    void StartShell(const std::vector<std::string>& scenes, int startLevel) {
        // The start level is written to the save before the shell scene exists, since the shell
        // takes its first level from there. Loading the box first keeps its other fields as they
        // were.
        Kelvane::SaveBox box = Kelvane::SaveBoxLoader::Load();
        box.levelIndex = startLevel;
        Kelvane::SaveBoxLoader::Write(box);
        world->Scenes().CreateScene(
            "Shell", [&](engine::Scene& shell) { testing_support::BuildTestShell(shell, scenes); });
        // Loading takes a varying number of frames, so this polls for the doctor and gives up
        // after 600. The further second lets the level settle.
        for (int frame = 0; frame < 600 && !Doctor(); ++frame) Frames(1);
        Seconds(1);
    }

    // Looks in the scene that holds the current level hub, and gives null while there is none. Ask
    // again after a switch, because the new level has its own doctor.
    engine::Object* Doctor() {
        LevelLinkHub* hub = LevelLinkHub::i();
        return hub ? hub->GetObject().GetScene()->Find("Doctor") : nullptr;
    }
    // Needs a live level hub; WaitForLevel checks for one before calling this.
    std::string Level() { return LevelLinkHub::i()->GetObject().GetScene()->Name(); }
    /// Waits until the level has swapped and the new one has started.
    bool WaitForLevel(const std::string& name) {
        // The name alone is not enough: the switch must also be over and the new level's doctor
        // present. After 900 frames without all of these the wait fails.
        for (int frame = 0; frame < 900; ++frame) {
            Frames(1);
            if (LevelLinkHub::i() && Level() == name && !LevelSwitcher::IsSwitching() && Doctor())
                return true;
        }
        return false;
    }

    // The defaulted comparison lets EXPECT_EQ compare whole vectors of changes.
    struct Change {
        int from, to;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
};

/// A first level as the lead's hall will hold it: a room hub, the doctor, and the onward pad and gate.
void BuildFirst(engine::Scene& level) {
    auto& hub = level.CreateRoot("LevelLinkHub")->AddComponent<LevelLinkHub>();
    hub.parameters = {engine::World::Current().GetResources().Load<GameLevelConfig>(content::kGameTables)};
    content::AddLevelController(level);
    engine::Object* stage = level.CreateRoot("Stage");
    engine::Object* ground = stage->CreateChild("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height of the doctor,
    // pad and gate.
    ground->SetPosition({0, -.5f, 0});
    ground->AddComponent<engine::BoxCollider>().size = {40, 1, 40};
    content::AddDoctor(*stage, glm::vec3(0), hub);
    content::AddTreatmentModules(*stage, hub);
    engine::Object* room = stage->CreateChild("Trauma");
    auto& roomHub = room->AddComponent<RoomLinkHub>();
    roomHub.roomName = "Trauma";
    // The 0 is the level being left: the objects made are named "To Level 1", and the amount still
    // owed is stored under OnwardTeleportKey(0).
    content::AddOnwardTeleport(*stage, roomHub, 0, kPad, kGate, -90);
    stage->CreateChild("House")->AddComponent<HouseLinkHub>().sectors.emplace_back(&roomHub);
}

// The bare minimum for a level to arrive in. The root must be called "Doctor", or Doctor() finds
// nothing and WaitForLevel times out.
void BuildSecond(engine::Scene& level) {
    level.CreateRoot("LevelLinkHub")->AddComponent<LevelLinkHub>();
    content::AddLevelController(level);
    engine::Object* doctor = level.CreateRoot("Doctor");
    doctor->SetTag("Player");
    doctor->AddComponent<engine::CharacterController>();
}

TEST_F(Teleports, TheGateOnwardIsBoughtWithKeysAndSwitchesTheLevelOnce) {
    world->Scenes().Register("Level_A", BuildFirst);
    world->Scenes().Register("Level_B", BuildSecond);
    StartShell({"Level_A", "Level_B"}, 0);
    // Find also returns inactive objects, which is why the hidden gate can be fetched before it is
    // bought.
    auto* pad = LevelLinkHub::i()->GetObject().GetScene()->Find("TeleportZone To Level 1");
    auto* gate = LevelLinkHub::i()->GetObject().GetScene()->Find("Teleport To Level 1");
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(gate, nullptr);
    auto& zone = *pad->GetComponent<BuyableTriggerZone>();
    EXPECT_EQ(zone.currency, MoneyType::Key);
    EXPECT_EQ(zone.currentCostText->GetText(), "10") << "world.toml's teleportKeys for the first level";
    EXPECT_FALSE(gate->ActiveSelf()) << "hidden until bought";

    // Standing on the pad with too few keys pays what there is; the gate stays hidden.
    PlayerKeys::SetKeys(4);
    // The keys are set before he steps on, and four seconds leave time for the payment to run.
    Doctor()->SetPosition(kPad);
    Seconds(4);
    EXPECT_EQ(PlayerKeys::Keys(), 0);
    EXPECT_FALSE(gate->ActiveSelf());
    Doctor()->SetPosition({0, 0, -4});
    Frames(3);
    // The stored number is what remains to pay: 10 - 4 = 6. The default of -1 tells a key that was
    // never written from a stored 0.
    EXPECT_EQ(world->Prefs().GetInt(content::OnwardTeleportKey(0), -1), 6) << "the rest is kept";

    // Nine keys are fewer than the full price of 10, so this purchase succeeds only if the earlier
    // 4 still count: 9 - 6 = 3 are left.
    PlayerKeys::SetKeys(9);
    Doctor()->SetPosition(kPad);
    Seconds(4);
    EXPECT_EQ(PlayerKeys::Keys(), 3);
    EXPECT_TRUE(gate->ActiveSelf()) << "bought: the gate shows";
    EXPECT_FALSE(pad->ActiveSelf());
    EXPECT_EQ(world->Prefs().GetInt(content::OnwardTeleportKey(0), -1), 0);

    // Into the gate, out and in again: one switch, to the next level.
    Doctor()->SetPosition(kGate);
    Frames(2);
    EXPECT_TRUE(LevelSwitcher::IsSwitching());
    // Leaving and entering again while the switch is under way must not start another.
    Doctor()->SetPosition({0, 0, -4});
    Frames(1);
    Doctor()->SetPosition(kGate);
    ASSERT_TRUE(WaitForLevel("Level_B"));
    // Waits on after the arrival, so that a late second switch would still show up in the changes.
    Seconds(1.5);
    EXPECT_EQ(changes, (std::vector<Change>{{0, 1}}));
    EXPECT_EQ(PlayerKeys::Keys(), 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Teleports, TheSecondHallsGateLeadsBackForNothingAndTheDoctorStartsOutsideIt) {
    // Scene order sets the level index: the bare level is 0, the destination, and the real second
    // level is 1, where the shell starts.
    world->Scenes().Register("Level_A", BuildSecond);
    world->Scenes().Register("Level_1", content::BuildLevel1);
    StartShell({"Level_A", "Level_1"}, 1);
    ASSERT_EQ(Level(), "Level_1");

    engine::Scene& level = *LevelLinkHub::i()->GetObject().GetScene();
    int players = 0;
    std::vector<LevelSwitcher*> switchers;
    // The walk takes in inactive objects too, otherwise the hidden onward gate would be missed and
    // the count would be 1.
    for (int i = 0; i < level.RootCount(); ++i)
        level.Root(i)->ForEachInTree([&](engine::Object& o) {
            if (o.CompareTag("Player") && o.GetComponent<engine::Collider>()) ++players;
            if (auto* s = o.GetComponent<LevelSwitcher>()) switchers.push_back(s);
        });
    EXPECT_EQ(players, 1);
    engine::Object& doctor = *Doctor();
    // The gate back, and the gate onward, which stays hidden until its pad is bought.
    ASSERT_EQ(switchers.size(), 2u);
    // Sorting by destination makes the checks independent of the order in the scene tree: front
    // leads to 0, back to 2.
    std::sort(switchers.begin(), switchers.end(),
              [](LevelSwitcher* a, LevelSwitcher* b) { return a->levelIndex < b->levelIndex; });
    LevelSwitcher& back = *switchers.front();
    EXPECT_EQ(back.levelIndex, 0);
    EXPECT_TRUE(back.GetObject().ActiveInHierarchy()) << "free: it stands from the start";
    EXPECT_EQ(switchers.back()->levelIndex, 2);
    EXPECT_FALSE(switchers.back()->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(back.HasFired()) << "the doctor starts outside it";

    // He walks up to the gate and through it.
    const glm::vec3 gate = back.GetObject().Position();
    // Some keys in hand, so that a charge at the gate would show.
    PlayerKeys::SetKeys(5);
    for (int step = 0; step < 600 && !LevelSwitcher::IsSwitching(); ++step) {
        const glm::vec3 to = gate - doctor.Position();
        // Height is dropped from the direction so he moves level, 0.05 a frame, at most 30 units
        // in 600 steps. Small steps bring him into the gate from outside, as a player would come.
        doctor.SetPosition(doctor.Position() + glm::normalize(glm::vec3(to.x, 0, to.z)) * .05f);
        Frames(1);
    }
    ASSERT_TRUE(WaitForLevel("Level_A"));
    Seconds(1.5);
    EXPECT_EQ(changes, (std::vector<Change>{{1, 0}}));
    EXPECT_EQ(PlayerKeys::Keys(), 5) << "the way back costs nothing";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
