#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "template/debriefing/level_triggers.h"
#include "template/health_bars/health_bar_view.h"
#include "template/in_game/level_progress.h"
#include "template/level_flow_fixture.h"

namespace {

/// The runner of a runner level, as far as the obstacles see it.
struct Runner : engine::Behaviour, Kelvane::IRunnerHealth {
    // An obstacle takes 25, so three hits leave 25 and the fourth leaves 0.
    float health = 100;
    float Health() const override { return health; }
    void SetHealth(float aHealth) override { health = aHealth; }
};

class LevelTriggers : public testing_support::LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        // Bodies and zones are made in the loaded level's own scene, not in the scene of the menu.
        level = world->Scenes().Find(LoadedLevel());
        lobby->Show();
        Seconds(0.6);
        Tap({0, 200});  // play
        // Switched on here so that the finish test can see them go away.
        hud->ShowRestartButton(true).ShowProgressBar(true);
        runnerObject = Body("Runner", {0, 0, -10});
        runner = &runnerObject->AddComponent<Runner>();
    }
    engine::Object* Body(const char* name, glm::vec3 at) {
        engine::Object* object = level->CreateRoot(name);
        object->SetPosition(at);
        auto& capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.6f;
        // The centre is at half the height, so the capsule stands on the object's position instead
        // of being sunk into the ground.
        capsule.center = {0, 0.8f, 0};
        return object;
    }
    template <class T>
    void Place(glm::vec3 at) {
        engine::Object* zone = level->CreateRoot("Zone");
        zone->SetPosition(at);
        auto& box = zone->AddComponent<engine::BoxCollider>();
        // A zone at z = 5 reaches from 4.5 to 5.5 and is 2 wide, so a body waiting at x = 4 does
        // not touch it.
        box.size = {2, 2, 1};
        box.center = {0, 1, 0};
        box.isTrigger = true;
        zone->AddComponent<T>();
    }
    /// Through the zone and out again, and back.
    void RunThrough(engine::Object& body, glm::vec3 zone) {
        // For a zone at z = 5 the body stands at 2, 5 and 8, two frames each, so physics sees it
        // outside, inside and outside again. One call therefore makes one entry.
        body.SetPosition(zone - glm::vec3(0, 0, 3));
        Frames(2);
        body.SetPosition(zone);
        Frames(2);
        body.SetPosition(zone + glm::vec3(0, 0, 3));
        Frames(2);
    }

    engine::Scene* level = nullptr;
    engine::Object* runnerObject = nullptr;
    Runner* runner = nullptr;
};

TEST_F(LevelTriggers, TheFinishStopsThePlayAndShowsTheClimbThenTheLevelComplete) {
    Place<Kelvane::LevelCompleteTrigger>({0, 0, 5});
    RunThrough(*runnerObject, {0, 0, 5});
    EXPECT_FALSE(stick->View()->IsEnabled());
    // Right after the finish only the stick is off; the leaderboard and the clearing of the HUD
    // are checked after a further 0.3 s.
    EXPECT_EQ(leadboard->shows, 0);
    Seconds(0.3);
    EXPECT_FALSE(restartBar->GetObject().ActiveSelf());
    EXPECT_FALSE(hud->View()->levelProgress->GetObject().ActiveSelf());
    EXPECT_FALSE(healthBars->View()->Active());
    ASSERT_EQ(leadboard->shows, 1);
    EXPECT_EQ(leadboard->ranges, (std::vector<std::pair<int, int>>{{3, 10}}));
    EXPECT_FALSE(debriefing->View()->Active());
    leadboard->Next();
    Seconds(1);
    EXPECT_TRUE(debriefing->View()->Active());
}

TEST_F(LevelTriggers, ALevelEndsOnceHoweverOftenItsTriggersAreEntered) {
    Place<Kelvane::LevelCompleteTrigger>({0, 0, 5});
    Place<Kelvane::GameOverTrigger>({0, 0, 15});
    engine::Object* other = Body("Crate", {4, 0, -10});
    RunThrough(*other, {0, 0, 5});  // anything that enters finishes
    RunThrough(*runnerObject, {0, 0, 5});
    RunThrough(*runnerObject, {0, 0, 5});
    // One more hit would now bring the runner down, so the missing game over comes from the level
    // having ended already.
    runner->health = 10;
    RunThrough(*runnerObject, {0, 0, 15});
    Seconds(2);
    EXPECT_EQ(leadboard->shows, 1);
    EXPECT_EQ(leadboard->ranges.size(), 1u);
    EXPECT_EQ(gameOver->shows, 0);
}

TEST_F(LevelTriggers, TheFourthObstacleFailsTheRunnerAndShowsTheFallThenTheGameOver) {
    Place<Kelvane::GameOverTrigger>({0, 0, 5});
    RunThrough(*Body("Crate", {4, 0, -10}), {0, 0, 5});  // only the runner is hurt
    for (int hit = 1; hit <= 3; ++hit) RunThrough(*runnerObject, {0, 0, 5});
    EXPECT_FLOAT_EQ(runner->health, 25);
    EXPECT_TRUE(stick->View()->IsEnabled());
    RunThrough(*runnerObject, {0, 0, 5});
    EXPECT_FLOAT_EQ(runner->health, 0);
    EXPECT_FALSE(stick->View()->IsEnabled());
    // The fall is given time to be seen: no leaderboard after 1.1 s, but one after 1.3 s.
    Seconds(1.1);
    EXPECT_EQ(leadboard->shows, 0);
    Seconds(0.2);
    ASSERT_EQ(leadboard->shows, 1);
    // Both ends are negative, so a failed level costs 3 to 10 places where a finished one gains as
    // many.
    EXPECT_EQ(leadboard->ranges, (std::vector<std::pair<int, int>>{{-10, -3}}));
    RunThrough(*runnerObject, {0, 0, 5});  // a fallen runner hurt again ends nothing more
    Seconds(1.5);
    EXPECT_EQ(leadboard->shows, 1);
    leadboard->Next();
    EXPECT_EQ(gameOver->shows, 1);
}

}  // namespace
