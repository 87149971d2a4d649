// The game from its first scene to play: the saved level loads beside the shell, the lobby follows, and the
// first touch brings the HUD.

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/ui_root.h"
#include "framework/core/zel_engine.h"
#include "framework/core/zel_entity.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "services/remote/remote_config.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "support/shell_scene.h"
#include "support/world_fixture.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {

using Torvik::UI::TKGUI;

// Two small levels and a shell that lists them. Level_A holds one entity and Level_B none, so the
// entity count as well as the scene name tells which level is in.
class StartUp : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->Scenes().Register("Level_A", [](engine::Scene& level) {
            engine::Object* stage = level.CreateRoot("Stage");
            stage->CreateChild("Thing")->AddComponent<Zelmora::Core::ZelEntity>();
        });
        world->Scenes().Register("Level_B", [](engine::Scene& level) { level.CreateRoot("Stage"); });
    }

    // Kept apart from SetUp so that a test can store a levelIndex before the shell exists to read
    // it.
    void Launch() {
        world->Scenes().CreateScene("Shell", [](engine::Scene& shell) {
            testing_support::BuildTestShell(shell, {"Level_A", "Level_B"});
        });
    }

    // A name the GUI does not know counts as not shown; the null check has to come before the
    // object is asked.
    bool Shown(const char* name) {
        return TKGUI::i()->Get(name) && TKGUI::i()->Get(name)->GetObject().ActiveSelf();
    }
};

TEST_F(StartUp, TheScreenSizeWatcherBesideTheBootstrapperIsOfferedForInjection) {
    using Zelmora::Inject::IServiceLocator;
    // Asks for the container anew at each call, so nothing is held from before the shell is built.
    // The cast to a reference throws if the container is no service locator.
    auto locator = [] { return &dynamic_cast<IServiceLocator&>(Zelmora::Inject::ZelInject::Container()); };
    world->Scenes().CreateScene("Template shell", [](engine::Scene& shell) {
        shell.CreateRoot("UI Root")->AddComponent<engine::widgets::UiRoot>();
        testing_support::BuildTestShell(shell, {"Level_A"});
        // Added after BuildTestShell, because the Game root it sits on is found by name and used
        // at once.
        shell.FindRoot("Game")->AddComponent<Kelvane::ResizeScreenHandler>();
    });
    Frames(1);
    auto* watcher = world->Scenes()
                        .Find("Template shell")
                        ->FindRoot("Game")
                        ->GetComponent<Kelvane::ResizeScreenHandler>();
    // Compares addresses: the container must hand out the very component in the scene, not a
    // second one of the same type.
    EXPECT_EQ(locator()->Resolve<Kelvane::ResizeScreenHandler>().get(), watcher);
    EXPECT_EQ(watcher->Height(), 1792);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartUp, LoadsTheSavedLevelThenTheLobbyThenTheHudAtTheFirstTouch) {
    // Index 1 of the list given in Launch is Level_B, so the test cannot pass by loading the first
    // level regardless.
    world->Prefs().SetInt("levelIndex", 1);
    Launch();
    Frames(1);
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_FALSE(Shown("Lobby"));

    // Counts on from the one frame already run. The cap of 120 keeps a load that never ends from
    // hanging the test, and the ASSERT below then stops it.
    int frames = 0;
    while (!Shown("Lobby") && frames < 120) Frames(1), ++frames;
    ASSERT_TRUE(Shown("Lobby"));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_NE(world->Scenes().Find("Level_B"), nullptr) << "the saved level";
    // Held until 90 %, then 0.25 s to settle and 0.25 s before the lobby: about 30 frames.
    EXPECT_GE(frames, 29);
    // The two waits add up to 0.5 s, 30 frames of 1/60 s; the bounds allow one frame fewer and
    // four more.
    EXPECT_LE(frames, 34);

    world->GetInput().SetKey(engine::Key::W, true);  // a pushed stick is a touch too
    Frames(2);
    world->GetInput().SetKey(engine::Key::W, false);
    Frames(1);
    EXPECT_FALSE(Shown("Lobby"));
    EXPECT_TRUE(Shown("Hud"));

    // The HUD is hidden by hand so that a second reaction to a touch would be seen: it would bring
    // the HUD back.
    TKGUI::i()->HideUI<InGameScreen>();
    world->GetInput().SetKey(engine::Key::W, true);
    Frames(2);
    EXPECT_FALSE(Shown("Hud")) << "later touches do nothing here";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartUp, ASavedLevelOutsideTheListStartsLevelZeroAndStoresIt) {
    // The list has two levels, so only 0 and 1 are valid.
    world->Prefs().SetInt("levelIndex", 7);
    Launch();
    Seconds(1);
    EXPECT_NE(world->Scenes().Find("Level_A"), nullptr);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(world->Prefs().GetInt("levelIndex", -1), 0);
    EXPECT_TRUE(Shown("Lobby"));
    EXPECT_EQ(Zelmora::Core::ZelEngine::Entities().size(), 1u) << "the level's entities joined";
}

TEST_F(StartUp, SwitchingLevelsSavesTheIndexFirstAndSwapsTheEntities) {
    Launch();
    Seconds(1);
    LevelManager& levels =
        *TKGUI::i()->GetObject().GetScene()->FindRoot("Game")->GetComponent<LevelManager>();
    // No frame runs between this call and the next two checks, so they see what it does at once:
    // the new index is stored while the old level is still loaded.
    levels.UnloadCurrentAndLoad(1);
    EXPECT_EQ(world->Prefs().GetInt("levelIndex", -1), 1);
    EXPECT_NE(world->Scenes().Find("Level_A"), nullptr) << "the unload begins 0.1 s later";
    bool loaded = false;
    // Registered after the switch was asked for but before any frame has run, so the load it waits
    // for is still to come.
    levels.OnLoaded([&] { loaded = true; });
    Seconds(1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(world->Scenes().Find("Level_A"), nullptr);
    EXPECT_NE(world->Scenes().Find("Level_B"), nullptr);
    // Level_B brings no entity, so an empty list shows that the one from Level_A has left with its
    // scene.
    EXPECT_TRUE(Zelmora::Core::ZelEngine::Entities().empty());

    // Unlike at start-up, where a bad index becomes 0 and is stored, a bad index here leaves the
    // stored 1 alone.
    levels.UnloadCurrentAndLoad(5);
    EXPECT_EQ(world->Prefs().GetInt("levelIndex", -1), 1) << "an index outside the list changes nothing";
}

}  // namespace
