// Level 0 as the game loads it: the wiring that the rules rely on holds in the built scene, and rooms, areas
// and bunks are bought by standing at their pads, and stay bought after a restart.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <set>

#include "content/scenes/levels.h"
#include "content/scenes/room.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_door.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "framework/behaviours/bounce_enablers.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/chunks/chunk.h"
#include "hospital/chunks/chunk_system.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/props/doors_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/sector_line_controller.h"
#include "hospital/saves/save_keys.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/key_item_controller.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/app_fixture.h"

namespace {

constexpr float kOnMesh = .1f;
constexpr float kStandReach = 1.5f;
constexpr float kBunkToPatient = 1.6f;
constexpr float kGateRadius = 1.1f;

class LevelZero : public testing_support::AppTest {
protected:
    /// Starts the game and plays past the lobby's first touch.
    void Play() {
        Start();
        Seconds(3);
        engine::Input& input = World().GetInput();
        const glm::vec2 middle = input.ScreenSize() * glm::vec2(.5f, .3f);
        input.PointerDown(1, middle);
        Seconds(.1);
        input.PointerUp(1, middle);
        Seconds(.5);
    }
    engine::World& World() { return game->World(); }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (const auto& scene : World().Scenes().Loaded())
            for (int i = 0; i < scene->RootCount(); ++i)
                for (T* c : scene->Root(i)->GetComponentsInChildren<T>(true)) found.push_back(c);
        return found;
    }
    RoomLinkHub& Room(const std::string& name) {
        for (RoomLinkHub* hub : All<RoomLinkHub>())
            if (hub->RoomName() == name) return *hub;
        throw std::runtime_error("no room " + name);
    }
    engine::Object& Doctor() { return *World().Scenes().FindActiveObject("Doctor"); }
    /// Stands the doctor on the zone until it is bought.
    bool BuyAt(BuyableTriggerZone& zone, double maxSeconds = 30) {
        Doctor().SetPosition(zone.GetObject().Position());
        for (double t = 0; t < maxSeconds && !zone.IsBought(); t += .5) Seconds(.5);
        Doctor().SetPosition(Room("Trauma").GetObject().Position() - glm::vec3(4, 0, 2));
        Seconds(.5);
        return zone.IsBought();
    }
    /// Whether the point lies on the room's floor, in its own space (depth along +X from the doorway).
    static bool InRoom(const RoomLinkHub& room, glm::vec3 p) {
        const glm::vec3 local = room.GetObject().InverseTransformPoint(p);
        return local.x > 0 && local.x < content::room::kDepth &&
               std::abs(local.z) < content::room::kWidth * .5f;
    }
    static float OffMesh(glm::vec3 p) {
        glm::vec3 onMesh;
        if (!engine::NavMesh::SamplePosition(p, onMesh)) return 1e9f;
        return glm::distance(p, onMesh);
    }
    static bool Reachable(glm::vec3 from, glm::vec3 to) {
        glm::vec3 a, b;
        engine::NavPath path;
        return engine::NavMesh::SamplePosition(from, a) && engine::NavMesh::SamplePosition(to, b) &&
               engine::NavMesh::CalculatePath(a, b, path) == engine::NavPathStatus::Complete;
    }
};

