/*
 * Runs small scene behaviours in a test world and checks the transforms, active flags and tween
 * states they leave behind. Some work over frames, so the tests step time before looking; others
 * answer a direct call or a change of the active flag and are checked at once. The order of setup
 * matters where a behaviour remembers its state on waking.
 */
#include <gtest/gtest.h>

#include "engine/widgets/tweeners.h"
#include "framework/behaviours/bounce_enablers.h"
#include "framework/behaviours/motion_behaviours.h"
#include "framework/behaviours/object_helpers.h"
#include "support/world_fixture.h"

namespace {

using Behaviours = testing_support::WorldTest;

// The angle carries no axis and stays within one full turn, so it serves only for spinners that
// turn less than that in a test.
float TurnedDegrees(const engine::Object& o) {
    return glm::degrees(glm::angle(o.LocalRotation()));
}

// The turn belongs to the frame, not to the time passed: half a second is 15 frames at 30 per
// second and 30 frames at 60, so the second spinner turns twice as far. A speed scaled by frame
// time would give equal angles.
TEST_F(Behaviours, AutoRotationTurnsAFixedStepPerFrame) {
    auto turnAfterOneSecond = [&](int fps) {
        engine::Object* o = scene->CreateRoot("spinner");
        o->AddComponent<AutoRotation>().rotationSpeed = {0, 1, 0};
        Seconds(0.5, 1.0 / fps);
        const float turned = TurnedDegrees(*o);
        engine::Destroy(o);
        return turned;
    };
    const float at30 = turnAfterOneSecond(30);
    const float at60 = turnAfterOneSecond(60);
    EXPECT_NEAR(at60, 2 * at30, 0.5f);
}

TEST_F(Behaviours, PositionLockerHoldsItsWakingPlaceWhileTheParentMoves) {
    engine::Object* parent = scene->CreateRoot("parent");
    engine::Object* child = parent->CreateChild("locked");
    // The place is set before the component is added, and a frame runs before the parent moves, so
    // that the locker wakes at (1, 2, 3). Unlocked, the child would be carried to (6, 2, 3).
    child->SetPosition({1, 2, 3});
    child->AddComponent<GlobalPositionLocker>();
    Frames(1);
    parent->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(child->Position(), glm::vec3(1, 2, 3));
}

// Every object of the rig gets the scale as its own local scale, so it compounds down the tree:
// the spine ends up at 0.01 x 0.01 = 0.0001 of the model. Body, beside the rig, is left alone.
TEST_F(Behaviours, BonesFixerScalesTheRigAndEverythingBelowIt) {
    engine::Object* model = scene->CreateRoot("model");
    engine::Object* body = model->CreateChild("Body");
    engine::Object* rig = model->CreateChild("Doctor_Armature");
    engine::Object* bone = rig->CreateChild("spine");
    auto& fixer = model->AddComponent<BonesFixer>();
    fixer.scale = 0.01f;
    fixer.FixBones();
    EXPECT_EQ(rig->LocalScale(), glm::vec3(0.01f));
    EXPECT_EQ(bone->LocalScale(), glm::vec3(0.01f));
    EXPECT_EQ(body->LocalScale(), glm::vec3(1));
}

TEST_F(Behaviours, BounceEnablerGrowsFromNothingToItsScale) {
    engine::Object* manager = scene->CreateRoot("room");
    engine::Object* prop = manager->CreateChild("prop");
    auto& enabler = prop->AddComponent<ObjectEnablerWithBounceEffect>();
    enabler.defaultScale = glm::vec3(2);
    prop->SetActive(false);
    // Both the prop and its parent are off, so enabling has to switch on the two of them for the
    // prop to be active in the hierarchy.
    manager->SetActive(false);
    manager->AddComponent<BounceEnablersManager>().controllers = {&enabler};
    manager->GetComponent<BounceEnablersManager>()->EnableAllControllers();
    EXPECT_TRUE(prop->ActiveInHierarchy());
    // The scale must be zero before any frame runs, or the prop would show at full size for a
    // moment.
    EXPECT_EQ(prop->LocalScale(), glm::vec3(0));
    Seconds(1.1);
    EXPECT_EQ(prop->LocalScale(), glm::vec3(2));
}

TEST_F(Behaviours, GameObjEnablerKeepsItsObjectActive) {
    engine::Object* o = scene->CreateRoot("kept");
    o->AddComponent<GameObjEnabler>();
    Frames(1);
    o->SetActive(false);
    Frames(1);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Behaviours, ReenableTweensRestartsTheTweensWithIdZeroWhenSwitchedOn) {
    engine::Object* panel = scene->CreateRoot("panel");
    auto tween = [&](const char* name, const char* id) {
        auto& t = panel->CreateChild(name)->AddComponent<engine::widgets::PositionTween>();
        t.to = {1, 0, 0};
        t.duration = 0.5f;
        t.id = id;
        return &t;
    };
    engine::widgets::PositionTween* restarted = tween("restarted", "0");
    engine::widgets::PositionTween* kept = tween("kept", "intro");
    // The empty entry stands for an unfilled slot in the list and has to be passed over without an
    // error.
    panel->AddComponent<ReenableTweensOnGOEnable>().tweens = {restarted, kept, nullptr};
    Seconds(1);
    ASSERT_FALSE(restarted->Enabled());
    ASSERT_EQ(kept->Factor(), 1);

    panel->SetActive(false);
    // The restart happens inside this call: the factor and the position are back at the start
    // before any frame runs. The tween named "intro" stays finished.
    panel->SetActive(true);
    EXPECT_TRUE(restarted->Enabled());
    EXPECT_EQ(restarted->Factor(), 0);
    EXPECT_EQ(restarted->GetObject().LocalPosition().x, 0);
    EXPECT_FALSE(kept->Enabled());
    EXPECT_EQ(kept->Factor(), 1);
    Seconds(1);
    EXPECT_EQ(restarted->GetObject().LocalPosition().x, 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
