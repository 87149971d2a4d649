// The later levels as the player first sees them: the hall on arriving, and each room, drawn through the
// game's camera. $BEDSIDE_LEVEL_PICTURES names a folder to keep the pictures in (level-N-hall.png,
// level-N-ROOM.png).

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "../models/model_view.h"
#include "app/game_app.h"
#include "content/scenes/doctor.h"
#include "content/scenes/levels.h"
#include "content/scenes/room.h"
#include "content/scenes/treatment.h"
#include "content/tables/game_tables.h"
#include "engine/scene/scene.h"
#include "hospital/rooms/room_link_hub.h"
#include "support/picture.h"

namespace {

struct LaterLevel {
    int index;
    std::function<void(engine::Scene&)> build;
};

class LaterHall : public testing_support::ModelView, public testing::WithParamInterface<LaterLevel> {
protected:
    /// Draws the view, keeps it when asked, and counts the pixels where the background shows through.
    int Draw(testing_support::Picture& picture, const std::string& name) {
        picture.Draw(*world);
        if (const char* folder = std::getenv("BEDSIDE_LEVEL_PICTURES"))
            picture.Write(fmt::format("{}/level-{}-{}.png", folder, GetParam().index, name));
        int voids = 0;
        for (int y = 0; y < kScreen.y; y += 2)
            for (int x = 0; x < kScreen.x; x += 2) {
                const glm::ivec4 p = picture.At(x, y);
                if (p.x > 240 && p.y < 20 && p.z > 240) ++voids;
            }
        return voids;
    }
};

// The hall on arriving: the doctor in the middle of the screen, the gate back in view, the grounds all round;
// then each room from its middle, walls, floor and grounds filling the view. (Without the shell the gate's
// switch finds no injector; the teleport tests run it in the shell.)
TEST_P(LaterHall, ShowsTheDoctorTheGateBackAndEveryRoomInItsOwnColours) {
    content::RegisterGameTables(
        world->GetResources(),
        content::ReadGameTables(app::GameApp::DefaultAssets() / "tables", std::make_shared<LevelsPreset>()));
    content::RegisterDoctorTemplates(world->GetResources());
    content::RegisterTreatmentTemplates(world->GetResources());
    engine::Scene& level =
        world->Scenes().CreateScene(fmt::format("Level_{}", GetParam().index), GetParam().build);
    Frames(2);
    engine::Object& doctor = *level.Find("Doctor");
    engine::Object& gate = *level.Find(fmt::format("Teleport To Level {}", GetParam().index - 1));
    LookAt(doctor.Position());

    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    camera->background = engine::Color(1, 0, 1);
    EXPECT_EQ(Draw(picture, "hall"), 0) << "the grounds fill the view";
    const glm::vec3 at = camera->WorldToScreenPoint(gate.Position() + glm::vec3(0, 1, 0));
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, kScreen.x);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, kScreen.y);
    EXPECT_LT(picture.Stats().triangles, 60000);

    int rooms = 0;
    for (int i = 0; i < level.RootCount(); ++i)
        for (RoomLinkHub* room : level.Root(i)->GetComponentsInChildren<RoomLinkHub>(true)) {
            SCOPED_TRACE(room->RoomName());
            ++rooms;
            LookAt(room->GetObject().TransformPoint({content::room::kDepth * .55f, 0, 0}));
            EXPECT_EQ(Draw(picture, room->RoomName()), 0) << "the grounds fill the view";
            EXPECT_LT(picture.Stats().triangles, 60000);
        }
    EXPECT_EQ(rooms, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterHall,
                         testing::Values(LaterLevel{1, content::BuildLevel1},
                                         LaterLevel{2, content::BuildLevel2},
                                         LaterLevel{3, content::BuildLevel3}),
                         [](const auto& info) { return fmt::format("Level{}", info.param.index); });

}  // namespace
