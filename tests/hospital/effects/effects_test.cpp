// The countdown's text and events, and confetti kept out of sight while a level restores its purchases.

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/render/particle_system.h"
#include "hospital/effects/confetti_generator.h"
#include "hospital/effects/timer_controller.h"
#include "support/world_fixture.h"

namespace {

class Effects : public testing_support::WorldTest {};

// The texts follow from the start value: 125 s is 2 * 60 + 5, hence 02:05, and truncating what is
// left one frame later gives 124, hence 02:04.
TEST_F(Effects, ACountdownShowsMinutesAndSecondsChangesOncePerSecondAndEnds) {
    TimerController* timer = nullptr;
    engine::Text* text = nullptr;
    world->Scenes().CreateScene("Level", [&](engine::Scene& s) {
        engine::Object* o = s.CreateRoot("Timer");
        timer = &o->AddComponent<TimerController>();
        text = &o->CreateChild("Text")->AddComponent<engine::Text>();
        timer->timerText = text;
    });
    int ends = 0;
    timer->onTimerEnds.Subscribe([&ends] { ++ends; });
    Frames(1);
    EXPECT_FALSE(text->GetObject().ActiveSelf()) << "never activated, so hidden";
    timer->ActivateTimer(125);
    EXPECT_EQ(text->GetText(), "02:05");
    EXPECT_TRUE(text->GetObject().ActiveSelf());
    std::vector<std::string> shown;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        // Only changes are stored, so a text that flickered back to an earlier value would add an
        // entry and fail the comparison.
        if (shown.empty() || shown.back() != text->GetText()) shown.push_back(text->GetText());
    }
    // The seconds are truncated: the first frame after the start already shows one less.
    EXPECT_EQ(shown, (std::vector<std::string>{"02:04", "02:03", "02:02"}));
    // The two waits bracket the end: they pass only if between 122.4 and 122.6 s are left here,
    // that is, if the 150 frames took about 2.5 s.
    Seconds(122.4);
    EXPECT_EQ(ends, 0);
    Seconds(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(text->GetObject().ActiveSelf());
}

TEST_F(Effects, ConfettiShowsOnlyAfterTheFirstHalfSecond) {
    ConfettiGenerator* confetti = nullptr;
    engine::ParticleSystem* particles = nullptr;
    world->Scenes().CreateScene("Level", [&](engine::Scene& s) {
        engine::Object* o = s.CreateRoot("Confetti");
        confetti = &o->AddComponent<ConfettiGenerator>();
        particles = &o->CreateChild("Burst")->AddComponent<engine::ParticleSystem>();
        // The burst is due at time 0, so its 20 particles can be counted straight after the call,
        // with no frame in between.
        particles->bursts = {{.time = 0, .count = 20}};
        confetti->confetti = particles;
    });
    Seconds(0.3);
    confetti->ActivateOnPosition({1, 0, 2});
    // 0.3 + 0.35 = 0.65 s puts the clock past the half second. A count of 0 here shows that the
    // early request was dropped, not put off.
    Seconds(0.35);
    EXPECT_EQ(particles->ParticleCount(), 0);
    confetti->ActivateOnPosition({1, 0, 2});
    EXPECT_EQ(particles->ParticleCount(), 20);
    // The height differs from the one passed in: y goes in as 0 and comes out as 2, while x and z
    // are kept.
    EXPECT_EQ(particles->GetObject().Position(), glm::vec3(1, 2, 2));
}

}  // namespace
