// The minigame spots of the first level as the camera sees them: each ring lies on a mat that stands out from
// the floor round it, so that a player sees where to stand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "../models/model_view.h"
#include "content/scenes/levels.h"
#include "content/scenes/treatment.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene.h"
#include "hospital/chunks/chunk.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/minigames/minigame.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "support/game_tables_fixture.h"
#include "support/picture.h"
#include "support/prepared_profile.h"

namespace {

class MinigameSpots : public testing_support::ModelView {
protected:
    void SetUp() override {
        ModelView::SetUp();
        world->Prefs().SetInt(TutorialScenarioController::kStageKey, testing_support::kTutorialFinished);
        testing_support::RegisterGameTables(*world);
        content::RegisterTreatmentTemplates(world->GetResources());
        level = &world->Scenes().CreateScene("Level0", content::BuildLevel0);
        Frames(2);
        // Every room and area bought, so that nothing stands between the camera and a spot.
        for (RoomLinkHub* room : All<RoomLinkHub>()) {
            if (room->sectorOpenZone) room->sectorOpenZone->Buy();
            Frames(2);
            for (const auto& area : room->sectorsZonesActivators) {
                area->Buy();
                Frames(2);
            }
        }
        Seconds(2);
        // The shell's chunk pass shows the rooms; there is no shell here.
        for (Chunk* chunk : All<Chunk>()) chunk->SetRenderersState(true);
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (int i = 0; i < level->RootCount(); ++i)
            for (T* c : level->Root(i)->GetComponentsInChildren<T>(true)) found.push_back(c);
        return found;
    }
    engine::Scene* level = nullptr;
};

/// The brightness of a pixel, as the eye weighs the channels.
float Brightness(glm::ivec4 p) {
    return .299f * static_cast<float>(p.x) + .587f * static_cast<float>(p.y) +
           .114f * static_cast<float>(p.z);
}

TEST_F(MinigameSpots, EachStartRingLiesOnAMatThatStandsOutFromTheFloor) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    const char* folder = std::getenv("BEDSIDE_PICTURES");
    constexpr int kDirections = 8;
    int spots = 0;
    for (Minigame* game : All<Minigame>()) {
        engine::Object& spot = game->GetObject();
        SCOPED_TRACE(spot.Name());
        engine::Object* zone = spot.FindChild("StartZone");
        ASSERT_NE(zone, nullptr);
        engine::Object* mat = zone->FindChild("Mat");
        ASSERT_NE(mat, nullptr);
        ++spots;
        const glm::vec3 at = zone->Position();
        LookAt(at, 6);
        // Round the ring, on the mat's lip and on its face, with the mat and on the bare floor.
        auto samples = [&] {
            picture.Draw(*world);
            std::vector<float> seen;
            for (int i = 0; i < kDirections; ++i)
                for (float radius : {.85f, .6f}) {
                    const float a = glm::two_pi<float>() * static_cast<float>(i) / kDirections;
                    const glm::vec3 p =
                        camera->WorldToScreenPoint(at + radius * glm::vec3(std::cos(a), 0, std::sin(a)));
                    seen.push_back(Brightness(picture.At(static_cast<int>(p.x), static_cast<int>(p.y))));
                }
            return seen;
        };
        mat->SetActive(false);
        const std::vector<float> floor = samples();
        mat->SetActive(true);
        const std::vector<float> shown = samples();
        if (folder) picture.Write(std::string(folder) + "/" + spot.Name() + ".png");
        // A table may hide the near side of a treatment mat; the rest of it shows.
        int standsOut = 0;
        for (int i = 0; i < kDirections; ++i)
            if (std::abs(shown[2 * i] - floor[2 * i]) > 40 &&
                std::abs(shown[2 * i + 1] - floor[2 * i + 1]) > 40)
                ++standsOut;
        EXPECT_GE(standsOut, kDirections / 2);
    }
    EXPECT_EQ(spots, 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
