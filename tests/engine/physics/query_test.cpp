/*
 * Asks the physics world what a ray or a sphere touches and checks the answers against boxes and
 * piles at known places. The queries take a layer mask, so the tests put things in reach on other
 * layers to see them left out. Sphere queries come in two forms: one fills a buffer the caller
 * gives and returns how many it wrote, the other returns a list of its own size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

TEST_F(PhysicsTest, RaysHitTheNearestColliderOnTheirLayers) {
    Object& near = Box({2, 0, 0}, {0.2f, 1, 1}, 5);
    Object& far = Box({4, 0, 0}, {0.2f, 1, 1}, 6);
    far.SetTag("MinigameTarget");

    struct Case {
        LayerMask layers;
        Object* expected;
        float x;
    };
    for (const Case& c :
         {Case{kAllLayers, &near, 1.9f}, Case{LayerBit(6), &far, 3.9f}, Case{LayerBit(7), nullptr, 0}}) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, hit, c.layers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(&hit.collider->GetObject(), c.expected);
        EXPECT_NEAR(hit.point.x, c.x, 1e-3);
        EXPECT_NEAR(hit.distance, c.x, 1e-3);
        EXPECT_NEAR(hit.normal.x, -1, 1e-3);
    }
    RaycastHit hit;
    // The first face is at 1.9, past the 1.5 the ray may go.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.5f, hit)) << "beyond reach";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, hit, LayerBit(6)));
    EXPECT_TRUE(hit.collider->GetObject().CompareTag("MinigameTarget"));
}

TEST_F(PhysicsTest, SphereOverlapsFindPilesInReachOnTheirLayerOnly) {
    Floor();
    RigidBody& inReach = Pile({2.5f, 0.05f, 0});
    // A pile is 0.16 deep, so this one begins at z = 3.32: outside a radius of 3, inside 3.5.
    RigidBody& beyond = Pile({0, 0.05f, 3.4f});
    // Well within reach, but on layer 0, so the mask must leave it out, like the floor.
    Box({1, 0.5f, 1}, {0.5f, 1, 0.5f});

    Collider* found[8];
    const int n = Physics::OverlapSphere({0, 0.05f, 0}, 3, found, LayerBit(kCashLayer));

    ASSERT_EQ(n, 1);
    EXPECT_EQ(found[0], inReach.GetCollider());
    EXPECT_EQ(Physics::OverlapSphere({0, 0.05f, 0}, 3.5f, found, LayerBit(kCashLayer)), 2);
    EXPECT_EQ(
        Physics::OverlapSphere({0, 0.05f, 0}, 3.5f, std::span<Collider*>(found, 1), LayerBit(kCashLayer)), 1)
        << "no more than the buffer holds";
    (void)beyond;
}

TEST_F(PhysicsTest, AnOverlapThatMakesItsOwnListFindsEveryPileResting) {
    // Far more piles resting apart from the simulation than there are bodies in it.
    Floor();
    std::vector<Collider*> piles;
    for (int i = 0; i < 150; ++i) {
        // Fifteen columns and ten rows, 0.2 apart, cover x from 0 to 2.8 and z from 0 to 1.8. The
        // sphere below sits in the middle with radius 5, so none can fall outside it.
        RigidBody& pile = Pile({static_cast<float>(i % 15) * 0.2f, 0.05f, static_cast<float>(i / 15) * 0.2f});
        pile.restApart = true;
        pile.SetKinematic(true);
        piles.push_back(pile.GetCollider());
    }
    Steps(2);
    EXPECT_EQ(Physics::BodyCount(), 151) << "the floor and every pile";

    std::vector<Collider*> found = Physics::OverlapSphere({1.4f, 0.05f, 0.9f}, 5, LayerBit(kCashLayer));

    ASSERT_EQ(found.size(), piles.size());
    // The order of the result is not part of the check, so both lists are sorted by address before
    // they are compared.
    std::sort(found.begin(), found.end());
    std::sort(piles.begin(), piles.end());
    EXPECT_EQ(found, piles);
}

}  // namespace
