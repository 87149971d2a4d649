// The seams and syringe minigames in the whole game, played with the finger and the stick: won for the room's
// reward once the camera is back, abandoned and played again, and the frame that holds them. Set
// BEDSIDE_SCREEN_SHOTS to a folder to keep pictures of them.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/player/player_movement.h"
#include "progression/boosters/boosters_fixture.h"
#include "progression/minigames/treatment_minigames.h"
#include "progression/widgets/physics_button.h"
#include "ui/overlays/minigame_overlays.h"

namespace {

// Plays in the whole game at the fixture's screen size of 414 by 896. Its helpers find the
// minigames in the loaded level and turn places in the world into finger positions.
class Treatment : public testing_support::BoostersTest {
protected:
    // The fixture asks this in SetUp, before the game starts. Only the variable's presence counts,
    // so even an empty value turns drawing on.
    bool Drawn() const override { return std::getenv("BEDSIDE_SCREEN_SHOTS") != nullptr; }

    template <class T>
    T& Game() {
        // Searches every root of the level's scene, inactive objects included. It returns a
        // reference, so a missing minigame throws, which the test framework reports as a failure.
        engine::Scene& scene = *LevelLinkHub::i()->GetObject().GetScene();
        for (int i = 0; i < scene.RootCount(); ++i)
            if (auto* found = scene.Root(i)->GetComponentInChildren<T>(true)) return *found;
        throw std::runtime_error("no such minigame in the level");
    }
    // Does nothing without the variable; otherwise the name "seams" is written as
    // minigame-seams.png in that folder.
    void Keep(const std::string& name) {
        if (const char* folder = std::getenv("BEDSIDE_SCREEN_SHOTS"))
            game->WritePicture(std::string(folder) + "/minigame-" + name + ".png");
    }
    glm::vec2 OnScreen(glm::vec3 world) {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    engine::Input& Input() { return game->World().GetInput(); }
    // Returns once the intro is over and the game takes input. A failed assertion leaves only this
    // helper, so the calling test goes on after it.
    void Play(Minigame& minigame) {
        minigame.StartGame();
        ASSERT_TRUE(Within(3, [&] { return minigame.CurrentPhase() == Minigame::Phase::Playing; }));
    }
    // Counts the piles under every root whatever they hold, so a test compares the number before
    // and after.
    int Piles() {
        engine::Scene& scene = *LevelLinkHub::i()->GetObject().GetScene();
        int piles = 0;
        for (int i = 0; i < scene.RootCount(); ++i)
            piles += static_cast<int>(scene.Root(i)->GetComponentsInChildren<CashController>(true).size());
        return piles;
    }
    void Abandon() { Torvik::UI::TKGUI::i()->Get<MinigamesOverlay>().Close(); }
    // Both numbers appear in the log as quoted strings: sector 2 and game 2 look for "sector":"2"
    // and "game":"2" in one record.
    int PlaysReported(int sector, int id) {
        return CountLogged({"PlayMiniGame", R"("service":"buffered")",
                            fmt::format(R"("sector":"{}")", sector), fmt::format(R"("game":"{}")", id)});
    }

    // The seams game, with a finger on the wound.
    SeamsMinigame& Seams() { return Game<SeamsMinigame>(); }
    // Worked out at each call, because the place on the screen moves with the camera.
    glm::vec2 Wound() { return OnScreen(Seams().physicsButton->GetObject().Position()); }
    void Hold(double seconds) {
        Input().PointerDown(0, Wound());
        Seconds(seconds);
        Input().PointerUp(0, Wound());
        // Two more frames let the game handle the release before the caller looks at the result.
        Seconds(2.0 / 60);
    }
    void Tap() { Hold(1.0 / 60); }
    // Holding draws the thread in two seconds, so 2.2 leaves a little to spare. The tap has to be
    // a press of its own, because the press that finishes the thread does not pull it tight.
    void WinSeams() {
        ASSERT_TRUE(Within(3, [&] { return Seams().seamCanvasGroup->alpha >= 1; })) << "the seam fades in";
        Hold(2.2);
        ASSERT_FLOAT_EQ(Seams().ThreadProgress(), 1);
        Tap();
    }
};

TEST_F(Treatment, TheSeamIsHeldInThenTappedTightAndPaysItsRoomOnceTheCameraIsBack) {
    Seconds(1);
    // Noted before the game starts, since the intro takes the camera away from the doctor.
    const glm::vec3 camera = engine::Camera::Main()->GetObject().Position();
    const int piles = Piles();
    Play(Seams());
    ASSERT_TRUE(Within(3, [&] { return Seams().seamCanvasGroup->alpha >= 1; }));
    Hold(1);
    EXPECT_NEAR(Seams().ThreadProgress(), .5f, .05f) << "a second of two";
    // A second without the finger: a thread that ran on by itself would be finished by now.
    Seconds(1);
    EXPECT_NEAR(Seams().ThreadProgress(), .5f, .05f) << "letting go pauses the thread";
    // Held for 0.5 and then 0.6 s, which with the first second makes 2.1 s, just past the two that
    // the thread needs. The break in the middle lets the hurt face be seen while the finger is
    // down.
    Input().PointerDown(0, Wound());
    Seconds(.5);
    EXPECT_TRUE(Seams().emotions.hurt->ActiveSelf());
    Keep("seams");
    Seconds(.6);
    Input().PointerUp(0, Wound());
    Seconds(.1);
    EXPECT_FLOAT_EQ(Seams().ThreadProgress(), 1);
    EXPECT_TRUE(Seams().seamAnimator->ActiveSelf()) << "the press that finished the thread pulls nothing";
    Tap();
    // The seam stays visible until its animation has run out, so the wait is tied to its length.
    Seconds(Seams().seamAnimationDuration + .2);
    EXPECT_FALSE(Seams().seamAnimator->ActiveSelf()) << "pulled tight";
    EXPECT_TRUE(Seams().emotions.happy->ActiveSelf());
    Keep("seams-done");
    ASSERT_TRUE(Within(5, [&] { return Seams().CurrentPhase() == Minigame::Phase::Idle; }));
    // Not an exact match, because the camera follows the doctor again and need not stand precisely
    // where it stood.
    EXPECT_LT(glm::distance(engine::Camera::Main()->GetObject().Position(), camera), 1.5f)
        << "the camera is back where it was, following the doctor again";
    EXPECT_TRUE(LevelLinkHub::i()->GetModule<PlayerMovement>()->Enabled());
    Seconds(.1);
    EXPECT_EQ(PlaysReported(2, 2), 1);
    // The reward is a number of piles here, not a sum of money.
    EXPECT_EQ(Piles() - piles, Seams().Reward()) << "the room's reward, in piles";
    EXPECT_TRUE(errors.empty());
}

// Up close a passer-by would fill the picture and the doctor stands at its edge: people between the camera
// and the table, and about it, are not drawn until the game gives the camera back.
TEST_F(Treatment, UpCloseOnlyThePatientOnTheTableIsInThePicture) {
    Seconds(1);
    engine::Object& doctor = LevelLinkHub::i()->GetModule<PlayerMovement>()->GetObject();
    engine::Object& patient = *Seams().GetObject().FindDescendant("Patient");
    engine::Object& passerBy = *LevelLinkHub::i()->GetObject().GetScene()->CreateRoot("PasserBy");
    passerBy.AddComponent<engine::CameraFade>();
    // The body gives the passer-by something to draw; without a renderer the helper below would
    // report 1 whatever happened.
    passerBy.CreateChild("Body")->AddComponent<engine::MeshRenderer>();
    const auto drawn = [](engine::Object& person) {
        // The least visible part decides, so 1 means that the whole person is drawn in full.
        float least = 1;
        for (const engine::MeshRenderer* part : person.GetComponentsInChildren<engine::MeshRenderer>())
            least = std::min(least, part->fade);
        return least;
    };

    // Put at the table's side before the game starts, where the doctor would stand at the edge of
    // the picture.
    doctor.SetPosition(Seams().GetObject().FindChild("StartZone")->Position());
    Play(Seams());
    const engine::Camera& camera = *engine::Camera::Main();
    // Halfway between camera and table, with the height set to zero: (2, 6, 4) and (4, 0, 8) give
    // (3, 0, 6).
    passerBy.SetPosition((camera.GetObject().Position() + Seams().GetObject().Position()) * .5f *
                         glm::vec3(1, 0, 1));
    // Called directly, so the fades answer to the place just set without a frame in which things
    // could move.
    engine::CameraFade::ApplyAll(camera);
    EXPECT_EQ(drawn(passerBy), 0) << "between the camera and the table";
    EXPECT_EQ(drawn(doctor), 0) << "at the table's side";
    // The patient is the control: clearing the view must not hide the one being treated.
    EXPECT_EQ(drawn(patient), 1);
    Keep("seams-clear");

    Abandon();
    ASSERT_TRUE(Within(3, [&] { return Seams().CurrentPhase() == Minigame::Phase::Idle; }));
    engine::CameraFade::ApplyAll(*engine::Camera::Main());
    EXPECT_EQ(drawn(passerBy), 1);
    EXPECT_EQ(drawn(doctor), 1) << "back in play";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Treatment, AnInterruptedSeamsGameCanBePlayedAgainToItsEnd) {
    Seconds(1);
    Play(Seams());
    ASSERT_TRUE(Within(3, [&] { return Seams().seamCanvasGroup->alpha >= 1; }));
    Hold(1);
    Abandon();
    ASSERT_TRUE(Within(3, [&] { return Seams().CurrentPhase() == Minigame::Phase::Idle; }));
    // Time for a report to arrive, so that the 0 below is not merely read too early.
    Seconds(.1);
    EXPECT_EQ(PlaysReported(2, 2), 0) << "an abandoned game pays nothing";

    Play(Seams());
    // The first try left the thread about half drawn, so a start that kept its progress would show
    // here.
    EXPECT_FLOAT_EQ(Seams().ThreadProgress(), 0) << "the thread is drawn from nothing again";
    WinSeams();
    // The limit has to cover both the pulling of the seam and the flight of the camera back.
    ASSERT_TRUE(Within(8, [&] { return Seams().CurrentPhase() == Minigame::Phase::Idle; }));
    Seconds(.1);
    EXPECT_EQ(PlaysReported(2, 2), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Treatment, OnlyATapThatLandsOnTheWoundPullsTheSeam) {
    Seconds(1);
    Play(Seams());
    ASSERT_TRUE(Within(3, [&] { return Seams().seamCanvasGroup->alpha >= 1; }));
    Hold(2.2);
    ASSERT_FLOAT_EQ(Seams().ThreadProgress(), 1);
    // 250 pixels from the wound on a screen 896 high, with the thread finished, so the place of
    // the tap is the only thing wrong with it.
    const glm::vec2 beside = Wound() + glm::vec2(0, 250);
    Input().PointerDown(0, beside);
    Seconds(1.0 / 60);
    Input().PointerUp(0, beside);
    // As long as a real pull takes, so that a tap wrongly accepted would have hidden the seam by
    // now.
    Seconds(Seams().seamAnimationDuration + .2);
    EXPECT_TRUE(Seams().seamAnimator->ActiveSelf()) << "a tap beside the wound pulls nothing";
    Tap();
    Seconds(Seams().seamAnimationDuration + .2);
    EXPECT_FALSE(Seams().seamAnimator->ActiveSelf()) << "pulled tight";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Treatment, AGameCannotStartAgainDuringItsOutro) {
    Seconds(1);
    const glm::vec3 camera = engine::Camera::Main()->GetObject().Position();
    Play(Seams());
    Abandon();
    // Closing the overlay changes the phase at once, before any frame runs.
    ASSERT_EQ(Seams().CurrentPhase(), Minigame::Phase::Outro);
    Seconds(.3);
    // The call has to be ignored: the phase stays as it was, and the outro under way still gives
    // back the control and the camera.
    Seams().StartGame();
    EXPECT_EQ(Seams().CurrentPhase(), Minigame::Phase::Outro);
    ASSERT_TRUE(Within(3, [&] { return Seams().CurrentPhase() == Minigame::Phase::Idle; }));
    EXPECT_TRUE(LevelLinkHub::i()->GetModule<PlayerMovement>()->Enabled()) << "the control is back";
    Seconds(.5);
    EXPECT_LT(glm::distance(engine::Camera::Main()->GetObject().Position(), camera), 1.5f)
        << "and the camera follows the doctor, not a pose taken mid-flight";
    Play(Seams());
    EXPECT_EQ(Seams().CurrentPhase(), Minigame::Phase::Playing) << "idle again, it starts";
}

TEST_F(Treatment, TheSyringeSteeredOntoTheSpotAndHeldThereForTenSecondsWins) {
    Seconds(1);
    SyringeMinigame& syringe = Game<SyringeMinigame>();
    Play(syringe);
    Seconds(.2);
    Keep("syringe");
    SyringeObject& body = *syringe.syringeObject;
    // Drag the stick until the needle points at the spot.
    const glm::vec2 from{207, 300};
    // The stick has a pointer of its own, 1, while the taps on the wound use 0.
    Input().PointerDown(1, from);
    glm::vec2 at = from;
    // The condition also does the steering: it is asked once per frame, and each call drags the
    // finger one step further.
    ASSERT_TRUE(Within(6, [&] {
        const glm::vec3 spot = body.GetObject().Parent()->Position();
        const glm::vec3 needle = body.raycastOrigin->Position();
        const glm::vec2 off = OnScreen(spot) - OnScreen(needle);
        // A fifth of the sideways distance on the screen, at most 4 pixels a frame: 10 pixels off
        // moves the finger by 2, and 50 off by 4 instead of 10. Its y drops by one pixel a frame
        // all the while.
        at += glm::clamp(glm::vec2(off.x, 0) * .2f, -4.f, 4.f) + glm::vec2(0, -1);
        Input().PointerMove(1, at);
        return body.syringeInRightPlace;
    })) << "the needle comes over the spot";
    // The finger is lifted and progress still goes on, so the needle stays in place without being
    // held by the stick.
    Input().PointerUp(1, at);
    Seconds(.1);
    EXPECT_TRUE(syringe.emotions.hurt->ActiveSelf());
    Seconds(5);
    // Ten seconds fill the progress, so a little over five give about one half.
    EXPECT_NEAR(syringe.GameProgress(), .5f, .05f);
    Keep("syringe-in");
    ASSERT_TRUE(Within(6, [&] { return syringe.GameProgress() >= 1; }));
    ASSERT_TRUE(Within(5, [&] { return syringe.CurrentPhase() == Minigame::Phase::Idle; }));
    Seconds(.1);
    EXPECT_EQ(PlaysReported(1, 1), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Treatment, TheSyringeExactlyAtTheCentreHasNoTiltAndLeansLessFartherOut) {
    SyringeMinigame& syringe = Game<SyringeMinigame>();
    engine::Object& root = *syringe.syringeObject->root;
    engine::Object& centre = *syringe.centralPoint;
    struct Case {
        float offset;
        bool tilted;
    };
    // Starts above any possible angle, so that the first tilted case passes the comparison.
    float last = 1e9f;
    // The offsets have to rise, since each tilted case is compared with the one before it.
    for (const Case c : {Case{0, false}, Case{.3f, true}, Case{1.2f, true}}) {
        // The centre is moved and the syringe stays. At offset 0 the two coincide, and there is no
        // direction to lean in; the check for NaN is there for that case.
        centre.SetPosition(root.Position() + glm::vec3(0, -c.offset, 0));
        syringe.CalculateSyringeRotation();
        const glm::quat q = root.LocalRotation();
        ASSERT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z)) << c.offset;
        // The angle of a rotation is twice the arc cosine of w: w = 0.966 gives about 30 degrees.
        // The absolute value is taken because q and -q are the same rotation, and the limit of 1
        // because rounding may lift w just above it, where acos gives NaN.
        const float degrees = glm::degrees(2 * std::acos(std::min(1.f, std::abs(q.w))));
        EXPECT_EQ(degrees > .01f, c.tilted) << c.offset;
        EXPECT_LE(degrees, syringe.maxRotationAngle + .01f);
        // The untilted case is left out, or its angle of 0 would become the bound that no later
        // case could stay under.
        if (c.tilted) {
            EXPECT_LT(degrees, last) << "the lean falls off with the distance";
            last = degrees;
        }
    }
}

TEST_F(Treatment, TheSyringeNeverLeavesItsRectangleHoweverHardItIsPushed) {
    Seconds(1);
    SyringeMinigame& syringe = Game<SyringeMinigame>();
    Play(syringe);
    engine::Object& body = syringe.syringeObject->GetObject();
    const glm::vec3 a = syringe.bottomLeft->LocalPosition(), b = syringe.topRight->LocalPosition();
    // Sorted on each axis, so the bounds hold whichever way round the two markers lie. They are
    // local positions, as is the one of the body compared with them.
    const glm::vec2 low = glm::min(glm::vec2(a), glm::vec2(b)), high = glm::max(glm::vec2(a), glm::vec2(b));
    for (const glm::vec2 push : {glm::vec2(1e5f, 1e5f), glm::vec2(-1e5f, 3e4f), glm::vec2(-1e5f, -1e5f)}) {
        // Moved by direct calls with no frames between. Each push starts from the corner where the
        // last one ended, so the syringe has to cross the rectangle again.
        for (int i = 0; i < 200; ++i) syringe.MoveSyringe(push);
        const glm::vec3 at = body.LocalPosition();
        SCOPED_TRACE(testing::Message() << push.x << ", " << push.y);
        EXPECT_GE(at.x, low.x - 1e-4f);
        EXPECT_LE(at.x, high.x + 1e-4f);
        EXPECT_GE(at.y, low.y - 1e-4f);
        EXPECT_LE(at.y, high.y + 1e-4f);
        // The sign of the push, made huge and clamped, names the corner: (-1e5, 3e4) becomes
        // (-1e9, 1e9) and so the low x with the high y.
        EXPECT_NEAR(glm::length(glm::vec2(at) - glm::clamp(glm::sign(push) * 1e9f, low, high)), 0, .01f)
            << "it comes to the corner it is pushed into";
    }
}

}  // namespace
