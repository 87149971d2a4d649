// Level 0 as the game loads it: the wiring that the rules rely on holds in the built scene, and rooms, areas
// and bunks are bought by standing at their pads, and stay bought after a restart.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <set>

#include "content/models/people.h"
#include "content/scenes/levels.h"
#include "content/scenes/money_case_loot.h"
#include "content/scenes/room.h"
#include "content/scenes/treatment.h"
#include "engine/canvas/canvas.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_door.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "framework/behaviours/bounce_enablers.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_manager.h"
#include "hospital/chunks/chunk.h"
#include "hospital/chunks/chunk_system.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/drop_items_generator.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/props/chill_zone_manager.h"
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
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/minigames/fortune_wheel_minigame.h"
#include "progression/minigames/minigame.h"
#include "progression/minigames/treatment_minigames.h"
#include "progression/money_case/vip_case_controller.h"
#include "progression/shops/player_upgrades_shop_trigger.h"
#include "progression/staff/assistant_menu_trigger.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/app_fixture.h"
#include "support/nav_query.h"
#include "support/prepared_profile.h"
#include "ui/overlays/in_app_review_overlay.h"
#include "ui/screens/tkgui.h"

namespace {

using testing_support::kBunkToPatient;
using testing_support::kOnMesh;
using testing_support::kStandReach;
using testing_support::OffMesh;
using testing_support::Reachable;

// Runs the whole game on Level 0 and drives it as a player does, by touches, by standing the
// doctor on pads and by letting time pass. Play starts it, All and Room find live components, and
// BuyAt buys a zone and steps the doctor away again. A purchase changes the scene and the walkable
// mesh, so tests buy first, wait, and only then measure paths and overlaps. Restart tests drop the
// game and call Play again over the same profile, so what they find afterwards came from the save.
constexpr float kGateRadius = 1.1f;
/// Room enough for the doctor to stand on a pad.
constexpr float kDoctorRadius = .4f;

// The helpers work on the running game, so they need Play first. Pointers and references from All,
// Room and Doctor belong to that game and must not be used after game.reset(); look them up again
// instead.
class LevelZero : public testing_support::AppTest {
protected:
    /// A player past the tutorial, which holds nothing back.
    void SetUp() override {
        // The base set-up comes first because the fixture's profile is written to next, and the
        // write must precede Start so that the game loads with the tutorial already finished.
        AppTest::SetUp();
        testing_support::WriteTutorialFinished(profile);
    }
    /// Starts the game and plays past the lobby's first touch.
    void Play() {
        Start();
        Seconds(3);
        engine::Input& input = World().GetInput();
        // Half the width across and .3 of the height: (200, 270) on a 400 by 900 screen.
        const glm::vec2 middle = input.ScreenSize() * glm::vec2(.5f, .3f);
        input.PointerDown(1, middle);
        // Time passes between press and release, so the game runs frames with the finger down and
        // sees a tap.
        Seconds(.1);
        input.PointerUp(1, middle);
        Seconds(.5);
    }
    engine::World& World() { return game->World(); }

    // Walks the loaded scenes root by root and includes inactive objects, so parts of locked rooms
    // and hidden signs are found too. The list is a snapshot: ask again after something is spawned
    // or destroyed. It is empty when nothing matches, so a caller that takes front() relies on the
    // level having at least one.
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
        // Throwing lets callers use the reference without a null check, and a misspelt or renamed
        // room ends the test with its name in the message.
        throw std::runtime_error("no room " + name);
    }
    engine::Object& Doctor() { return *World().Scenes().FindActiveObject("Doctor"); }
    /// Stands the doctor on the zone until it is bought, closing any advert that comes up meanwhile as a
    /// player would.
    bool BuyAt(BuyableTriggerZone& zone, double maxSeconds = 30) {
        // He is placed once and left there while the loop waits in half-second steps, at most 60
        // of them for the default 30 seconds. A zone that is already bought skips the loop.
        Doctor().SetPosition(zone.GetObject().Position());
        for (double t = 0; t < maxSeconds && !zone.IsBought(); t += .5) {
            Seconds(.5);
            if (engine::device::Device::Adverts().Showing()) engine::device::Device::Adverts().CloseShowing();
        }
        // Leaves the pad for a spot set off from the Trauma room, so that he triggers nothing more
        // there. Several tests then take his position as their starting point in the hall, so
        // moving this spot moves their path checks as well.
        Doctor().SetPosition(Room("Trauma").GetObject().Position() - glm::vec3(4, 0, 2));
        Seconds(.5);
        return zone.IsBought();
    }
    /// Whether the point lies on the room's floor, in its own space (depth along +X from the doorway).
    static bool InRoom(const RoomLinkHub& room, glm::vec3 p) {
        // In the room's own space the test is the same however the room is turned. Height is
        // ignored and the borders are outside: with a width of 10, a z of 4.9 is in and 5 is out.
        const glm::vec3 local = room.GetObject().InverseTransformPoint(p);
        return local.x > 0 && local.x < content::room::kDepth &&
               std::abs(local.z) < content::room::kWidth * .5f;
    }
};

