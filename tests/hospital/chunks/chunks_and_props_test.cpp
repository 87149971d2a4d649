// Chunks hide their area until the chunk system is ready and then keep it on; collected piles leave their
// chunk; a room's doors hold until it is bought; elevators open and close by themselves.

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "hospital/chunks/chunk.h"
#include "hospital/chunks/chunk_system.h"
#include "hospital/hospital_fixture.h"
#include "hospital/props/doors_controller.h"
#include "hospital/props/elevator_doors_controller.h"

namespace {

// Builds one area with a single wall and a chunk system that knows that area; piles are added by
// the tests.
class Chunks : public testing_support::HospitalTest {
protected:
    // The wall is listed in the chunk's renderers and the chunk in the system's list; being a
    // child of the area is not what the test relies on to have it switched.
    void StartWithChunk() {
        StartLevel([this](engine::Object& stage, LevelLinkHub&) {
            engine::Object* area = stage.CreateChild("Area");
            chunk = &area->AddComponent<Chunk>();
            wall = &area->CreateChild("Wall")->AddComponent<engine::MeshRenderer>();
            chunk->meshRenderers = {wall};
            stage.CreateChild("Chunks")->AddComponent<ChunkSystem>().chunks = {chunk};
        });
    }
    // A pile is only created here; the chunk learns of it when the test calls RegisterCash.
    engine::MeshRenderer& NewPile() {
        return chunk->GetObject().CreateChild("Pile")->AddComponent<engine::MeshRenderer>();
    }
    Chunk* chunk = nullptr;
    engine::MeshRenderer* wall = nullptr;
};

// The start has already run two frames, so Frames(2) reaches the fourth. A pile registered before
// that is switched off with the area and comes on with it.
TEST_F(Chunks, AnAreaIsHiddenUntilTheFourthFrameAndItsPilesTakeItsState) {
    StartWithChunk();  // two frames
    EXPECT_FALSE(wall->Enabled());
    engine::MeshRenderer& early = NewPile();
    chunk->RegisterCash(early);
    EXPECT_FALSE(early.Enabled());
    Frames(2);
    EXPECT_TRUE(wall->Enabled());
    EXPECT_TRUE(early.Enabled());
    engine::MeshRenderer& late = NewPile();
    // Switched off by hand first, so that finding it enabled afterwards proves that registering
    // turned it on.
    late.SetEnabled(false);
    chunk->RegisterCash(late);
    EXPECT_TRUE(late.Enabled());
    chunk->SwitchRenderers();  // the debug button: nothing visible changes
    EXPECT_TRUE(wall->Enabled());
}

// Fifty rounds of twenty make 1000 registrations. The bound of 64 lets the list hold some entries
// of destroyed piles for a while but fails if it grows with every round.
TEST_F(Chunks, CollectedPilesLeaveTheChunksList) {
    StartWithChunk();
    Frames(2);
    for (int round = 0; round < 50; ++round) {
        std::vector<engine::MeshRenderer*> piles;
        for (int i = 0; i < 20; ++i) {
            piles.push_back(&NewPile());
            chunk->RegisterCash(*piles.back());
        }
        // The piles are destroyed without a call to the chunk, so it has to notice by itself that
        // they are gone.
        for (auto* pile : piles) engine::Destroy(&pile->GetObject());
        Frames(1);
    }
    EXPECT_LE(chunk->CashCount(), 64) << "a thousand piles came and went";
}

// The doors start locked with no call to lock them. Locked means two things at once: the door's
// body is kinematic, so pushes do not move it, and the obstacle on the parent object is enabled
// for navigation. Unlocking has to reverse both.
TEST_F(Chunks, LockedDoorsHoldAndBlockUntilTheRoomIsBought) {
    engine::RigidBody* body = nullptr;
    engine::NavObstacle* obstacle = nullptr;
    DoorsController* doors = nullptr;
    StartLevel([&](engine::Object& stage, LevelLinkHub&) {
        engine::Object* set = stage.CreateChild("Doors");
        obstacle = &set->AddComponent<engine::NavObstacle>();
        engine::Object* door = set->CreateChild("Door");
        door->AddComponent<engine::BoxCollider>();
        body = &door->AddComponent<engine::RigidBody>();
        doors = &set->AddComponent<DoorsController>();
        doors->rigidbodies = {body};
    });
    EXPECT_TRUE(doors->ActualLockState());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(obstacle->Enabled());
    doors->SetActualLockState(false);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(obstacle->Enabled());
}

TEST_F(Chunks, AnElevatorTogglesEveryFiveSecondsAndBlocksOnlyWhileClosing) {
    ElevatorDoorsController* elevator = nullptr;
    engine::Object* obstacle = nullptr;
    StartLevel([&](engine::Object& stage, LevelLinkHub&) {
        engine::Object* o = stage.CreateChild("Elevator");
        elevator = &o->AddComponent<ElevatorDoorsController>();
        // A random offset would shift the first toggle, and the checks sit only 0.1 s either side
        // of it.
        elevator->useRandomOffset = false;
        elevator->doors = {o->CreateChild("Left")};
        obstacle = o->CreateChild("Obstacle");
        elevator->navMeshObstacle = obstacle;
    });
    Seconds(4.9);
    EXPECT_FALSE(elevator->IsOpened());
    Seconds(0.2);
    EXPECT_TRUE(elevator->IsOpened());
    Seconds(1.1);
    EXPECT_FALSE(obstacle->ActiveSelf()) << "open once the doors have slid";
    EXPECT_NEAR(elevator->doors[0]->LocalScale().x, ElevatorDoorsController::kOpenScaleX, 1e-3);
    Seconds(4);
    EXPECT_FALSE(elevator->IsOpened());
    // Taken about 0.2 s into the closing, when the obstacle has to be back.
    EXPECT_TRUE(obstacle->ActiveSelf());
}

}  // namespace
