/*
 * Steers a physics-driven runner with the real touch stick and checks its velocity, its progress
 * to the finish and the health bar that follows it. The fixture sets up the camera, the level
 * services and the controllers before the runner, which is added last and finds them in place. A
 * held finger becomes a velocity relative to the camera's view, and the progress is read back from
 * the in-game controller.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/camera.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/health_bars/health_bar_item.h"
#include "template/in_game/in_game_controller.h"
#include "template/runner/player_movement.h"
#include "template/template_fixture.h"
#include "template/touch_stick/touch_stick_controller.h"

namespace {

using Kelvane::PlayerMovement;

/// A runner on open ground under the game's camera, pitched 50 degrees down and looking along +X, with the
/// finish 10 units ahead.
class Runner : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        // The bars take the main camera as they join.
        engine::Object* eye = scene->CreateRoot("Camera");
        eye->SetEuler({kPitch, 90, 0});
        // Stepping back 30 units along its own forward keeps the camera aimed at the origin. The
        // rotation must be set first, because Forward depends on it.
        eye->SetPosition(glm::vec3(0) - eye->Forward() * 30.f);
        eye->AddComponent<engine::Camera>().MakeMain();
        engine::Object* levelsObject = scene->CreateRoot("Levels");
        levelsObject->AddComponent<LevelLoader>();
        container->RegisterSingleton<LevelManager>(levelsObject->AddComponent<LevelManager>());
        stick = menu->Create<Kelvane::TouchStickController>();
        healthBars = menu->Create<Kelvane::HealthBarController>();
        hud = menu->Create<Kelvane::InGameController>();
        finish = scene->CreateRoot("Finish");
        finish->SetPosition({10, 0, 0});
        engine::Object* object = scene->CreateRoot("Runner");
        body = &object->AddComponent<engine::RigidBody>();
        // The scene has no floor to stand on; with gravity the runner would fall and its vertical
        // speed would not be 0.
        body->useGravity = false;
        object->AddComponent<engine::CapsuleCollider>().center = {0, 1, 0};
        runner = &object->AddComponent<PlayerMovement>();
        // Set before the first frames run, so the runner has its finish from the start.
        runner->target = finish;
        stick->SetEnable(true);
        healthBars->Show();
        Frames(2);
    }
    /// A finger held on the stick, pushed up by that share of its radius.
    void PushUp(float share) {
        const glm::vec2 at{0, -300};
        Press(at);
        // A share above 1 takes the finger past the stick's edge. It stays down until a test
        // releases it.
        MoveTo(at + glm::vec2(0, share * stick->View()->radius));
    }
    glm::vec3 Velocity() const { return body->Velocity(); }

    static constexpr float kPitch = 50;
    std::shared_ptr<Kelvane::TouchStickController> stick;
    std::shared_ptr<Kelvane::HealthBarController> healthBars;
    std::shared_ptr<Kelvane::InGameController> hud;
    // These three are borrowed from the scene: once an object is destroyed, the pointers to it and
    // its components must not be used.
    engine::Object* finish = nullptr;
    engine::RigidBody* body = nullptr;
    PlayerMovement* runner = nullptr;
};

TEST_F(Runner, AFullPushMovesItAlongTheGroundAsTheCameraLooksSlowedByThePitch) {
    // Three radii out still gives no more than full speed.
    PushUp(3);
    Frames(2);
    const glm::vec3 v = Velocity();
    EXPECT_FLOAT_EQ(v.y, 0);
    EXPECT_NEAR(v.z, 0, 1e-4f);
    // The camera's forward is flattened onto the ground without being stretched back to full
    // length, so a pitch of 50 degrees leaves cos 50, about 0.64 of the speed.
    EXPECT_NEAR(v.x, runner->movementSpeed * std::cos(glm::radians(kPitch)), 1e-3f);
    const float before = runner->GetObject().Position().x;
    Seconds(1);
    EXPECT_NEAR(runner->GetObject().Position().x - before, v.x, 0.1f);

    // Let go, it stands at once.
    Release({0, -300});
    Frames(1);
    EXPECT_EQ(Velocity(), glm::vec3(0));
}

TEST_F(Runner, ASidewaysPushGoesToTheCamerasRight) {
    const glm::vec2 at{0, -300};
    Press(at);
    MoveTo(at + glm::vec2(stick->View()->radius, 0));
    Frames(2);
    // Looking along +X, the right hand is -Z; the camera's right has no vertical part to lose.
    EXPECT_NEAR(Velocity().z, -runner->movementSpeed, 1e-3f);
    EXPECT_NEAR(Velocity().x, 0, 1e-4f);
}

TEST_F(Runner, TheProgressIsTheShareOfTheWayBehindItAndNeverBelowNothing) {
    // The start is 10 units from the finish and progress is 1 - distance / 10. At x = -4 the
    // distance is 14, giving -0.4, which is held at 0. At (10, 0, 3) it is 3, giving 0.7, so the
    // straight distance counts and not x alone.
    const std::pair<glm::vec3, float> cases[] = {
        {{0, 0, 0}, 0}, {{5, 0, 0}, 0.5f}, {{10, 0, 0}, 1}, {{-4, 0, 0}, 0}, {{10, 0, 3}, 0.7f}};
    for (auto [at, progress] : cases) {
        runner->GetObject().SetPosition(at);
        Frames(1);
        EXPECT_NEAR(hud->GetLevelProgress(), progress, 1e-4f) << at.x << "," << at.z;
    }
}

TEST_F(Runner, ItsHealthBarIsFullAtAHundredFollowsItAndIsGivenBackWithIt) {
    const int index = runner->HealthBarIndex();
    // Asserted because the next line dereferences the bar at this index.
    ASSERT_GE(index, 0);
    Kelvane::HealthBarItem& bar = *healthBars->View()->Bar(index);
    EXPECT_FLOAT_EQ(bar.fill->width, bar.offset + bar.width);
    runner->SetHealth(50);
    Frames(1);
    // Only the width scales with health; the offset is added whole, so at 50 of 100 the fill is
    // the offset plus half the width.
    EXPECT_FLOAT_EQ(bar.fill->width, bar.offset + bar.width / 2);
    const glm::vec3 over =
        healthBars->ConvertToUICoordinates(runner->GetObject().Position() + runner->healthBarOffset);
    EXPECT_NEAR(bar.Position().x, over.x, 0.5f);
    EXPECT_NEAR(bar.Position().y, over.y, 0.5f);

    engine::Destroy(&runner->GetObject());
    Frames(1);
    EXPECT_FALSE(bar.Active());
    // The next request receives the same index, which shows that the bar was handed back for reuse
    // and not just hidden.
    EXPECT_EQ(healthBars->RequestBar(Kelvane::HealthBarKind::Enemy), index);
}

}  // namespace
