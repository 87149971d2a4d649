/*
 * Drives an animator over a small figure of named child objects and reads the pose back from the
 * local rotations of its parts. The parameters that a test sets pick one of the controller's
 * states, and time has to run before the pose follows. SetUp builds a new figure for each test, so
 * parameters and poses do not carry over.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

using Test = AnimatorCondition::Test;

/// A patient's controller as content would write it: lying while on a bunk, seated when told, carrying with
/// full hands, walking otherwise.
std::shared_ptr<AnimatorController> PatientController() {
    auto c = std::make_shared<AnimatorController>();
    c->parts = people::Parts();
    c->paceParameter = "speed";
    c->restartTrigger = "restartWalk";
    // Walk has no condition and stands last, so it is left for when none of the others holds.
    c->states = {{"lie", people::Lie, {{"PatientState", Test::Equals, 3}}},
                 {"sit", people::Sit, {{"IsSitting"}}},
                 {"carry", people::Carry, {{"handsNotEmpty"}}},
                 {"walk", people::Walk, {}}};
    return c;
}

class Animators : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        person = scene->CreateRoot("Person");
        // The animator finds the parts by name. Torso and legs hang from the hips, so turning the
        // hips lays the whole body down.
        Object* hips = person->CreateChild("Hips");
        hips->SetLocalPosition({0, 0.9f, 0});
        Object* torso = hips->CreateChild("Torso");
        for (const char* name : {"Head", "LeftArm", "RightArm"}) torso->CreateChild(name);
        for (const char* name : {"LeftLeg", "RightLeg"}) hips->CreateChild(name);
        renderer = &torso->AddComponent<MeshRenderer>();
        animator = &person->AddComponent<Animator>();
        animator->controller = PatientController();
    }
    float Pitch(const char* part) const {
        // Turns the limb's downward direction by its local rotation and measures it in the y-z
        // plane. At rest (0, -1, 0) gives 0 degrees, and a limb pointing along +z gives 90.
        const glm::vec3 down = person->FindDescendant(part)->LocalRotation() * glm::vec3(0, -1, 0);
        return glm::degrees(std::atan2(down.z, -down.y));  // positive: the limb points forwards
    }
    Object* person = nullptr;
    MeshRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, WalkingSwingsLegsAgainstEachOtherAndArmsAgainstLegs) {
    animator->SetFloat("speed", 1);
    Seconds(0.3);

    EXPECT_EQ(animator->CurrentState(), "walk");
    EXPECT_GT(std::abs(Pitch("LeftLeg")), 5);
    EXPECT_NEAR(Pitch("LeftLeg"), -Pitch("RightLeg"), 0.5);
    EXPECT_LT(Pitch("LeftLeg") * Pitch("LeftArm"), 0) << "each arm swings against its leg";

    animator->SetFloat("speed", 0);
    animator->SetTrigger("restartWalk");
    Seconds(0.5);
    EXPECT_NEAR(Pitch("LeftLeg"), 0, 0.5) << "standing still";
}

TEST_F(Animators, ChangingStateBlendsIntoTheNewPose) {
    // One frame in the walk first, so that there is a pose to blend from.
    Frames(1);
    animator->SetInteger("PatientState", 3);

    Frames(2);
    // Read two frames into the blend, when the hips must have left 0 and not yet reached 90.
    const float midway = Pitch("Hips");
    Seconds(0.5);

    EXPECT_EQ(animator->CurrentState(), "lie");
    EXPECT_GT(midway, 5) << "on its way down";
    EXPECT_LT(midway, 85);
    EXPECT_NEAR(Pitch("Hips"), 90, 0.5) << "flat on its back";

    animator->SetInteger("PatientState", 1);
    animator->SetBool("handsNotEmpty", true);
    Seconds(0.5);
    EXPECT_EQ(animator->CurrentState(), "carry");
    EXPECT_GT(Pitch("LeftArm"), 60) << "arms held forwards";
}

TEST_F(Animators, PosesOnlyWhatIsDrawn) {
    animator->SetFloat("speed", 1);
    Seconds(0.2);
    renderer->SetEnabled(false);
    // Taken after the renderer is off. The speed is still 1, so a leg that went on being posed
    // would have turned by the next reading.
    const glm::quat before = person->FindDescendant("LeftLeg")->LocalRotation();

    Seconds(0.2);

    EXPECT_EQ(person->FindDescendant("LeftLeg")->LocalRotation(), before);
}

}  // namespace
