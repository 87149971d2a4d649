/*
 * Throws, pulls, freezes and drops cash piles on a floor and checks where they come to rest and
 * when they sleep. Piles come from the shared fixture with the game's settings, and time goes in
 * fixed steps of 0.02 s, so seconds here are counts of steps. Two helpers do the waiting: one
 * steps until a pile sleeps, the other pulls it towards a point until it is near. Both return -1
 * when time runs out, which the checks on their results reject.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/physics_fixture.h"
#include "framework/behaviours/object_helpers.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

class CashPiles : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor();
    }
    /// Steps until the pile sleeps; the seconds it took, or -1.
    double UntilAsleep(RigidBody& pile, double limit) {
        for (int i = 1; i <= static_cast<int>(limit / 0.02); ++i) {
            Steps(1);
            // The step comes before the question, so a pile already asleep is reported after 0.02
            // and not 0, and a result above 0 means it slept.
            if (pile.IsSleeping()) return i * 0.02;
        }
        return -1;
    }
    /// Pulls the pile towards a magnet at `at` with the game's force until it comes within reach.
    double PullIn(RigidBody& pile, glm::vec3 at, float power, double limit) {
        for (int i = 0; i <= static_cast<int>(limit / 0.02); ++i) {
            const glm::vec3 d = at - pile.GetObject().Position();
            // The square of the distance is compared, so within reach means closer than about
            // 0.71. Leaving here also keeps the normalize below from a vector of length zero.
            if (glm::dot(d, d) < 0.5f) return i * 0.02;
            // The pull is given anew before each step, as a magnet would do it frame by frame.
            pile.AddForce(glm::normalize(d) * power);
            Steps(1);
        }
        return -1;
    }
};

TEST_F(CashPiles, AThrownPileLandsAFewUnitsOutAndFallsAsleep) {
    RigidBody& pile = Pile({0.3f, 0.05f, 0});
    // The blast is at the pile's own height and straight behind it, so it pushes along x alone;
    // the check on z relies on that.
    pile.AddExplosionForce(300, {0, 0.05f, 0}, 5);

    const double asleep = UntilAsleep(pile, 5);

    ASSERT_GT(asleep, 0) << "still moving after 5 s";
    EXPECT_GT(asleep, 0.8);
    EXPECT_LT(asleep, 2.0);
    const glm::vec3 p = pile.GetObject().Position();
    EXPECT_NEAR(p.x, 2.4, 0.4);
    EXPECT_NEAR(p.y, 0.05, 0.02) << "rests on the floor";
    EXPECT_NEAR(p.z, 0, 0.01);
}

TEST_F(CashPiles, AnAwakenedPileNeverFallsAsleep) {
    RigidBody& pile = Pile({0.3f, 0.05f, 0});
    pile.GetObject().AddComponent<RigidbodyAwaker>();
    // 3 seconds, the time within which other tests here require an ordinary pile to be asleep.
    Steps(150);
    EXPECT_FALSE(pile.IsSleeping());
}

TEST_F(CashPiles, AMagnetPullsARestingPileInFromThreeUnits) {
    RigidBody& pile = Pile({3, 0.05f, 0});
    // The pile must be asleep first: the test also shows that a pull wakes it.
    ASSERT_GT(UntilAsleep(pile, 3), 0);

    const double pulled = PullIn(pile, {0, 0.05f, 0}, 5, 5);

    EXPECT_GT(pulled, 1.0);
    EXPECT_LT(pulled, 2.0);
}

TEST_F(CashPiles, APilePulledIntoAWallStaysAwakeAndMovesOnWhenThePullChangesOrStops) {
    // A magnet behind a wall pulls the pile into it: it stands there, awake, for as long as the pull lasts.
    Box({1, 0.5f, 0}, {0.1f, 1, 4});
    RigidBody& pile = Pile({0.5f, 0.05f, 0});
    auto pull = [&](glm::vec3 magnet, int steps) {
        for (int i = 0; i < steps; ++i) {
            pile.AddForce(glm::normalize(magnet - pile.GetObject().Position()) * 5.f);
            Steps(1);
            // Asked after each step, so even a short sleep in the middle of the pull is caught.
            if (pile.IsSleeping()) return false;
        }
        return true;
    };
    ASSERT_TRUE(pull({3, 0.05f, 0}, 150)) << "fell asleep while pulled";
    const glm::vec3 atWall = pile.GetObject().Position();
    // The wall's near face is at 0.95 and the pile reaches 0.16 from its middle, so it stands at
    // 0.79.
    EXPECT_NEAR(atWall.x, 1 - 0.05f - 0.16f, 0.03) << "against the wall";
    EXPECT_NEAR(atWall.z, 0, 0.01);

    // The magnet moves along the wall: the pile slides after it at once.
    ASSERT_TRUE(pull({3, 0.05f, 1}, 10));
    EXPECT_GT(pile.GetObject().Position().z, atWall.z + 0.01f);
    ASSERT_TRUE(pull({3, 0.05f, 1}, 150));

    // Let go, it comes to rest and falls asleep as a pile does.
    const glm::vec3 held = pile.GetObject().Position();
    const double asleep = UntilAsleep(pile, 3);
    EXPECT_GT(asleep, 0.4);
    EXPECT_LT(asleep, 1.0);
    // It stays where it was held: the wall must not push it back once the pull ends.
    EXPECT_LT(glm::distance(pile.GetObject().Position(), held), 0.01f);
}

TEST_F(CashPiles, AFrozenPileIgnoresForcesUntilItIsThawed) {
    // Held static in the simulation, or resting apart from it.
    for (const bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "resting apart" : "held static");
        // The first pile is still in the scene during the second round, so the second gets a place
        // of its own.
        const float z = apart ? 2.f : 0.f;
        RigidBody& pile = Pile({1, 0.05f, z});
        ASSERT_GT(UntilAsleep(pile, 3), 0);
        // Chosen before the freeze, as the other tests do, so it is already set when the pile
        // becomes kinematic.
        pile.restApart = apart;
        pile.SetKinematic(true);

        pile.AddForce({500, 0, 0});
        Steps(10);
        EXPECT_NEAR(pile.GetObject().Position().x, 1, 1e-4);

        pile.SetKinematic(false);
        // The same force that did nothing to the frozen pile must now carry it at least half a
        // unit in 0.2 s.
        pile.AddForce({500, 0, 0});
        Steps(10);
        EXPECT_GT(pile.GetObject().Position().x, 1.5);
    }
}

TEST_F(CashPiles, AFrozenPileRestingApartIsFoundByOverlapsAndRays) {
    RigidBody& pile = Pile({1, 0.05f, 0});
    ASSERT_GT(UntilAsleep(pile, 3), 0);
    pile.restApart = true;
    pile.SetKinematic(true);
    Steps(5);

    std::array<Collider*, 4> found{};
    const int count = Physics::OverlapSphere({1, 0.05f, 0}, .5f, found);
    // The sphere touches the floor as well and the order is not given, so the pile is looked for
    // among the first count entries; the rest of the array is still null.
    EXPECT_NE(std::find(found.begin(), found.begin() + count, pile.GetCollider()), found.begin() + count)
        << "the pile, beside the floor";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 2, 0}, {0, -1, 0}, 5, hit));
    // The pile's top is at 0.1 and the floor's at 0, so a ray from above must meet the pile first.
    EXPECT_EQ(hit.collider, pile.GetCollider()) << "the pile, above the floor";
}

TEST_F(CashPiles, PilesFallThroughEachOtherButNotThroughTheFloor) {
    RigidBody& lower = Pile({0, 0.05f, 0});
    RigidBody& upper = Pile({0, 1, 0});

    Steps(100);

    EXPECT_NEAR(lower.GetObject().Position().y, 0.05, 0.02);
    // Had it landed on the lower pile, it would lie about 0.1 higher, outside the 0.02 allowed.
    EXPECT_NEAR(upper.GetObject().Position().y, 0.05, 0.02);
}

TEST_F(CashPiles, NoneOfAHundredFastThrowsPassesThroughAWall) {
    // The wall reaches z = 20 both ways. A throw from z = 10 at 50 degrees meets it near 12.4, so
    // no pile can go round its end.
    Box({2, 0.5f, 0}, {0.1f, 1, 40});
    std::vector<RigidBody*> piles;
    Random random(11);
    for (int i = 0; i < 100; ++i) {
        RigidBody& pile = Pile({0, 0.05f + 0.3f * random.Value(), random.Range(-10.f, 10.f)});
        const float angle = glm::radians(random.Range(-50.f, 50.f));
        // A change of velocity sets the speed whatever the mass. At 30 a pile covers 0.6 in one
        // step, six times the wall's thickness, so checking only where steps end would miss the
        // wall.
        pile.AddForce(glm::vec3(std::cos(angle), 0.1f, std::sin(angle)) * random.Range(8.f, 30.f),
                      ForceMode::VelocityChange);
        piles.push_back(&pile);
    }

    Steps(150);

    int through = 0;
    // Counts piles whose middle is past the middle of the wall.
    for (RigidBody* pile : piles) through += pile->GetObject().Position().x > 2 ? 1 : 0;
    EXPECT_EQ(through, 0);
}

}  // namespace
