/*
 * Builds a small shell UI by hand and checks its overlays: the toast, the quest badge and the
 * icons that fly to a counter, whose callbacks pay out rewards. Much of it concerns callbacks,
 * which must run once per icon and once per group even when the app is paused or a callback spawns
 * or lands further icons. The gesture hints are tested in a scene of their own, where their hands
 * are followed through time.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/world_fixture.h"
#include "ui/overlays/flying_items_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/overlays/minigame_overlays.h"
#include "ui/screens/tkgui.h"

using Torvik::UI::TKGUI;
using Torvik::UI::UIEntity;

namespace {

class Overlays : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The screen and the canvas reference share one size, so canvas units and screen pixels
        // agree in the positions given below.
        world->GetInput().SetScreenSize({414, 896});
        world->Scenes().CreateScene("Shell", [this](engine::Scene& s) {
            engine::Object* ui = s.CreateRoot("UI");
            ui->AddComponent<engine::Canvas>().referenceResolution = {414, 896};
            ui->AddComponent<TKGUI>();

            engine::Object* toastObject = ui->CreateChild("Toast");
            toastObject->AddComponent<engine::RectTransform>().Stretch();
            toast = &toastObject->AddComponent<NotifyOverlay>();
            toast->uIEntity = UIEntity::Other;
            engine::Object* window = toastObject->CreateChild("Window");
            window->AddComponent<engine::RectTransform>();
            toast->_window = window;
            toast->_text = &window->AddComponent<engine::Text>();

            engine::Object* hudObject = ui->CreateChild("Hud");
            hudObject->AddComponent<engine::RectTransform>().Stretch();
            hud = &hudObject->AddComponent<InGameScreen>();
            hud->uIEntity = UIEntity::Level;
            engine::Object* badge = hudObject->CreateChild("Badge");
            hud->questsCountContainer = badge;
            hud->questsCount = &badge->AddComponent<engine::Text>();

            engine::Object* flyingObject = ui->CreateChild("Flying");
            flyingObject->AddComponent<engine::RectTransform>().Stretch();
            flying = &flyingObject->AddComponent<FlyingItemsOverlay>();
            flying->uIEntity = UIEntity::Other;
            flying->immunityToHiding = true;
            // A prefab is a function that fills in a new icon object. A bare RectTransform is
            // enough, as the tests look at positions and callbacks and not at pictures.
            flying->itemsPrefabs = {[](engine::Object& icon) { icon.AddComponent<engine::RectTransform>(); }};
            // Straight curves and a constant scale of 1 keep the flight even, so an icon has moved
            // from its start as soon as some time has passed.
            flying->movingAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
            flying->scatteringMovingAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
            flying->scaleAnimationCurve = engine::AnimationCurve::Constant(1);
        });
    }
    NotifyOverlay* toast = nullptr;
    InGameScreen* hud = nullptr;
    FlyingItemsOverlay* flying = nullptr;
};

TEST_F(Overlays, ASecondToastOnlyChangesTheTextAndTheFirstSchedulesTheHide) {
    // The second toast comes at 1.0 s and the check at 1.55 s, just past the 1.5 s counted from
    // the first. If the second had put off the hiding, the toast would still be up until 2.5 s.
    TKGUI::i()->ShowUI<NotifyOverlay>().SetText("first");
    Seconds(1.0);
    TKGUI::i()->ShowUI<NotifyOverlay>().SetText("second");
    EXPECT_EQ(toast->_text->GetText(), "second");
    Seconds(0.55);
    EXPECT_FALSE(toast->GetObject().ActiveSelf()) << "hidden 1.5 s after the first toast began";
}

TEST_F(Overlays, TheQuestBadgeHidesAtZeroOnly) {
    // Zero comes last, after two counts that show the badge, so hiding it is a real change. A
    // negative count is shown like a positive one.
    for (int count : {3, -2, 0}) {
        hud->SetQuestsCount(count);
        EXPECT_EQ(hud->questsCountContainer->ActiveSelf(), count != 0) << count;
        if (count) {
            EXPECT_EQ(hud->questsCount->GetText(), std::to_string(count));
        }
    }
}

TEST_F(Overlays, AGroupCallsBackOnceAfterItsLastIconAndAPauseLandsWhatIsInFlight) {
    int arrived = 0, groups = 0;
    auto each = [&] { ++arrived; };
    auto all = [&] {
        // Checked inside the callback, at the moment it runs: a group that reported before its
        // tenth icon would fail here even if the totals came out right in the end.
        EXPECT_EQ(arrived, 10) << "after the tenth icon";
        ++groups;
    };
    flying->Spawn(FlyingItemSpace::CanvasToCanvas, 0, 10, {50, 50, 0}, {300, 800, 0}, 1.5f, 0.1f, 0.2f, each,
                  all);
    Seconds(1.7);
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(flying->FlyingCount(), 0);

    // A reward in flight when the app goes to the background is paid, not lost.
    int keys = 0;
    // The group callback may be null; the icons then still report one by one.
    flying->Spawn(
        FlyingItemSpace::CanvasToCanvas, 0, 3, {50, 50, 0}, {300, 800, 0}, 1.5f, 0.2f, 0.2f, [&] { ++keys; },
        nullptr);
    Seconds(0.3);
    // Pausing lands the icons within the call itself. The checks follow without a frame, since
    // none can be counted on once the app is in the background.
    world->SetPaused(true);
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(flying->FlyingCount(), 0);
}

TEST_F(Overlays, AnIconWithNoScatterFliesStraightFromItsFirstFrame) {
    flying->Spawn(FlyingItemSpace::CanvasToCanvas, 0, {0, 0, 0}, {400, 0, 0}, 1.0f, 0.f, nullptr);
    // One frame is enough: the icon starts at x = 0, so any pause or scatter before the flight
    // would leave it there. It is the overlay's first child, being the only one.
    Frames(1);
    engine::Object& icon = *flying->GetObject().Child(0);
    EXPECT_GT(icon.GetComponent<engine::RectTransform>()->ScreenPosition().x, 0);
}

TEST_F(Overlays, ARewardThatSpawnsMoreIconsOrLandsThemAllIsSafe) {
    int groups = 0;
    // A lambda can capture a local variable by name but not a member, so the pointer is copied
    // first.
    FlyingItemsOverlay* overlay = flying;
    auto more = [overlay, &groups] {
        for (int i = 0; i < 8; ++i)
            overlay->Spawn(FlyingItemSpace::CanvasToCanvas, 0, 1, {0, 0, 0}, {1, 1, 0}, 0.5f, 0.f, 0.f,
                           nullptr, [&groups] { ++groups; });
    };
    // Three icons spawn 8 single-icon groups each, so 3 * 8 = 24 group calls are due. The new
    // icons are added while the overlay is still handling a landing, and the outer group's
    // callback then lands whatever is flying. A lost callback would bring the count below 24 and a
    // repeated one above it.
    flying->Spawn(FlyingItemSpace::CanvasToCanvas, 0, 3, {0, 0, 0}, {1, 1, 0}, 0.1f, 0.f, 0.f, more,
                  [overlay] { overlay->ForceCompleteAll(true); });
    Seconds(1);
    EXPECT_EQ(groups, 24);
    EXPECT_EQ(flying->FlyingCount(), 0);
}

TEST_F(Overlays, SettingTheAdvertFlagWithNoSchedulerAlive) {
    EXPECT_NO_THROW(GameParametersHub::SetIsWatchingAd(true));
    EXPECT_TRUE(GameParametersHub::IsWatchingAd());
    EXPECT_TRUE(errors.empty());
}

}  // namespace

namespace {

// Each gesture hint shows its own gesture: a tap is quick and lifts at once, a press and hold stays down, a
// drag slides.
TEST_F(Overlays, EachGestureHintMovesItsHandItsOwnWay) {
    engine::Object* hints[3] = {};
    world->Scenes().CreateScene("Hints", [&hints](engine::Scene& s) {
        engine::Object* root = s.CreateRoot("Hints");
        for (engine::Object*& hint : hints) {
            hint = root->CreateChild("Hint");
            // Made inactive before the components are added, so that no gesture begins until its
            // hand is linked. All three then start together, which gives the later waits a common
            // zero.
            hint->SetActive(false);
        }
        hints[0]->AddComponent<UniversalActionTutor>();
        hints[1]->AddComponent<PressAndHoldActionTutor>();
        hints[2]->AddComponent<DragToMoveActionTutor>();
        for (engine::Object* hint : hints) {
            engine::Object* hand = hint->CreateChild("Hand");
            // The lookup by UniversalActionTutor finds the other two tutors as well, because they
            // derive from it.
            hint->GetComponent<UniversalActionTutor>()->hand = hand;
        }
    });
    Frames();
    UniversalActionTutor* tutors[3];
    for (int i = 0; i < 3; ++i) tutors[i] = hints[i]->GetComponent<UniversalActionTutor>();
    EXPECT_EQ(tutors[0]->tutorialType, TutorialType::Tap);
    EXPECT_EQ(tutors[1]->tutorialType, TutorialType::PressAndHold);
    EXPECT_EQ(tutors[2]->tutorialType, TutorialType::DragToMove);
    for (engine::Object* hint : hints) hint->SetActive(true);  // shown: each starts its gesture
    auto hand = [&hints](int i) { return hints[i]->FindDescendant("Hand"); };

    Seconds(.3);  // both on their way down
    EXPECT_LT(hand(0)->LocalScale().x, .95f);
    EXPECT_LT(hand(1)->LocalScale().x, .95f);
    Seconds(.7);  // the tap has lifted again; the press is held down
    EXPECT_NEAR(hand(0)->LocalScale().x, 1, .05);
    // One second after the start, the tap is back at full size while the press stays at 0.8, the
    // scale of a finger held down.
    EXPECT_NEAR(hand(1)->LocalScale().x, .8f, .01);
    EXPECT_EQ(hand(1)->LocalPosition(), glm::vec3(0)) << "a press does not move";
    EXPECT_NE(hand(2)->LocalPosition().x, 0) << "a drag slides";
    EXPECT_EQ(hand(2)->LocalScale().x, 1);

    // Switching the hint off and on must restart the drag. The position is read without a frame in
    // between, so the activation itself has to put the hand back at -150.
    hints[2]->SetActive(false);
    hints[2]->SetActive(true);
    EXPECT_FLOAT_EQ(hand(2)->LocalPosition().x, -150) << "shown again, the drag starts from its side";
}

}  // namespace
