// A teleport takes the doctor to another level: the level index is saved, the level swaps, the new level's
// start binds the HUD to the wallet again, and a second later the game hears of the change.

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/physics/character_controller.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/level_switcher.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/save/save_box_loader.h"
#include "support/shell_scene.h"
#include "support/world_fixture.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {

using Torvik::UI::TKGUI;

/// A level with its hub and controller, a player, and a teleport to `target` beside him.
void BuildLevel(engine::Scene& level, int target) {
    // The target is a place in the shell's list of levels, not a scene name. The doctor starts at
    // the origin, clear of the teleport, so a freshly built level does not switch by itself.
    level.CreateRoot("LevelLinkHub")->AddComponent<LevelLinkHub>();
    level.CreateRoot("LevelController")->AddComponent<LevelController>();
    engine::Object* stage = level.CreateRoot("Stage");
    engine::Object* player = stage->CreateChild("Doctor");
    player->SetTag("Player");
    player->AddComponent<engine::CharacterController>();
    engine::Object* teleport = stage->CreateChild("Teleport");
    teleport->SetPosition({5, 0, 0});
    auto& trigger = teleport->AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1, 2, 1};
    // Lifts the box by half its height so that it stands on the floor: y from 0 to 2, and x from
    // 4.5 to 5.5 with the teleport at 5.
    trigger.center = {0, 1, 0};
    teleport->AddComponent<LevelSwitcher>().levelIndex = target;
}

class Teleport : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Each level's teleport leads to the other one: Level_A is 0 and Level_B is 1 in the list
        // given to the shell below.
        world->Scenes().Register("Level_A", [](engine::Scene& level) { BuildLevel(level, 1); });
        world->Scenes().Register("Level_B", [](engine::Scene& level) { BuildLevel(level, 0); });
        world->Scenes().CreateScene("Shell", [this](engine::Scene& shell) {
            hud = &testing_support::BuildTestShell(shell, {"Level_A", "Level_B"});
        });
        // SetUp can run more than once on the same fixture, as in the test of switches that cannot
        // finish, so changes from the previous world are dropped.
        changes.clear();
        GameParametersHub::onLevelChanged().Subscribe([this](int from, int to) {
            changes.push_back({from, to, world->GetTime().time});
        });
    }

    // Looked up anew on each call, since a switch replaces the level and the doctor with it; a
    // reference kept across a switch would dangle. The level must be loaded, as the hub is not
    // checked for null.
    engine::Object& Player() {
        return *LevelLinkHub::i()->GetObject().GetScene()->FindRoot("Stage")->FindChild("Doctor");
    }
    bool LoadingShown() { return TKGUI::i()->Get<LoadingOverlay>().GetObject().ActiveSelf(); }
    // Names Level_A whenever Level_B is not there, even while neither is loaded, so a test that
    // needs Level_A gone has to look for it by name.
    std::string LevelScene() { return world->Scenes().Find("Level_B") ? "Level_B" : "Level_A"; }

    struct Change {
        int from, to;
        double at;
    };
    std::vector<Change> changes;
    InGameScreen* hud = nullptr;
};

