// Every level as the game loads it, one after another through the level manager: each builds from its row of
// the world table, keeps the wiring that the rules rely on, has every term it names in both languages, every
// glyph it shows in the fonts and every template it builds from, and once everything in it is bought the
// doctor and the staff reach every stand, bunk, waypoint, pad and gate on its navigation mesh, and each room
// at work fills the view to its edges. $BEDSIDE_LEVEL_PICTURES names a folder to keep the pictures of the
// rooms in (level-N-ROOM.png).

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <set>

#include "content/scenes/room.h"
#include "content/tables/game_tables.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_render.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/props/doors_controller.h"
#include "hospital/rooms/level_model.h"
#include "hospital/rooms/model_container.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/room_model.h"
#include "hospital/saves/save_keys.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/level_switcher.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/minigames/fortune_wheel_minigame.h"
#include "progression/minigames/treatment_minigames.h"
#include "progression/quests/quest.h"
#include "progression/quests/quests_manager.h"
#include "progression/shops/player_shops_loader.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "services/ads/inter_controller.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "support/level_walk.h"
#include "support/nav_query.h"
#include "support/picture.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace {

using testing_support::kBunkToPatient;
using testing_support::kOnMesh;
using testing_support::kStandReach;
using testing_support::OffMesh;
using testing_support::Reachable;

/// Long enough for the camera to catch up with the doctor and for the first patients to walk in.
constexpr double kSettle = 8;
/// Half a gate's field and the doctor's width: a way that keeps this far from a gate's middle does not enter
/// it.
constexpr float kGateClear = .65f + .4f + .1f;

/// The terms of a language's file.
std::set<std::string> Terms(const std::string& language) {
    std::ifstream in(app::GameApp::DefaultAssets() / "lang" / (language + ".toml"));
    std::set<std::string> terms;
    for (std::string line; std::getline(in, line);)
        if (const size_t eq = line.find('=');
            !line.empty() && line.front() != '#' && eq != std::string::npos) {
            std::string term = line.substr(0, line.find_last_not_of(' ', eq - 1) + 1);
            if (term.size() >= 2 && term.front() == '"') term = term.substr(1, term.size() - 2);
            terms.insert(term);
        }
    return terms;
}