TEST_F(LevelZero, KeepsTheWiringThatTheRulesRelyOn) {
    Play();
    ASSERT_TRUE(engine::NavMesh::IsBaked());

    std::set<std::string> keys;
    for (SaveKeys* saveKeys : All<SaveKeys>())
        for (const SaveKeyData& key : saveKeys->keys)
            EXPECT_TRUE(keys.insert(key.key).second) << "save key used twice: " << key.key;

    for (BuyableTriggerZone* zone : All<BuyableTriggerZone>()) {
        SCOPED_TRACE(zone->GetObject().Name());
        EXPECT_GT(zone->startCost, 0);
        if (zone->GetObject().ActiveInHierarchy() && !zone->IsBought()) {
            EXPECT_GT(zone->CurrentCost(), 0) << "priced by the economy";
        }
    }

    // The teleport onward gets a clear spot of the hall: nothing stands there but the floor and its own pad.
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(content::kLevel0TeleportSpot + glm::vec3(0, kGateRadius, 0),
                                        kGateRadius, engine::kAllLayers, engine::QueryTriggers::Collide)) {
        const std::string& name = c->GetObject().Name();
        EXPECT_TRUE(name == "Ground" || name.starts_with("TeleportZone"))
            << name << " in the teleport's spot";
    }

    int players = 0;
    for (engine::Collider* collider : All<engine::Collider>())
        players += collider->GetObject().CompareTag("Player") ? 1 : 0;
    EXPECT_EQ(players, 1) << "colliders tagged Player";

    ChunkSystem* chunks = All<ChunkSystem>().front();
    const std::map<std::string, bool> open = {{"Trauma", true}, {"Infection", false}, {"Surgery", false}};
    for (const auto& [name, isOpen] : open) {
        SCOPED_TRACE(name);
        RoomLinkHub& room = Room(name);
        EXPECT_EQ(room.patientSpawnManager->GetObject().ActiveInHierarchy(), isOpen) << "the spawner";
        EXPECT_EQ(room.sectorDoors->ActualLockState(), !isOpen) << "the doors";
        Chunk* chunk = room.patientSpawnManager->relatedChunk.Get();
        ASSERT_NE(chunk, nullptr) << "patients join the room's chunk";
        EXPECT_EQ(room.CoreAssistantManager()->relatedChunk.Get(), chunk) << "and so do the staff";
        EXPECT_NE(std::find(chunks->chunks.begin(), chunks->chunks.end(), engine::Ref<Chunk>(chunk)),
                  chunks->chunks.end());
        EXPECT_TRUE(chunk->RenderersEnabled());
        ASSERT_EQ(room.sectorsZonesActivators.size(), 2u);
        EXPECT_TRUE(room.sectorsZonesActivators[0]->GetObject().ActiveSelf()) << "the first area's zone";
        EXPECT_FALSE(room.sectorsZonesActivators[1]->GetObject().ActiveSelf()) << "the second area's zone";
        ASSERT_EQ(room.AllBunks().size(), 9u);
        const glm::vec3 spawn = room.GetObject().FindDescendant(name + "_Spawn")->Position();
        EXPECT_TRUE(InRoom(room, spawn));
        for (const char* group : {"_Wait", "_Seats", "_Exit"})
            EXPECT_TRUE(InRoom(room, room.GetObject().FindDescendant(name + group)->Position())) << group;
        for (const auto& bunk : room.AllBunks()) {
            SCOPED_TRACE(bunk->GetObject().Name());
            EXPECT_TRUE(bunk->IsFree());
            EXPECT_TRUE(InRoom(room, bunk->GetObject().Position()));
            if (bunk->BuyableZone()) {
                EXPECT_NE(&bunk->BuyableZone()->GetObject(), &bunk->GetObject())
                    << "its zone is on an object of its own";
            }
            EXPECT_LE(glm::distance(bunk->GetObject().Position(), bunk->PatientPosition()->Position()),
                      kBunkToPatient);
            EXPECT_TRUE(Reachable(spawn, bunk->GetObject().Position())) << "staff reach the bunk";
        }
        for (MedicineStandController* stand :
             room.GetObject().GetComponentsInChildren<MedicineStandController>()) {
            SCOPED_TRACE(stand->GetObject().Name());
            EXPECT_TRUE(InRoom(room, stand->GetObject().Position()));
            EXPECT_LE(OffMesh(stand->GetObject().Position()), kStandReach);
            EXPECT_TRUE(Reachable(spawn, stand->GetObject().Position()));
        }
    }
    auto* points = All<MovementManagement>().front();
    for (const MovementPointData& group : points->movementPoints)
        for (const auto& point : group.points) EXPECT_LE(OffMesh(point->Position()), kOnMesh) << group.key;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, DoorsStartShutSwingOpenForTheDoctorAndHoldWhileTheRoomIsLocked) {
    Play();
    auto leaves = [&](const std::string& room) {
        return Room(room).sectorDoors->GetObject().GetComponentsInChildren<engine::HingeDoor>();
    };
    for (const char* room : {"Trauma", "Infection", "Surgery"})
        for (engine::HingeDoor* leaf : leaves(room)) {
            EXPECT_LT(std::abs(leaf->Angle()), 2) << room;
            // Shut is across the doorway: the leaf's free edge runs along the room's width.
            const glm::vec3 edge = leaf->GetObject().TransformDirection({1, 0, 0});
            const glm::vec3 across = Room(room).GetObject().TransformDirection({0, 0, 1});
            EXPECT_GT(std::abs(glm::dot(edge, across)), .99f) << room << " stands shut";
        }

    // Walks the doctor from the hall through a doorway, along the room's depth.
    auto walkIn = [&](const std::string& name) {
        const engine::Object& room = Room(name).GetObject();
        Doctor().SetPosition(room.TransformPoint({-2, 0, .4f}));
        Seconds(.2);
        float widest = 0;
        auto* controller = Doctor().GetComponent<engine::CharacterController>();
        for (int frame = 0; frame < 120; ++frame) {
            controller->Move(room.TransformDirection({1, 0, 0}) * (2.25f / 60));
            game->Frame(1.0 / 60);
            for (engine::HingeDoor* leaf : leaves(name)) widest = std::max(widest, std::abs(leaf->Angle()));
        }
        return std::pair{room.InverseTransformPoint(Doctor().Position()).x, widest};
    };
    const auto [intoTrauma, traumaSwing] = walkIn("Trauma");
    EXPECT_GT(intoTrauma, 1) << "walked into the open room";
    EXPECT_GT(traumaSwing, 30) << "its doors swung";
    const auto [intoInfection, infectionSwing] = walkIn("Infection");
    EXPECT_LT(intoInfection, 0) << "stopped at the locked doors";
    EXPECT_LT(infectionSwing, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, ALineHidesOneKeyUnderABunkThatTheDoctorPicksUp) {
    Play();
    PlayerMoney::AddMoney(5000);
    RoomLinkHub& trauma = Room("Trauma");
    ASSERT_TRUE(BuyAt(*trauma.sectorsZonesActivators[0]));
    Seconds(1);  // the area's line starts and picks its bunk
    SectorLineController& line = *trauma.Lines()[1];
    ASSERT_GE(line.IndexOfBunkWithKey(), 0);
    BunkController& chosen = *line.Bunks()[static_cast<size_t>(line.IndexOfBunkWithKey())];
    const int keys = PlayerKeys::Keys();
    ASSERT_TRUE(BuyAt(*chosen.BuyableZone()->GetComponent<BuyableTriggerZone>()));
    KeyItemController* key = All<KeyItemController>().empty() ? nullptr : All<KeyItemController>().front();
    ASSERT_NE(key, nullptr) << "the bunk threw the line's key";
    Doctor().SetPosition(key->GetObject().Position());
    Seconds(3);
    EXPECT_EQ(PlayerKeys::Keys(), keys + 1) << "the key flew to the counter";
    EXPECT_TRUE(All<KeyItemController>().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, RoomsAreasAndBunksAreBoughtAtTheirPadsAndStayBought) {
    Play();
    PlayerMoney::AddMoney(5000);
    RoomLinkHub& infection = Room("Infection");
    ASSERT_TRUE(BuyAt(*infection.sectorOpenZone));
    EXPECT_FALSE(infection.sectorDoors->ActualLockState()) << "the doors open";
    EXPECT_TRUE(infection.patientSpawnManager->GetObject().ActiveInHierarchy()) << "patients come";

    RoomLinkHub& trauma = Room("Trauma");
    ASSERT_TRUE(BuyAt(*trauma.sectorsZonesActivators[0]));
    EXPECT_TRUE(trauma.sectorsZones[0]->GetObject().ActiveSelf()) << "the area's line shows";
    EXPECT_FALSE(trauma.sectorsZonesColliders[0]->ActiveSelf()) << "its barrier goes";
    EXPECT_TRUE(trauma.sectorsZonesColliders[1]->ActiveSelf()) << "the next barrier stands";
    EXPECT_TRUE(trauma.sectorsZonesActivators[1]->GetObject().ActiveSelf()) << "the next area's zone shows";

    BunkController& bunk = *trauma.AllBunks()[1];
    ASSERT_TRUE(BuyAt(*bunk.BuyableZone()->GetComponent<BuyableTriggerZone>()));
    EXPECT_TRUE(bunk.IsBought());
    EXPECT_TRUE(bunk.GetObject().FindChild("Bed")->ActiveSelf()) << "the bed stops the doctor";
    const int money = PlayerMoney::Money();
    Seconds(6);  // the disk catches up

    game.reset();
    Play();
    EXPECT_EQ(PlayerMoney::Money(), money);
    EXPECT_FALSE(Room("Infection").sectorDoors->ActualLockState());
    EXPECT_TRUE(Room("Infection").patientSpawnManager->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(Room("Trauma").sectorsZonesColliders[0]->ActiveSelf());
    EXPECT_TRUE(Room("Trauma").sectorsZonesActivators[1]->GetObject().ActiveSelf());
    EXPECT_TRUE(Room("Trauma").AllBunks()[1]->IsBought());
    EXPECT_FALSE(Room("Surgery").patientSpawnManager->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, AnAreasUnlockButtonShowsOverItsPadAndATicketBuysTheAreaAtOnce) {
    Play();
    GameParametersHub::SetBonusTickets(1);
    BuyableTriggerZone& pad = *Room("Trauma").sectorsZonesActivators[0];
    engine::CanvasGroup& button = *pad.GetComponent<RoomZoneBuyTriggerController>()->rvButtonCG;
    EXPECT_FALSE(button.GetObject().ActiveInHierarchy()) << "hidden while nobody stands there";
    Doctor().SetPosition(pad.GetObject().Position());
    Seconds(1);
    ASSERT_TRUE(button.GetObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(button.alpha, 1);

    const glm::vec3 seen = engine::Camera::Main()->WorldToScreenPoint(button.GetObject().Position());
    const glm::vec2 middle{seen.x, seen.y};
    engine::Input& input = World().GetInput();
    input.PointerDown(2, middle);
    Seconds(.1);
    input.PointerUp(2, middle);
    Seconds(.5);
    EXPECT_TRUE(pad.IsBought()) << "a tap on the button at " << middle.x << ", " << middle.y;
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    EXPECT_TRUE(Room("Trauma").sectorsZones[0]->GetObject().ActiveSelf()) << "the area's line shows";
}

}  // namespace
