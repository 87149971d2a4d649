/*
 * Walks a character capsule into walls, wedges and a hinged door and checks where it ends up. Each
 * test builds its obstacle on the fixture's floor and drives the controller with one small move a
 * frame, so collisions are solved step by step. For walls, a signed distance between capsule and
 * box tells touching from sinking in; for the door, the walker's position and the hinge angle are
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/hinge_door.h"
#include "engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

class Controller : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor();
    }
    /// Walks the controller at speed along direction, one move a frame, like the player's stick.
    void Walk(CharacterController& cc, glm::vec3 direction, double seconds, float speed = 2.25f) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            // The direction is brought to length 1 first, so a slanted walk is no faster than a
            // straight one; it must not be zero. At 2.25 a move is 0.0375 long.
            cc.Move(glm::normalize(direction) * speed / 60.f);
            Frames(1);
        }
    }
    /// How far the capsule's surface keeps from a box: negative when it has sunk in.
    static float Clearance(const CharacterController& cc, const Object& box) {
        physics::WorldShape capsule, wall;
        cc.WorldPrimitive(capsule);
        box.GetComponent<BoxCollider>()->WorldPrimitive(wall);
        glm::vec3 a, b;
        capsule.Segment(a, b);
        // Deepest point of the segment inside the box, by sampling.
        float worst = 1e9f;
        for (int i = 0; i <= 20; ++i) {
            const glm::vec3 p = a + (b - a) * (i / 20.f);
            // In the box's own frame its faces lie along the axes, so comparing with the half
            // extents works for a turned wall too.
            const glm::vec3 local = glm::inverse(wall.rotation) * (p - wall.center);
            const glm::vec3 q = glm::abs(local) - wall.halfExtents;
            const float outside = glm::length(glm::max(q, glm::vec3(0)));
            // Outside the box only the first term counts, inside only this one, the negative depth
            // to the nearest face. A sample 0.5 from a face gives 0.1 for a radius of 0.4; one 0.1
            // deep gives -0.5.
            const float inside = std::min(std::max({q.x, q.y, q.z}), 0.f);
            worst = std::min(worst, outside + inside - capsule.radius);
        }
        return worst;
    }
};

TEST_F(Controller, StandsOnTheFloorAndSlidesAlongAWallItWalksInto) {
    CharacterController& cc = Player({0, 0, 0});
    // The near face is at z = 1.4, so a capsule of radius 0.4 touches it at z = 1.
    Object& wall = Box({0, 1, 1.5f}, {40, 2, 0.2f});

    Walk(cc, {1, 0, 1}, 2);

    const glm::vec3 p = cc.GetObject().Position();
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_NEAR(p.y, 0, 0.03);
    // Two seconds at 2.25 on the diagonal give about 3.2 along x if the wall takes away only the
    // part that runs into it.
    EXPECT_GT(p.x, 2.5) << "kept walking along the wall";
    EXPECT_GT(Clearance(cc, wall), -0.005f);
    EXPECT_LT(Clearance(cc, wall), 0.05f) << "pressed against it";
}

TEST_F(Controller, DoesNotSinkIntoWedges) {
    for (float angle : {20.f, 45.f, 90.f}) {
        SCOPED_TRACE(angle);
        // Two walls meeting at the origin, opening towards -X, `angle` degrees apart.
        Object& left = Box({0, 1, 0}, {6, 2, 0.2f}, 0, {0, 180 - angle / 2, 0});
        Object& right = Box({0, 1, 0}, {6, 2, 0.2f}, 0, {0, 180 + angle / 2, 0});
        // Moves the box so that one of its end edges, 3 from its middle and 0.1 to the side, comes
        // to stand on the upright line through the origin. The right wall does the same with the
        // opposite side.
        left.SetPosition(left.Rotation() * glm::vec3(-3, 0, 0.1f) * -1.f + glm::vec3(0, 1, 0));
        right.SetPosition(right.Rotation() * glm::vec3(-3, 0, -0.1f) * -1.f + glm::vec3(0, 1, 0));
        CharacterController& cc = Player({-4, 0, 0.3f});

        Walk(cc, {1, 0, 0}, 3);
        // Pressing on at a slant to either side tries to push the capsule through one wall while
        // the other holds it.
        Walk(cc, {1, 0, 0.4f}, 1);
        Walk(cc, {1, 0, -0.4f}, 1);

        EXPECT_GT(Clearance(cc, left), -0.005f);
        EXPECT_GT(Clearance(cc, right), -0.005f);
        EXPECT_LT(Clearance(cc, left) + Clearance(cc, right), 0.05f) << "pressed into the wedge";
        // The next angle builds its walls in the same place, so these and the walker have to go
        // first.
        Destroy(&left);
        Destroy(&right);
        Destroy(&cc.GetObject());
        Frames(1);
    }
}

TEST_F(Controller, PushesADoorOpenAndTheDoorSwingsBack) {
    // A door 1 wide across the walker's way, hinged at z = -0.5.
    Object* door = scene->CreateRoot("Door");
    door->SetPosition({2, 0, -0.5f});
    door->SetLayer(3);
    auto& box = door->AddComponent<BoxCollider>();
    box.size = {0.08f, 2, 1};
    // The object's origin is the hinge, so the box is shifted half its width along z to reach from
    // -0.5 to 0.5.
    box.center = {0, 1, 0.5f};
    auto& rb = door->AddComponent<RigidBody>();
    rb.mass = 5;
    rb.useGravity = false;
    rb.angularDrag = 0.5f;
    auto& hinge = door->AddComponent<HingeDoor>();
    CharacterController& cc = Player({0, 0, 0});

    Walk(cc, {1, 0, 0}, 1.6);
    // Unhindered, 1.6 seconds would take it to 3.6, so the door may cost it about 0.6.
    EXPECT_GT(cc.GetObject().Position().x, 3) << "walked through the doorway";
    EXPECT_GT(std::abs(hinge.Angle()), 45);

    // The walker goes on, out of the door's swing, before the door gets time to close.
    Walk(cc, {1, 0, 0}, 1.5);
    Seconds(3);
    EXPECT_LT(std::abs(hinge.Angle()), 5) << "swung shut again";

    // Shut and at rest, it opens again for the next walker.
    Seconds(3);
    CharacterController& next = Player({0, 0, 0});
    Walk(next, {1, 0, 0}, 1.6);
    EXPECT_GT(next.GetObject().Position().x, 3) << "walked through the doorway again";
    EXPECT_GT(std::abs(hinge.Angle()), 45);
}

}  // namespace