class Levels : public testing_support::LevelWalkTest {
protected:
    /// How close the shortest way from one point to another comes to a point, along the floor.
    static float Clearance(glm::vec3 from, glm::vec3 to, glm::vec3 p) {
        glm::vec3 a, b;
        engine::NavPath path;
        if (!engine::NavMesh::SamplePosition(from, a) || !engine::NavMesh::SamplePosition(to, b) ||
            engine::NavMesh::CalculatePath(a, b, path) != engine::NavPathStatus::Complete)
            return 0;
        float nearest = 1e9f;
        for (size_t i = 0; i + 1 < path.corners.size(); ++i) {
            const glm::vec3 u = path.corners[i], d = path.corners[i + 1] - u;
            const float t = glm::clamp(glm::dot(p - u, d) / std::max(glm::dot(d, d), 1e-6f), 0.f, 1.f);
            const glm::vec3 q = u + d * t;
            nearest = std::min(nearest, glm::distance(glm::vec2(p.x, p.z), glm::vec2(q.x, q.z)));
        }
        return nearest;
    }
    /// Every text on the screens and in the level is drawn by the fonts, icons too; every term the level
    /// names has a text in both languages; every template it builds from is there.
    void ExpectWhatItNamesExists() {
        for (engine::Text* text : testing_support::AllInScenes<engine::Text>(World(), true))
            EXPECT_TRUE(engine::text::Unprovided(text->GetText()).empty())
                << text->GetObject().Name() << " shows \"" << text->GetText() << "\"";
        std::vector<std::string> terms, icons;
        if (PlayerShopsManager* shops = PlayerShopsManager::i())
            for (const auto* items : {&shops->playerShopItems, &shops->skinShopItems})
                for (const PlayerShopItem& item : *items) {
                    terms.push_back(item.displayNameTranslationKey);
                    for (const std::string& path : item.prefabs)
                        EXPECT_NE(World().GetResources().FindTemplate(path), nullptr) << path;
                }
        if (QuestsManager* quests = QuestsManager::i())
            for (const auto& quest : quests->Quests()) {
                terms.push_back(quest->Description());
                icons.push_back(quest->Icon());
            }
        for (FortuneWheelMinigame* wheel : InLevel<FortuneWheelMinigame>())
            for (const Prize& prize : wheel->bonuses) {
                if (prize->translateDescription) terms.push_back(prize->description);
                icons.push_back(prize->spriteName);
            }
        for (const std::string& icon : icons) {
            EXPECT_FALSE(icon.empty());
            EXPECT_TRUE(engine::text::Unprovided(icon).empty()) << "no font draws the icon " << icon;
        }
        for (const char* language : {"zh", "en"}) {
            engine::Localization::SetLanguage(language);
            for (const std::string& term : terms)
                EXPECT_TRUE(engine::Localization::Has(term)) << language << " has no text for " << term;
        }
        // The medicine each stand hands out, carried, stacked and shown in the bubbles as its own model.
        const auto catalogue = LevelLinkHub::i()->GetParameters<MedicineItemsData>();
        ASSERT_NE(catalogue, nullptr);
        for (MedicineStandController* stand : InLevel<MedicineStandController>()) {
            const MedicineItemData* item = catalogue->Find(stand->GetMedicineType());
            ASSERT_NE(item, nullptr) << stand->GetObject().Name();
            EXPECT_NE(World().GetResources().FindTemplate(item->itemPrefab), nullptr) << item->itemPrefab;
        }
    }
    std::unique_ptr<testing_support::Picture> picture;
    /// The room seen with the doctor in its middle: the pixels where nothing was drawn, kept when asked.
    int VoidsAround(RoomLinkHub& room, int level) {
        engine::Object& doctor = *Level().Find("Doctor");
        doctor.SetPosition(room.GetObject().TransformPoint({content::room::kDepth * .55f, 0, 0}));
        Seconds(kSettle);
        if (!picture) picture = std::make_unique<testing_support::Picture>();
        if (!picture->Ok()) return 0;
        engine::Camera::Main()->background = engine::Color(1, 0, 1);
        picture->Draw(World());
        if (const char* folder = std::getenv("BEDSIDE_LEVEL_PICTURES"))
            picture->Write(fmt::format("{}/level-{}-{}.png", folder, level, room.RoomName()));
        int voids = 0;
        for (int y = 0; y < 896; y += 2)
            for (int x = 0; x < 414; x += 2) {
                const glm::ivec4 p = picture->At(x, y);
                voids += p.x > 240 && p.y < 20 && p.z > 240 ? 1 : 0;
            }
        return voids;
    }
};