TEST_F(LevelZero, KeepsTheWiringThatTheRulesRelyOn) {
    Play();
    // The reachability and distance checks below ask the mesh, so there is no point in going on
    // without one.
    ASSERT_TRUE(engine::NavMesh::IsBaked());

    for (BuyableTriggerZone* zone : All<BuyableTriggerZone>()) {
        SCOPED_TRACE(zone->GetObject().Name());
        EXPECT_GT(zone->startCost, 0);
        // A current price is asked just of zones on offer; for a bought or inactive zone the start
        // cost above is the one check.
        if (zone->GetObject().ActiveInHierarchy() && !zone->IsBought()) {
            EXPECT_GT(zone->CurrentCost(), 0) << "priced by the economy";
        }
    }

    // The teleport onward gets a clear spot of the hall: nothing stands there but the floor and its own pad.
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(content::kOnwardTeleportSpot + glm::vec3(0, kGateRadius, 0),
                                        kGateRadius, engine::kAllLayers, engine::QueryTriggers::Collide)) {
        // The sphere is raised by its own radius, 1.1, so it rests on the floor, and triggers are
        // included, so another pad reaching in fails as a solid prop does. The teleport's own
        // parts are let through by the start of their name.
        const std::string& name = c->GetObject().Name();
        EXPECT_TRUE(name == "Ground" || name.starts_with("TeleportZone"))
            << name << " in the teleport's spot";
    }

    ChunkSystem* chunks = All<ChunkSystem>().front();
    const std::map<std::string, bool> open = {{"Trauma", true}, {"Infection", false}, {"Surgery", false}};
    for (const auto& [name, isOpen] : open) {
        SCOPED_TRACE(name);
        RoomLinkHub& room = Room(name);
        EXPECT_EQ(room.patientSpawnManager->GetObject().ActiveInHierarchy(), isOpen) << "the spawner";
        // The lock state is the opposite of open, so a true entry in the map expects false here.
        EXPECT_EQ(room.sectorDoors->ActualLockState(), !isOpen) << "the doors";
        Chunk* chunk = room.patientSpawnManager->relatedChunk.Get();
        ASSERT_NE(chunk, nullptr) << "patients join the room's chunk";
        EXPECT_EQ(room.CoreAssistantManager()->relatedChunk.Get(), chunk) << "and so do the staff";
        // Sharing a chunk is not enough: it must also be in the chunk system's list.
        EXPECT_NE(std::find(chunks->chunks.begin(), chunks->chunks.end(), engine::Ref<Chunk>(chunk)),
                  chunks->chunks.end());
        EXPECT_TRUE(chunk->RenderersEnabled());
        ASSERT_EQ(room.sectorsZonesActivators.size(), 2u);
        // ActiveSelf leaves parents out of account, so the same expectation can hold for a locked
        // room as for the open one.
        EXPECT_TRUE(room.sectorsZonesActivators[0]->GetObject().ActiveSelf()) << "the first area's zone";
        EXPECT_FALSE(room.sectorsZonesActivators[1]->GetObject().ActiveSelf()) << "the second area's zone";
        ASSERT_EQ(room.AllBunks().size(), 9u);
        // Markers are found by names built from the room's, such as Trauma_Spawn, and the result
        // is used without a null check, so renaming a room means renaming its markers.
        const glm::vec3 spawn = room.GetObject().FindDescendant(name + "_Spawn")->Position();
        EXPECT_TRUE(InRoom(room, spawn));
        for (const char* group : {"_Wait", "_Seats", "_Exit"})
            EXPECT_TRUE(InRoom(room, room.GetObject().FindDescendant(name + group)->Position())) << group;
        for (const auto& bunk : room.AllBunks()) {
            SCOPED_TRACE(bunk->GetObject().Name());
            EXPECT_TRUE(bunk->IsFree());
            EXPECT_TRUE(InRoom(room, bunk->GetObject().Position()));
            // Bunks without a zone are let through, since not every bunk has to be bought.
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
            // A stand may lie off the mesh itself, provided walkable floor comes within the reach
            // allowed here.
            EXPECT_LE(OffMesh(stand->GetObject().Position()), kStandReach);
            EXPECT_TRUE(Reachable(spawn, stand->GetObject().Position()));
        }
        // A line stands among its bunks, so that a key it hands out flies from the line.
        for (SectorLineController* line :
             room.GetObject().GetComponentsInChildren<SectorLineController>(true)) {
            SCOPED_TRACE(line->GetObject().Name());
            ASSERT_EQ(line->bunks.size(), 3u);
            // Of the line's three bunks, number 1 is the middle one, so the line's origin has to
            // coincide with it.
            EXPECT_LT(glm::distance(line->GetObject().Position(), line->bunks[1]->GetObject().Position()),
                      .1f);
        }
    }
    // The chill zone's TV shows a moving picture.
    ChillZoneManager* chill = LevelLinkHub::i()->GetModule<ChillZoneManager>();
    ASSERT_NE(chill, nullptr);
    ASSERT_TRUE(chill->tvScreen);
    // The offset alone would not prove a moving picture, because a pattern of zero strength shows
    // nothing when it shifts.
    EXPECT_GT(chill->tvScreen->pattern.strength, 0);
    const glm::vec2 picture = chill->tvScreen->pattern.offset;
    Seconds(.5);
    EXPECT_NE(chill->tvScreen->pattern.offset, picture);
    auto* points = All<MovementManagement>().front();
    for (const MovementPointData& group : points->movementPoints)
        for (const auto& point : group.points) EXPECT_LE(OffMesh(point->Position()), kOnMesh) << group.key;
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, OnceEverythingIsBoughtTheDoctorWalksToEveryRoomAndEveryPadOnClearFloor) {
    Play();
    PlayerMoney::AddMoney(100000);
    for (const char* name : {"Infection", "Surgery"})
        ASSERT_TRUE(BuyAt(*Room(name).sectorOpenZone, 90)) << name;
    // The order within a room matters: the second area's zone is inactive until the first has been
    // bought.
    for (const char* name : {"Trauma", "Infection", "Surgery"})
        for (const auto& area : Room(name).sectorsZonesActivators) ASSERT_TRUE(BuyAt(*area, 90)) << name;
    Seconds(1);  // the mesh is baked again
    // The last BuyAt left him off the pads, which makes this a fair start for the walks below.
    const glm::vec3 hall = Doctor().Position();

    // The object is borrowed from the scene. Entries for rooms and desks pass false for the last
    // field, which excuses them from the overlap check at the end.
    struct Pad {
        std::string what;
        engine::Object* object;
        /// A ring or pad of its own, which no other reaches.
        bool alone = true;
    };
    std::vector<Pad> pads;
    for (const char* name : {"Trauma", "Infection", "Surgery"})
        pads.push_back({name, Room(name).GetObject().FindDescendant(std::string(name) + "_Spawn"), false});
    // Adds one entry per takeable zone under the owner, inactive ones included, so an owner
    // without such a zone adds nothing and shows up in the count below.
    auto ringsOf = [&](engine::Object& owner, const std::string& what) {
        for (auto* zone : owner.GetComponentsInChildren<TakeableItemTriggerZone>(true))
            pads.push_back({what, &zone->GetObject()});
    };
    for (auto* station : All<IdleMoneyitemController>()) ringsOf(station->GetObject(), "idle station");
    for (auto* game : All<Minigame>()) ringsOf(game->GetObject(), game->GetObject().Name());
    for (auto* shop : All<PlayerUpgradesShopTrigger>()) ringsOf(shop->GetObject(), shop->GetObject().Name());
    // It wakes where the desk's pad lay, once the desk is bought.
    for (auto* desk : All<AssistantMenuTrigger>()) pads.push_back({"staff desk", &desk->GetObject(), false});
    // The sum is 14. It guards the loop that follows, which would pass without checking anything
    // if the lookups came back empty.
    EXPECT_EQ(pads.size(), 3u + 3 + 3 + 2 + 3) << "rooms, stations, minigames, shops and desks";

    for (const auto& [what, pad, alone] : pads) {
        const glm::vec3 at = pad->Position();
        SCOPED_TRACE(fmt::format("{} at ({:.1f}, {:.1f})", what, at.x, at.z));
        EXPECT_LT(OffMesh(at), kOnMesh * 3) << "on walkable floor";
        EXPECT_TRUE(Reachable(hall, at)) << "the doctor walks there from the hall";
        // A sphere of radius .4 at height 1 spans heights .6 to 1.4, about the doctor's trunk.
        // Triggers are left out here, as they do not block him; the second query takes them in.
        for (engine::Collider* c : engine::Physics::OverlapSphere(
                 at + glm::vec3(0, 1, 0), kDoctorRadius, engine::kAllLayers, engine::QueryTriggers::Ignore))
            EXPECT_TRUE(c->GetObject().CompareTag("Player") || c->GetObject().Name() == "Ground")
                << c->GetObject().Name()
                << " stands on it";  // Standing on it does nothing else: no other ring or pad reaches it.
        if (!alone) continue;
        for (engine::Collider* c :
             engine::Physics::OverlapSphere(at + glm::vec3(0, 1, 0), kDoctorRadius, engine::kAllLayers,
                                            engine::QueryTriggers::Collide)) {
            engine::Object& other = c->GetObject();
            // The pad's own trigger and solid colliders are passed over, leaving foreign triggers
            // to be judged.
            if (&other == pad || !c->isTrigger) continue;
            EXPECT_FALSE(other.GetComponent<BuyableTriggerZone>() ||
                         other.GetComponent<TakeableItemTriggerZone>())
                << other.Name() << " lies on it too";
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, NoMinigameRingLiesOnTheWayBetweenTheHallsDoorways) {
    Play();
    PlayerMoney::AddMoney(100000);
    for (const char* name : {"Infection", "Surgery"})
        ASSERT_TRUE(BuyAt(*Room(name).sectorOpenZone, 90)) << name;
    Seconds(1);  // the mesh is baked again
    // Just inside each doorway, and the way onward at the hall's near end.
    std::vector<glm::vec3> ends = {content::kOnwardTeleportSpot};
    // Depth runs along +X from the doorway, so this is 1.5 into the room, past the doors.
    for (const char* name : {"Trauma", "Infection", "Surgery"})
        ends.push_back(Room(name).GetObject().TransformPoint({1.5f, 0, 0}));
    std::vector<engine::Object*> rings;
    for (auto* game : All<Minigame>())
        for (auto* zone : game->GetObject().GetComponentsInChildren<TakeableItemTriggerZone>(true))
            rings.push_back(&zone->GetObject());
    // Fixes the number found, since with no rings the loops below would have nothing to compare.
    ASSERT_EQ(rings.size(), 3u);
    // A doctor walking the shortest way keeps this far from a ring's middle, or he steps onto it.
    constexpr float kClear = .9f + kDoctorRadius + .2f;
    // Starting b after a walks a pair once: four ends make six ways.
    for (size_t a = 0; a < ends.size(); ++a)
        for (size_t b = a + 1; b < ends.size(); ++b) {
            glm::vec3 from, to;
            // The ends are moved onto the mesh first, so the path is asked for between points that
            // lie on it.
            ASSERT_TRUE(engine::NavMesh::SamplePosition(ends[a], from));
            ASSERT_TRUE(engine::NavMesh::SamplePosition(ends[b], to));
            engine::NavPath path;
            ASSERT_EQ(engine::NavMesh::CalculatePath(from, to, path), engine::NavPathStatus::Complete);
            for (size_t i = 0; i + 1 < path.corners.size(); ++i)
                for (engine::Object* ring : rings) {
                    const glm::vec3 p = ring->Position(), u = path.corners[i], v = path.corners[i + 1];
                    // Finds the point of the stretch from u to v nearest the ring. With u at (0,
                    // 0, 0), v at (4, 0, 0) and p at (1, 0, 2), t is 4 / 16 = .25 and the nearest
                    // point is (1, 0, 0), a distance of 2.
                    const glm::vec3 d = v - u;
                    // The clamp keeps the point between the two corners, and the 1e-6 prevents a
                    // division by zero when they coincide.
                    const float t =
                        glm::clamp(glm::dot(p - u, d) / std::max(glm::dot(d, d), 1e-6f), 0.f, 1.f);
                    const glm::vec3 near = u + d * t;
                    // Measured on the floor plan, so height plays no part. The clearance is .9 +
                    // .4 + .2 = 1.5, which the distance of 2 in the example passes.
                    EXPECT_GT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(near.x, near.z)), kClear)
                        << ring->Parent()->Name() << "'s ring on the way " << a << " to " << b;
                }
        }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, NoWorldSignOfTheLevelStandsInTheWheelsCloseUp) {
    Play();
    PlayerMoney::AddMoney(100000);
    for (const char* name : {"Infection", "Surgery"})
        ASSERT_TRUE(BuyAt(*Room(name).sectorOpenZone, 90)) << name;
    Seconds(1);
    // Signs are drawn over the picture, so one anywhere in the view shows through the game; signs hidden now
    // may show later, so they count too.
    World().GetInput().SetScreenSize({540, 960});
    // A camera of the test's own stands in for the close-up, with the main camera's field of view.
    // It is not made the main one, so the game's camera is left as it was.
    engine::Object* eye = World().Scenes().Loaded().front()->CreateRoot("CloseUp");
    auto& view = eye->AddComponent<engine::Camera>();
    view.fieldOfView = engine::Camera::Main()->fieldOfView;
    for (auto* game : All<FortuneWheelMinigame>()) {
        ASSERT_FALSE(game->cameraPoints.empty());
        eye->SetPosition(game->cameraPoints.front()->Position());
        eye->SetRotation(game->cameraPoints.front()->Rotation());
        for (engine::Canvas* canvas : All<engine::Canvas>()) {
            engine::Object& sign = canvas->GetObject();
            // Canvases outside the world's space and signs that belong to the wheel itself are not
            // intruders.
            if (canvas->renderMode != engine::RenderMode::WorldSpace || sign.IsChildOf(&game->GetObject()))
                continue;
            // The sign's own size where it has been laid out, and room for a small one where not.
            float radius = .6f;
            if (const auto* rect = sign.GetComponent<engine::RectTransform>(); rect && rect->LaidOutBy()) {
                const engine::Rect r = rect->GetRect();
                // Takes two opposite corners of the sign's rectangle into the world. Half the
                // distance between them is the radius of a sphere around the sign: 2.5 for a sign
                // 3 by 4, and not less than .6.
                const glm::vec3 lo = rect->OutputMatrix() * glm::vec4(r.min, 0, 1);
                const glm::vec3 hi = rect->OutputMatrix() * glm::vec4(r.Max(), 0, 1);
                radius = std::max(radius, glm::distance(lo, hi) * .5f);
            }
            // A sphere reaches beyond the sign's flat rectangle, so this errs on the strict side:
            // a sign just outside the view can fail too.
            EXPECT_FALSE(view.SeesSphere(sign.Position(), radius))
                << sign.Parent()->Parent()->Name() << "/" << sign.Parent()->Name() << "/" << sign.Name();
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, TheDoctorOnATreatmentRingHidesNoneOfThePatientInTheCloseUp) {
    Play();
    PlayerMoney::AddMoney(100000);
    for (const char* name : {"Infection", "Surgery"})
        ASSERT_TRUE(BuyAt(*Room(name).sectorOpenZone, 90)) << name;
    Seconds(1);
    // The doctor, a third taller than a patient, as a pillar on the ring; the close-up's sight lines to the
    // patient's head and middle pass it by.
    constexpr float kDoctorTop = 2.4f, kDoctorWidth = .55f;
    int spots = 0;
    for (auto* game : All<Minigame>()) {
        // The wheel has no patient to look at, and its view is tested above. The two remaining
        // spots are counted at the end, so a lost one is noticed.
        if (dynamic_cast<FortuneWheelMinigame*>(game)) continue;
        SCOPED_TRACE(game->GetObject().Name());
        ++spots;
        engine::Object& spot = game->GetObject();
        const glm::vec3 eye = game->cameraPoints.front()->Position();
        const glm::vec3 ring = spot.FindDescendant("StartZone")->Position();
        const engine::Object& patient = *spot.FindChild("Patient");
        for (std::string_view part : {content::models::part::kHead, content::models::part::kHips}) {
            const engine::Object* body = patient.FindDescendant(part);
            ASSERT_NE(body, nullptr) << part;
            const glm::vec3 to = body->Position();
            float nearest = 1e9f;
            // Steps along the sight line in hundredths and measures how close it passes to the
            // ring's middle on the floor plan.
            for (float t = 0; t <= 1; t += .01f) {
                const glm::vec3 q = eye + (to - eye) * t;
                // Points above the pillar pass over his head and do not count. From an eye at
                // height 5 to a head at height 1, the line comes down to 2.4 at t = .65, so just
                // the rest of it is measured. If no point falls within his height, nearest keeps
                // its huge start value and the check passes.
                if (q.y < 0 || q.y > kDoctorTop) continue;
                nearest = std::min(nearest, glm::distance(glm::vec2(q.x, q.z), glm::vec2(ring.x, ring.z)));
            }
            EXPECT_GT(nearest, kDoctorWidth) << part;
        }
    }
    EXPECT_EQ(spots, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, AMoneyCaseThrownFromAnyBunkLandsOnTheRoomsFloorWithinTheDoctorsReach) {
    Play();
    PlayerMoney::AddMoney(1000000);
    for (const char* name : {"Infection", "Surgery"})
        ASSERT_TRUE(BuyAt(*Room(name).sectorOpenZone, 90)) << name;
    for (const char* name : {"Trauma", "Infection", "Surgery"})
        for (const auto& area : Room(name).sectorsZonesActivators) ASSERT_TRUE(BuyAt(*area, 90)) << name;
    // A line's bunks are offered one after another; how they are paid for is tested above.
    for (int pass = 0; pass < 3; ++pass)
        for (const char* name : {"Trauma", "Infection", "Surgery"})
            for (const auto& bunk : Room(name).AllBunks())
                if (!bunk->IsBought()) {
                    // Buys directly, without walking him to the pad. A bunk that is still unbought
                    // after one pass is tried again on the next, and three passes match the three
                    // bunks in a line.
                    bunk->BuyableZone()->GetComponent<BuyableTriggerZone>()->Buy();
                    Seconds(.2);
                }
    Seconds(1);
    const glm::vec3 hall = Doctor().Position();
    for (const char* name : {"Trauma", "Infection", "Surgery"}) {
        RoomLinkHub& room = Room(name);
        int thrown = 0;
        for (const auto& bunk : room.AllBunks()) {
            SCOPED_TRACE(bunk->GetObject().Name());
            // A bunk that stayed unbought is skipped here but not overlooked: the count of 9 after
            // the loop then falls short.
            if (!bunk->IsBought()) continue;
            ++thrown;
            // A patient cured on the bunk throws the case as the VIP patient does, the moment he gets up.
            engine::Ref<PatientController> patient = room.patientSpawnManager->SpawnPatient(false);
            ASSERT_TRUE(patient);
            bunk->TryPlacePatient(false, *patient);
            Seconds(1);
            // Confirms that the patient really lies on this bunk, since the case is to be thrown
            // from there and the result of placing him is not looked at.
            ASSERT_EQ(bunk->Patient(), patient.Get());
            DropItemsGenerator& drop = content::AddMoneyCaseDrop(patient->GetObject());
            Seconds(.1);
            // A copy, because removing a status changes the patient's own list while the loop runs
            // over it.
            const std::vector<MedicineType> needs = patient->ActivatedStatuses();
            for (MedicineType need : needs) patient->RemoveStatus(need);
            // With his last need met he must be leaving, which is the moment at which the case is
            // thrown.
            ASSERT_EQ(patient->State(), PatientState::GoAway);
            // Remembers the cases already in the level, so the new one is recognised as the
            // pointer missing from this list.
            const std::vector<VIPCaseController*> before = All<VIPCaseController>();
            drop.GenerateDrop();
            // Gives the case time to fly and settle before its resting place is measured.
            Seconds(3);
            std::vector<VIPCaseController*> cases;
            for (VIPCaseController* c : All<VIPCaseController>())
                if (std::find(before.begin(), before.end(), c) == before.end()) cases.push_back(c);
            ASSERT_EQ(cases.size(), 1u);
            const glm::vec3 at = cases.front()->GetObject().Position();
            EXPECT_TRUE(InRoom(room, at)) << "inside the walls";
            EXPECT_LT(at.y, .3f) << "on the floor";
            EXPECT_LT(OffMesh(at), 1.f) << "within the doctor's reach of walkable floor";
            EXPECT_TRUE(Reachable(hall, at));
            // Clears up before the next bunk, so that neither this case nor this patient gets in
            // the way of the next throw.
            engine::Destroy(&cases.front()->GetObject());
            engine::Destroy(&drop.GetObject());
            Seconds(.1);
        }
        EXPECT_EQ(thrown, 9) << name;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, TheReviewPromptIsOfferedOnceWhenTheThirdRoomOpens) {
    // An overlay still sliding away is active but counts as not shown. The interface is looked up
    // on each call, so the same lambda works after the restart.
    auto shown = [] {
        const auto& overlay = Torvik::UI::TKGUI::i()->Get<InAppReviewOverlay>();
        return overlay.GetObject().ActiveSelf() && !overlay.IsHiding();
    };
    Play();
    PlayerMoney::AddMoney(5000);
    EXPECT_FALSE(shown()) << "the first room is open from the start";
    ASSERT_TRUE(BuyAt(*Room("Infection").sectorOpenZone, 90));
    EXPECT_FALSE(shown()) << "the second room";
    ASSERT_TRUE(BuyAt(*Room("Surgery").sectorOpenZone, 90));
    EXPECT_TRUE(shown()) << "the third room";
    constexpr const char* kRequest = R"("service":"review","name":"request")";
    // The prompt on the screen and the logged request are separate facts, and exactly one request
    // is expected for the one prompt.
    EXPECT_EQ(CountLogged({kRequest}), 1);
    // Dismisses the prompt before the restart, so a prompt seen afterwards would be a new one.
    Torvik::UI::TKGUI::i()->Get<InAppReviewOverlay>().OnMaybeLaterTapped();
    Seconds(6);  // the disk catches up

    game.reset();
    Play();
    Seconds(3);
    EXPECT_FALSE(shown()) << "the rooms come back bought, and nothing is offered again";
    // The count takes in both runs, so a total still at 1 means that the second run asked for
    // nothing.
    EXPECT_EQ(CountLogged({kRequest}), 1);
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
            // The absolute value accepts a leaf pointing either way along the width. A limit of
            // .99 allows about 8 degrees off the line.
            EXPECT_GT(std::abs(glm::dot(edge, across)), .99f) << room << " stands shut";
        }

    // Walks the doctor from the hall through a doorway, along the room's depth.
    auto walkIn = [&](const std::string& name) {
        const engine::Object& room = Room(name).GetObject();
        // Starts 2 in front of the doorway, a negative depth, and .4 to one side of its middle.
        Doctor().SetPosition(room.TransformPoint({-2, 0, .4f}));
        Seconds(.2);
        float widest = 0;
        auto* controller = Doctor().GetComponent<engine::CharacterController>();
        for (int frame = 0; frame < 120; ++frame) {
            // One frame moves him 2.25 / 60 = .0375, so 120 frames cover 4.5: unhindered he would
            // go from depth -2 to 2.5. That is why a depth above 1 means he got through and one
            // below 0 means he was stopped.
            controller->Move(room.TransformDirection({1, 0, 0}) * (2.25f / 60));
            game->Frame(1.0 / 60);
            // Keeps the widest swing seen on the way, since the doors may have swung back by the
            // time he stops.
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

TEST_F(LevelZero, CashPilesThrownAtTheDoctorNeitherStopNorShoveHim) {
    Play();
    auto* controller = Doctor().GetComponent<engine::CharacterController>();
    CashManager* cash = All<CashManager>().front();
    // A cure's piles burst out around him as he walks past the bunk, and his magnet pulls them in.
    for (int burst = 0; burst < 4; ++burst) {
        const glm::vec3 from = Doctor().Position();
        cash->SpawnCash(12, content::kCashPile, from + glm::vec3(0, 1, 0), from + glm::vec3(.3f, 0, .2f), .2f,
                        300);
        for (int frame = 0; frame < 30; ++frame) {
            const glm::vec3 before = Doctor().Position();
            // Odd bursts walk him one way and even ones the other, 30 * .0375 = 1.125 at a time,
            // so he goes back and forth over the same stretch of floor.
            const glm::vec3 step(0, 0, (burst % 2 ? 1 : -1) * 2.25f / 60);
            controller->Move(step);
            const glm::vec3 moved = Doctor().Position() - before;
            // His position is read right before and right after Move, so the difference is what
            // that one step achieved. It may differ from the requested .0375 by no more than .001.
            ASSERT_NEAR(glm::length(moved - step), 0, 1e-3f) << "burst " << burst << ", frame " << frame;
            game->Frame(1.0 / 60);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, ALineHidesOneKeyUnderABunkThatTheDoctorPicksUp) {
    Play();
    PlayerMoney::AddMoney(5000);
    RoomLinkHub& trauma = Room("Trauma");
    ASSERT_TRUE(BuyAt(*trauma.sectorsZonesActivators[0]));
    Seconds(1);  // the area's line starts and picks its bunk
    SectorLineController& line = *trauma.Lines()[1];
    // A negative index means that no bunk has been chosen. It must be ruled out before the next
    // line, where the cast would turn it into a huge position.
    ASSERT_GE(line.IndexOfBunkWithKey(), 0);
    BunkController& chosen = *line.Bunks()[static_cast<size_t>(line.IndexOfBunkWithKey())];
    // Counted before the bunk is bought, so the check holds whatever number of keys the player
    // starts with.
    const int keys = PlayerKeys::Keys();
    ASSERT_TRUE(BuyAt(*chosen.BuyableZone()->GetComponent<BuyableTriggerZone>()));
    KeyItemController* key = All<KeyItemController>().empty() ? nullptr : All<KeyItemController>().front();
    ASSERT_NE(key, nullptr) << "the bunk threw the line's key";
    // He is put where the key lies now; the wait covers picking it up and its flight to the
    // counter.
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
    // Buying area 0 should open one step and offer the next: its line appears, its barrier goes,
    // and area 1 gets its zone while its own barrier stays.
    ASSERT_TRUE(BuyAt(*trauma.sectorsZonesActivators[0]));
    EXPECT_TRUE(trauma.sectorsZones[0]->GetObject().ActiveSelf()) << "the area's line shows";
    EXPECT_FALSE(trauma.sectorsZonesColliders[0]->ActiveSelf()) << "its barrier goes";
    EXPECT_TRUE(trauma.sectorsZonesColliders[1]->ActiveSelf()) << "the next barrier stands";
    EXPECT_TRUE(trauma.sectorsZonesActivators[1]->GetObject().ActiveSelf()) << "the next area's zone shows";

    BunkController& bunk = *trauma.AllBunks()[1];
    ASSERT_TRUE(BuyAt(*bunk.BuyableZone()->GetComponent<BuyableTriggerZone>()));
    EXPECT_TRUE(bunk.IsBought());
    EXPECT_TRUE(bunk.GetObject().FindChild("Bed")->ActiveSelf()) << "the bed stops the doctor";
    // Read after the last purchase, so it is the balance that the save must bring back.
    const int money = PlayerMoney::Money();
    Seconds(6);  // the disk catches up

    // The references to the rooms and the bunk end with this game, which is why the checks after
    // it look them up by name again.
    game.reset();
    Play();
    EXPECT_EQ(PlayerMoney::Money(), money);
    EXPECT_FALSE(Room("Infection").sectorDoors->ActualLockState());
    EXPECT_TRUE(Room("Infection").patientSpawnManager->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(Room("Trauma").sectorsZonesColliders[0]->ActiveSelf());
    EXPECT_TRUE(Room("Trauma").sectorsZonesActivators[1]->GetObject().ActiveSelf());
    EXPECT_TRUE(Room("Trauma").AllBunks()[1]->IsBought());
    // A room that was not bought must still be closed, which shows that loading restores the
    // purchases and does not simply open everything.
    EXPECT_FALSE(Room("Surgery").patientSpawnManager->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, EveryRoomsBunksLieHeadInWithTheirFeetAndTheirKeyOnTheAisleFromTheDoor) {
    Play();
    for (const char* name : {"Trauma", "Infection", "Surgery"}) {
        const engine::Object& room = Room(name).GetObject();
        for (const auto& bunk : Room(name).AllBunks()) {
            SCOPED_TRACE(bunk->GetObject().Name());
            // In the room's own space x is the depth from the door, so one comparison serves the
            // three rooms however they are turned.
            const glm::vec3 at = room.InverseTransformPoint(bunk->GetObject().Position());
            const glm::vec3 foot =
                room.InverseTransformPoint(bunk->GetObject().FindChild("Foot")->Position());
            // The foot has to be more than 1 nearer the door: for a bunk at depth 5 it lies at
            // less than 4. The next check keeps it on the same line across the room.
            EXPECT_LT(foot.x, at.x - 1) << "the foot toward the door, the head deeper in";
            EXPECT_NEAR(foot.z, at.z, .01f);
            EXPECT_TRUE(InRoom(Room(name), bunk->GetObject().FindChild("Foot")->Position()));
            EXPECT_LT(OffMesh(bunk->GetObject().FindChild("Foot")->Position()), kOnMesh * 3)
                << "the key lands on walkable floor";
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, EveryBunkOfEveryRoomIsBoughtByStandingOnItsPad) {
    Play();
    PlayerMoney::AddMoney(1000000);
    for (const char* name : {"Infection", "Surgery"})
        ASSERT_TRUE(BuyAt(*Room(name).sectorOpenZone, 90)) << name;
    for (const char* name : {"Trauma", "Infection", "Surgery"})
        for (const auto& area : Room(name).sectorsZonesActivators) ASSERT_TRUE(BuyAt(*area, 90)) << name;
    for (const char* name : {"Trauma", "Infection", "Surgery"}) {
        // Bunks owned from the start are counted too, so the total must come to 9 whichever way
        // they were obtained.
        int bought = 0;
        for (const auto& bunk : Room(name).AllBunks()) {
            SCOPED_TRACE(bunk->GetObject().Name());
            if (bunk->IsBought()) {
                ++bought;
                continue;
            }
            auto* zone = bunk->BuyableZone()->GetComponent<BuyableTriggerZone>();
            // There is one pass here, so a bunk's pad must be on offer when its turn comes: the
            // order of AllBunks has to agree with the order in which the lines offer them.
            ASSERT_TRUE(zone->GetObject().ActiveInHierarchy()) << "its pad is offered";
            // Anywhere on the pad, no ring reaches the doctor: a minigame would start and hold him.
            for (glm::vec3 step : {glm::vec3(0), glm::vec3(.7f, 0, 0), glm::vec3(-.7f, 0, 0),
                                   glm::vec3(0, 0, .7f), glm::vec3(0, 0, -.7f)})
                for (engine::Collider* c : engine::Physics::OverlapSphere(
                         zone->GetObject().Position() + step + glm::vec3(0, 1, 0), kDoctorRadius,
                         engine::kAllLayers, engine::QueryTriggers::Collide))
                    EXPECT_FALSE(c->GetObject().GetComponent<TakeableItemTriggerZone>())
                        << c->GetObject().Parent()->Name() << "'s ring reaches the pad";
            // Read just before standing on the pad, so the drop below belongs to this purchase.
            const int money = PlayerMoney::Money();
            EXPECT_TRUE(BuyAt(*zone)) << "standing on the pad buys the bunk";
            EXPECT_LT(PlayerMoney::Money(), money) << "and the doctor paid for it";
            EXPECT_TRUE(bunk->IsBought());
            bought += bunk->IsBought();
        }
        EXPECT_EQ(bought, 9) << name;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelZero, AnAreasUnlockButtonShowsOverItsPadAndATicketBuysTheAreaAtOnce) {
    Play();
    // One ticket, so spending it leaves exactly 0 at the end.
    GameParametersHub::SetBonusTickets(1);
    BuyableTriggerZone& pad = *Room("Trauma").sectorsZonesActivators[0];
    engine::CanvasGroup& button = *pad.GetComponent<RoomZoneBuyTriggerController>()->rvButtonCG;
    EXPECT_FALSE(button.GetObject().ActiveInHierarchy()) << "hidden while nobody stands there";
    Doctor().SetPosition(pad.GetObject().Position());
    Seconds(1);
    ASSERT_TRUE(button.GetObject().ActiveInHierarchy());
    // A second is enough for the button to have faded in fully, not just to have become active.
    EXPECT_FLOAT_EQ(button.alpha, 1);

    // Projects the button through the game's camera, so the tap lands where the player sees it.
    // The third component is dropped, as a touch needs just x and y.
    const glm::vec3 seen = engine::Camera::Main()->WorldToScreenPoint(button.GetObject().Position());
    const glm::vec2 middle{seen.x, seen.y};
    engine::Input& input = World().GetInput();
    input.PointerDown(2, middle);
    Seconds(.1);
    input.PointerUp(2, middle);
    Seconds(.5);
    EXPECT_TRUE(pad.IsBought()) << "a tap on the button at " << middle.x << ", " << middle.y;
    // He was standing on the pad as well, so the spent ticket is what ties the purchase to the
    // button.
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    EXPECT_TRUE(Room("Trauma").sectorsZones[0]->GetObject().ActiveSelf()) << "the area's line shows";
}

}  // namespace