TEST_F(Teleport, SavesTheLevelSwitchesOnceAndTheHudShowsTheWalletAgain) {
    Seconds(2);
    ASSERT_EQ(LevelScene(), "Level_A");
    ASSERT_FALSE(LoadingShown()) << "the level's start hid it";
    PlayerMoney::SetMoney(250);
    PlayerKeys::SetKeys(3);
    EXPECT_EQ(hud->_cashText->GetText(), "250");

    // Into the teleport, and in again on the way out of it: one switch.
    Player().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_TRUE(LevelSwitcher::IsSwitching());
    EXPECT_TRUE(LoadingShown());
    // One frame outside makes the next step a second entry while the first switch is still
    // running. Had it counted, there would be more than one change below.
    Player().SetPosition({0, 0, 0});
    Frames(1);
    Player().SetPosition({5, 0, 0});

    double loadedAt = 0;
    // Zero stands for "not yet" and also ends the loop. Up to ten seconds are allowed, and both
    // the new scene and the cleared flag are needed, since either one may come first.
    for (int frame = 0; frame < 600 && loadedAt == 0; ++frame) {
        Frames(1);
        if (LevelScene() == "Level_B" && !LevelSwitcher::IsSwitching()) loadedAt = world->GetTime().time;
    }
    ASSERT_GT(loadedAt, 0) << "the next level loaded";
    EXPECT_EQ(Kelvane::SaveBoxLoader::Load().levelIndex, 1);
    EXPECT_EQ(world->Scenes().Find("Level_A"), nullptr);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(hud->_cashText->GetText(), "250");
    EXPECT_EQ(hud->_keysText->GetText(), "3");
    EXPECT_NEAR(LevelController::SceneLoadTime(), loadedAt, 0.5);

    // Long enough for the notice, which comes one second after the load, and for a wrong second
    // one to show up as well.
    Seconds(1.5);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].from, 0);
    EXPECT_EQ(changes[0].to, 1);
    EXPECT_NEAR(changes[0].at, loadedAt + 1, 0.05);
    // The 250 above could have been filled in just once at the load; only a later change proves
    // that the label follows the wallet.
    PlayerMoney::AddMoney(5);
    EXPECT_EQ(hud->_cashText->GetText(), "255") << "bound to the wallet by the new level";
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Teleport, ASwitchThatCannotFinishNoLongerCountsAsOne) {
    enum class Odd { UnknownScene, TeleportGoneFirst, LoadedCallbackReplaced, NoLevelManager };
    for (Odd odd :
         {Odd::UnknownScene, Odd::TeleportGoneFirst, Odd::LoadedCallbackReplaced, Odd::NoLevelManager}) {
        SCOPED_TRACE(static_cast<int>(odd));
        // The test framework has already run SetUp once, so each round first tears that world
        // down; the last one is left to the framework.
        TearDown();
        SetUp();
        errors.clear();
        LevelManager& manager =
            *TKGUI::i()->GetObject().GetScene()->FindRoot("Game")->GetComponent<LevelManager>();
        // Becomes index 2, after the two real levels, so the index is valid and the failure comes
        // only when the scene is looked up by name.
        manager.levelsPreset->levels.push_back({"Level_Missing"});  // listed, never registered
        Seconds(2);
        engine::Object& teleportObject = *Player().Parent()->FindChild("Teleport");
        auto& teleport = *teleportObject.GetComponent<LevelSwitcher>();
        if (odd == Odd::UnknownScene) teleport.levelIndex = 2;
        if (odd == Odd::NoLevelManager) teleport.levelManager.Reset();

        // Called directly instead of walking him in, so the switch begins here and no frame passes
        // before the teleport can be destroyed below.
        teleport.OnTriggerEnter(*Player().GetComponent<engine::CharacterController>());
        ASSERT_TRUE(LevelSwitcher::IsSwitching());
        if (odd == Odd::TeleportGoneFirst) {
            teleportObject.SetActive(false);
            engine::Destroy(&teleportObject);
        }
        Frames(3);
        // Done a few frames in, once the switch is under way, so this callback takes the place of
        // the one the switch was waiting for.
        if (odd == Odd::LoadedCallbackReplaced) manager.OnLoaded([] {});
        Seconds(3);

        EXPECT_FALSE(LevelSwitcher::IsSwitching());
        if (odd == Odd::LoadedCallbackReplaced) {
            EXPECT_EQ(LevelScene(), "Level_B") << "the switch itself went on";
        }
        if (odd == Odd::TeleportGoneFirst) {
            EXPECT_EQ(LevelScene(), "Level_A") << "nothing switched";
        }
        if (odd == Odd::UnknownScene) {
            // Only the unknown scene is worth an error, and just one, which must name the scene;
            // the other cases end quietly.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("Level_Missing"), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

TEST_F(Teleport, OnlyAPurchaseMoreThanTwoSecondsIntoTheLevelIsMadeInPlay) {
    Frames(1);
    // The shell loads the level over several frames, so this waits for the hub, ten seconds at
    // most, before the load time is read.
    for (int frame = 0; frame < 600 && !LevelLinkHub::i(); ++frame) Frames(1);
    Frames(2);
    const double start = LevelController::SceneLoadTime();
    ASSERT_GT(start, 0);
    EXPECT_TRUE(LevelController::IsZelEngineInjected());
    // Takes off the time already spent in the level: with 0.05 s gone it runs 1.85 s. The check
    // thus falls at 1.9 s, and the next one at about 2.05 s, either side of the limit.
    Seconds(1.9 - (world->GetTime().time - start));
    EXPECT_FALSE(LevelController::IsLivePurchase());
    Seconds(0.15);
    EXPECT_TRUE(LevelController::IsLivePurchase());
}

}  // namespace