TEST_F(Levels, EachBuildsFromItsRowAndEverythingInItCanBeReached) {
    Start();
    Seconds(3);
    TouchPastTheLobby();
    const auto world = World().GetResources().Load<ModelContainer>(content::kGameTables);
    const std::vector<const LevelModel*> rows = world->gameModel.Levels();
    ASSERT_GE(rows.size(), static_cast<size_t>(Manager().TotalLevels()));
    std::map<std::string, int> keyLevels;
    for (int index = 0; index < Manager().TotalLevels(); ++index) {
        SCOPED_TRACE(fmt::format("Level_{}", index));
        ASSERT_TRUE(Load(index));
        const LevelModel& row = *rows[static_cast<size_t>(index)];

        // The table's rooms, each with the table's minigame.
        std::vector<std::string> names;
        for (RoomLinkHub* hub : InLevel<RoomLinkHub>()) names.push_back(hub->RoomName());
        std::vector<std::string> expected;
        int treatmentGames = 0;
        for (const RoomModel& room : row.rooms) {
            expected.push_back(room.identifier);
            treatmentGames += room.MinigamesCount();
        }
        EXPECT_EQ(names, expected);
        EXPECT_EQ(InLevel<SeamsMinigame>().size() + InLevel<SyringeMinigame>().size(),
                  static_cast<size_t>(treatmentGames));

        // One of each of the level's single modules, and a tutorial: skipping itself past the first level.
        EXPECT_EQ(InLevel<InterController>().size(), 1u);
        EXPECT_EQ(InLevel<PlayerShopsLoader>().size(), 1u);
        const std::vector<TutorialScenarioController*> tutorials = InLevel<TutorialScenarioController>();
        ASSERT_EQ(tutorials.size(), 1u);
        EXPECT_EQ(tutorials.front()->skipTutorial, index > 0);
        int players = 0;
        for (engine::Collider* c : InLevel<engine::Collider>())
            players += c->GetObject().CompareTag("Player");
        EXPECT_EQ(players, 1) << "colliders tagged Player";

        // Save keys are unique across every level of the world.
        std::set<std::string> own;
        for (SaveKeys* saveKeys : InLevel<SaveKeys>())
            for (const SaveKeyData& key : saveKeys->keys) {
                EXPECT_TRUE(own.insert(key.key).second) << "save key used twice: " << key.key;
                const auto [at, fresh] = keyLevels.emplace(key.key, index);
                EXPECT_TRUE(fresh || at->second == index)
                    << key.key << " saved by level " << at->second << " too";
            }
        for (BuyableTriggerZone* zone : InLevel<BuyableTriggerZone>())
            if (const std::string key = testing_support::ZoneSaveKey(*zone); !key.empty()) {
                const auto [at, fresh] = keyLevels.emplace(key, index);
                EXPECT_TRUE(fresh || at->second == index)
                    << key << " saved by level " << at->second << " too";
            }

        ExpectWhatItNamesExists();

        // Free back to the level before, onward for keys to the next, and the doctor starts outside both.
        engine::Object& doctor = *Level().Find("Doctor");
        const glm::vec3 hall = doctor.Position();
        std::set<int> leadsTo;
        for (LevelSwitcher* gate : InLevel<LevelSwitcher>()) {
            leadsTo.insert(gate->levelIndex);
            EXPECT_FALSE(gate->HasFired());
            EXPECT_EQ(gate->GetObject().ActiveInHierarchy(), gate->levelIndex < index) << gate->levelIndex;
        }
        std::set<int> ways;
        if (index > 0) ways.insert(index - 1);
        if (index + 1 < static_cast<int>(rows.size())) ways.insert(index + 1);
        EXPECT_EQ(leadsTo, ways);

        // Priced, and shut until bought: the room's patients wait for it, and only its first area is offered.
        for (BuyableTriggerZone* zone : InLevel<BuyableTriggerZone>()) EXPECT_GT(zone->startCost, 0);
        for (RoomLinkHub* room : InLevel<RoomLinkHub>()) {
            const bool open = !room->sectorOpenZone;
            EXPECT_EQ(open, index == 0 && room == InLevel<RoomLinkHub>().front())
                << "only the world's first room";
            EXPECT_EQ(room->patientSpawnManager->GetObject().ActiveInHierarchy(), open) << room->RoomName();
            ASSERT_EQ(room->sectorsZonesActivators.size(), 2u);
            EXPECT_TRUE(room->sectorsZonesActivators[0]->GetObject().ActiveSelf()) << room->RoomName();
            EXPECT_FALSE(room->sectorsZonesActivators[1]->GetObject().ActiveSelf()) << room->RoomName();
        }

        BuyEverything();
        for (LevelSwitcher* gate : InLevel<LevelSwitcher>(false))
            EXPECT_TRUE(Reachable(hall, gate->GetObject().Position())) << "the gate to " << gate->levelIndex;
        for (BuyableTriggerZone* zone : InLevel<BuyableTriggerZone>(false))
            EXPECT_LT(OffMesh(zone->GetObject().Position()), kOnMesh * 3) << zone->GetObject().Name();
        for (RoomLinkHub* room : InLevel<RoomLinkHub>()) {
            SCOPED_TRACE(room->RoomName());
            EXPECT_FALSE(room->sectorDoors->ActualLockState()) << "bought, its doors open";
            const glm::vec3 spawn = room->GetObject().FindDescendant(room->RoomName() + "_Spawn")->Position();
            EXPECT_TRUE(Reachable(hall, spawn)) << "the doctor walks in from the hall";
            ASSERT_EQ(room->AllBunks().size(), 9u);
            for (const auto& bunk : room->AllBunks()) {
                SCOPED_TRACE(bunk->GetObject().Name());
                EXPECT_TRUE(bunk->IsBought());
                EXPECT_LE(glm::distance(bunk->GetObject().Position(), bunk->PatientPosition()->Position()),
                          kBunkToPatient);
                EXPECT_TRUE(Reachable(spawn, bunk->GetObject().Position())) << "patients and staff reach it";
            }
            for (MedicineStandController* stand :
                 room->GetObject().GetComponentsInChildren<MedicineStandController>()) {
                SCOPED_TRACE(stand->GetObject().Name());
                EXPECT_LE(OffMesh(stand->GetObject().Position()), kStandReach);
                EXPECT_TRUE(Reachable(hall, stand->GetObject().Position()));
            }
        }
        for (RoomLinkHub* room : InLevel<RoomLinkHub>())
            EXPECT_EQ(VoidsAround(*room, index), 0) << room->RoomName();
        // The ways between the doorways, the shops and the wheel pass the gates by: a step into one would
        // take the doctor to another level.
        std::vector<glm::vec3> ends;
        for (RoomLinkHub* room : InLevel<RoomLinkHub>())
            ends.push_back(room->GetObject().TransformPoint({1.5f, 0, 0}));
        for (TakeableItemTriggerZone* ring :
             Level().Find("Stage")->GetComponentsInChildren<TakeableItemTriggerZone>())
            if (!ring->GetObject().GetComponentInParent<RoomLinkHub>())
                ends.push_back(ring->GetObject().Position());
        for (LevelSwitcher* gate : InLevel<LevelSwitcher>())
            for (size_t a = 0; a < ends.size(); ++a)
                for (size_t b = a + 1; b < ends.size(); ++b)
                    EXPECT_GT(Clearance(ends[a], ends[b], gate->GetObject().Position()), kGateClear)
                        << "the gate to " << gate->levelIndex << " on the way " << a << " to " << b;
        for (MovementManagement* points : InLevel<MovementManagement>())
            for (const MovementPointData& group : points->movementPoints)
                for (const auto& point : group.points) {
                    EXPECT_LE(OffMesh(point->Position()), kOnMesh) << group.key;
                    EXPECT_TRUE(Reachable(hall, point->Position())) << group.key;
                }
    }
    EXPECT_EQ(engine::Localization::MissingCount(), 0) << "terms shown without a text";
    EXPECT_EQ(Terms("en"), Terms("zh")) << "both languages have a text for every term";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Levels, EachGateBackLeadsToTheLevelBeforeWhoseGateOnwardLeadsBackAgain) {
    Start();
    Seconds(3);
    TouchPastTheLobby();
    const auto through = [&](int toLevel) {
        LevelSwitcher* gate = nullptr;
        for (LevelSwitcher* s : InLevel<LevelSwitcher>())
            if (s->levelIndex == toLevel) gate = s;
        if (!gate) return false;
        // The way onward is bought first.
        for (BuyableTriggerZone* zone : InLevel<BuyableTriggerZone>(false))
            if (testing_support::ZoneKind(*zone) == "teleport") zone->Buy();
        Seconds(.5);
        if (!gate->GetObject().ActiveInHierarchy()) return false;
        Level().Find("Doctor")->SetPosition(gate->GetObject().Position());
        const std::string name = fmt::format("Level_{}", toLevel);
        for (int frame = 0; frame < 1200; ++frame) {
            game->Frame(1.0 / 60);
            if (LevelLinkHub::i() && Level().Name() == name && Level().Find("Doctor") &&
                !LevelSwitcher::IsSwitching()) {
                Seconds(1);
                return true;
            }
        }
        return false;
    };
    for (int index = 1; index < Manager().TotalLevels(); ++index) {
        SCOPED_TRACE(fmt::format("Level_{}", index));
        ASSERT_TRUE(Load(index));
        EXPECT_TRUE(through(index - 1)) << "back";
        EXPECT_TRUE(through(index)) << "and onward again";
        for (LevelSwitcher* gate : InLevel<LevelSwitcher>())
            EXPECT_FALSE(gate->HasFired()) << "arrived outside it";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
