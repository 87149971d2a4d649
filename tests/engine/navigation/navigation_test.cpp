/*
 * Bakes a navigation mesh from a small level of boxes, then checks path queries and walking agents
 * against it. The fixture puts floor, walls and door areas under one level object, which is what
 * gets baked, while agents stand outside it as roots. Path tests ask the mesh directly and need no
 * frames; walking tests set a destination, let seconds pass and measure how close the agent came.
 * Doors are opened and closed after the bake, and paths follow without a second one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class Navigation : public testing_support::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        level = scene->CreateRoot("Level");
        // The floor's top lies at y = 0, from -15 to 15 in x and -10 to 10 in z; the heights
        // expected below rest on that.
        Put({0, -0.5f, 0}, {30, 1, 20});
    }
    Object& Put(glm::vec3 at, glm::vec3 size) {
        Object& box = Box(at, size);
        box.SetParent(level);
        return box;
    }
    NavAgent& Agent(glm::vec3 at) {
        Object* o = scene->CreateRoot("Agent");
        o->SetPosition(at);
        return o->AddComponent<NavAgent>();
    }
    /// A wall across the level at x = 0 with doorways at z = -6 and z = 6, each with a door area.
    void WallWithTwoDoors() {
        // The middle piece covers z from -5.4 to 5.4 and the outer ones run from 6.6 to 10 on
        // either side, which leaves two gaps 1.2 wide.
        Put({0, 1, 0}, {0.3f, 2, 10.8f});
        Put({0, 1, -8.3f}, {0.3f, 2, 3.4f});
        Put({0, 1, 8.3f}, {0.3f, 2, 3.4f});
        for (float z : {-6.f, 6.f}) {
            Object* door = level->CreateChild("Door");
            door->SetPosition({0, 1, z});
            auto& ob = door->AddComponent<NavObstacle>();
            // At 1.4 the area is wider than the 1.2 gap, so a blocked door leaves no strip to
            // squeeze through beside the walls.
            ob.size = {0.6f, 2, 1.4f};
            doors.push_back(&ob);
        }
    }
    Object* level = nullptr;
    std::vector<NavObstacle*> doors;
};

TEST_F(Navigation, TheMeshLiesOnTheFloorAndNotOnFurnitureTops) {
    Put({5, 0.45f, 5}, {3, 0.9f, 3});
    ASSERT_TRUE(NavMesh::Bake(*level).ok);

    glm::vec3 p;
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0.5f, -3}, p));
    EXPECT_NEAR(p.y, 0, 0.03) << "the game measures arrival in 3D";
    // The counter's top is at 0.9, only 0.1 below the point and well within the 0.3 reach, so a
    // mesh on it would be found. The floor, 1 below, is out of reach.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 1, 5}, p, 0.3f)) << "nothing walkable on the counter";
}

TEST_F(Navigation, AgentsSharingAGoalAllArriveWithinATenth) {
    ASSERT_TRUE(NavMesh::Bake(*level).ok);
    const glm::vec3 goal(2, 0, 1);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 7; ++i) {
        // Steps of 0.9 radians spread seven agents over most of a circle, at distances from 3 to
        // 9, so they come from different sides and at different times.
        const float a = static_cast<float>(i) * 0.9f;
        agents.push_back(
            &Agent(goal + glm::vec3(std::cos(a), 0, std::sin(a)) * (3.f + static_cast<float>(i))));
    }
    for (NavAgent* agent : agents) {
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_NEAR(glm::distance(agent->Destination(), goal), 0, 0.03) << "reads back at once";
        // The nearest agent starts 3 away, so the distance must be known before a frame has run. A
        // value near 0 here would look like having arrived.
        EXPECT_GT(agent->RemainingDistance(), 2.5f);
    }

    Seconds(15);

    for (NavAgent* agent : agents) {
        // All seven must end within 0.1 of one point, so agents already there may not hold the
        // later ones off.
        EXPECT_LT(glm::distance(agent->GetObject().Position(), goal), 0.1f);
        EXPECT_LT(agent->RemainingDistance(), 0.1f);
    }
}

TEST_F(Navigation, EnablingAnAgentPutsItOntoTheMeshAndMovingItByHandWarpsIt) {
    NavAgent& agent = Agent({3, 1.2f, 2});
    EXPECT_FALSE(agent.IsOnNavMesh()) << "no mesh yet";
    ASSERT_TRUE(NavMesh::Bake(*level).ok);
    // No frame has run since the bake: baking itself takes up agents that were waiting for a mesh.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.GetObject().Position().y, 0, 0.03);

    agent.GetObject().SetActive(false);
    // Moved while inactive and 1 above the floor; switching it on again has to bring it down to
    // the mesh without shifting it sideways.
    agent.GetObject().SetPosition({-4, 1, -4});
    agent.GetObject().SetActive(true);
    EXPECT_NEAR(agent.GetObject().Position().y, 0, 0.03);
    EXPECT_NEAR(agent.GetObject().Position().x, -4, 0.01);

    agent.SetDestination({-4, 0, 4});
    Frames(10);
    // The agent is under way when it is moved, so its next step must start from the new place and
    // not pull it back. The 0.2 allowed below leaves room for that one frame of walking.
    agent.GetObject().SetPosition({6, 0, -6});
    Frames(1);
    EXPECT_LT(glm::distance(agent.GetObject().Position(), glm::vec3(6, 0, -6)), 0.2f);
    EXPECT_NEAR(glm::distance(agent.Destination(), glm::vec3(-4, 0, 4)), 0, 0.03) << "keeps its destination";
}

TEST_F(Navigation, AClosedDoorSendsPathsRoundTheOtherOrFailsAndOpeningRestoresThem) {
    WallWithTwoDoors();
    ASSERT_TRUE(NavMesh::Bake(*level).ok);
    const glm::vec3 from(-5, 0, -6), to(5, 0, -6);
    NavPath path;

    ASSERT_EQ(NavMesh::CalculatePath(from, to, path), NavPathStatus::Complete);
    const float direct = path.Length();
    // Both ends lie at z = -6, in line with the first doorway, so the way is straight: from x = -5
    // to 5.
    EXPECT_NEAR(direct, 10, 0.5);

    doors[0]->SetBlocked(true);
    ASSERT_EQ(NavMesh::CalculatePath(from, to, path), NavPathStatus::Complete);
    // By way of the door at z = 6 each half is about 13 long, the root of 5 squared plus 12
    // squared, so roughly 26 against 10.
    EXPECT_GT(path.Length(), direct + 15) << "round by the other door";

    doors[1]->SetBlocked(true);
    // With both doors shut the goal cannot be reached; the path then leads as far as it can and
    // says so by its status.
    EXPECT_EQ(NavMesh::CalculatePath(from, to, path), NavPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, 0) << "stops on this side";

    doors[0]->SetBlocked(false);
    ASSERT_EQ(NavMesh::CalculatePath(from, to, path), NavPathStatus::Complete);
    EXPECT_NEAR(path.Length(), direct, 0.01);
}

TEST_F(Navigation, AClosedAreaTurnsWithItsObject) {
    // A long thin box turned a quarter lies across x: it closes points along x, not along z.
    Object* bed = level->CreateChild("Bed");
    bed->SetPosition({3, 0, 2});
    bed->SetEuler({0, -90, 0});
    auto& footprint = bed->AddComponent<NavObstacle>();
    // Turned, the box covers x from 1 to 5 and z from 1.45 to 2.55. If the turn were ignored it
    // would cover z from 0 to 4 instead, and the four answers below would come out the other way
    // round.
    footprint.size = {1.1f, 2, 4};
    ASSERT_TRUE(NavMesh::Bake(*level).ok);
    footprint.SetBlocked(true);
    struct Row {
        glm::vec3 goal;
        bool closed;
    };
    for (const Row& row : {Row{{4.6f, 0, 2}, true}, Row{{1.4f, 0, 2}, true}, Row{{3, 0, 3.4f}, false},
                           Row{{3, 0, .6f}, false}}) {
        NavPath path;
        NavMesh::CalculatePath({-5, 0, 2}, row.goal, path);
        ASSERT_FALSE(path.corners.empty());
        const glm::vec3 end = path.corners.back();
        // Measured on the ground plan, so a small difference in height does not count as a miss.
        const float missed = glm::length(glm::vec2(end.x - row.goal.x, end.z - row.goal.z));
        EXPECT_EQ(missed > .3f, row.closed) << row.goal.x << ", " << row.goal.z << " missed by " << missed;
    }
    // A path past it keeps an agent's radius off its long side, as it does off walls.
    NavPath past;
    ASSERT_EQ(NavMesh::CalculatePath({-5, 0, 2}, {8, 0, 2}, past), NavPathStatus::Complete);
    for (const glm::vec3& corner : past.corners) {
        if (corner.x > 1 && corner.x < 5) {
            EXPECT_GT(std::abs(corner.z - 2), .55f + .25f) << corner.x;
        }
    }
}

TEST_F(Navigation, AnAgentWalksRoundAClosedDoor) {
    WallWithTwoDoors();
    ASSERT_TRUE(NavMesh::Bake(*level).ok);
    doors[0]->SetBlocked(true);
    NavAgent& agent = Agent({-5, 0, -6});
    // The way round is about 26 long, so 20 seconds ask for an average of at least 1.3 units a
    // second.
    agent.SetDestination({5, 0, -6});

    Seconds(20);

    EXPECT_LT(glm::distance(agent.GetObject().Position(), glm::vec3(5, 0, -6)), 0.1f);
}

TEST_F(Navigation, AgentsMeetingHeadOnInANarrowDoorwayAllGetThrough) {
    // A wall across the level at x = 0 with one doorway that takes one agent at a time.
    Put({0, 1, -5.5f}, {0.3f, 2, 10});
    // The two pieces end at z = -0.5 and 0.5, a gap 1 wide.
    Put({0, 1, 5.5f}, {0.3f, 2, 10});
    ASSERT_TRUE(NavMesh::Bake(*level).ok);
    struct Walk {
        glm::vec3 from, to;
    };
    // Two walk each way through the same gap. Their goals lie apart, so none has to wait for
    // another to leave its place.
    const std::vector<Walk> walks = {{{-4, 0, 0}, {4, 0, .3f}},
                                     {{-5, 0, .5f}, {5, 0, -.3f}},
                                     {{4, 0, 0}, {-4, 0, -.3f}},
                                     {{5, 0, -.5f}, {-5, 0, .3f}}};
    std::vector<NavAgent*> agents;
    for (const Walk& walk : walks) {
        NavAgent& agent = Agent(walk.from);
        agent.SetDestination(walk.to);
        agents.push_back(&agent);
    }
    Seconds(30);
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_LT(glm::distance(agents[i]->GetObject().Position(), walks[i].to), 0.1f)
            << "agent " << i << " at " << agents[i]->GetObject().Position().x << ", "
            << agents[i]->GetObject().Position().z;
}

TEST_F(Navigation, AWalkerWhoseCrowdAgentStopsOnItsWayIsPutDownAfreshAndArrives) {
    ASSERT_TRUE(NavMesh::Bake(*level).ok);
    NavAgent& agent = Agent({-8, 0, 0});
    const glm::vec3 goal(8, 0, 0);
    agent.SetDestination(goal);
    Seconds(1);
    const glm::vec3 stoppedAt = agent.GetObject().Position();
    ASSERT_GT(stoppedAt.x, -7.5f) << "under way";
    // The crowd gives up on it, as it does on an agent wedged on a corner of its corridor: it still has
    // somewhere to go, but nothing moves it.
    auto* crowdAgent = const_cast<dtCrowdAgent*>(NavWorld::Get().CrowdAgent(agent));
    ASSERT_NE(crowdAgent, nullptr);
    // Detour's crowd moves only agents in the walking state. Set to invalid, this one keeps its
    // target but is passed over.
    crowdAgent->state = DT_CROWDAGENT_STATE_INVALID;
    Seconds(1);
    // The stop lasts through this second at least, so the arrival below is due to the recovery and
    // not to a state that had no effect.
    EXPECT_LT(glm::distance(agent.GetObject().Position(), stoppedAt), 0.05f) << "stands still";

    Seconds(10);

    EXPECT_LT(glm::distance(agent.GetObject().Position(), goal), 0.1f);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

}  // namespace
