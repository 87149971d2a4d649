#include <gtest/gtest.h>

#include "../models/model_view.h"
#include "app/game_app.h"
#include "content/scenes/doctor.h"
#include "content/scenes/levels.h"
#include "content/scenes/treatment.h"
#include "content/tables/game_tables.h"
#include "engine/scene/scene.h"
#include "support/picture.h"

namespace {

class SecondHall : public testing_support::ModelView {};

// The hall as the player first sees it, arriving: the doctor in the middle of the screen, the gate back in
// view, the grounds all round. (Without the shell the gate's switch finds no injector; the teleport tests
// run it in the shell.)
TEST_F(SecondHall, ShowsTheDoctorAndTheGateBackInItsOwnColours) {
    content::RegisterGameTables(
        world->GetResources(),
        content::ReadGameTables(app::GameApp::DefaultAssets() / "tables", std::make_shared<LevelsPreset>()));
    content::RegisterDoctorTemplates(world->GetResources());
    content::RegisterTreatmentTemplates(world->GetResources());
    engine::Scene& level = world->Scenes().CreateScene("Level_1", content::BuildLevel1);
    Frames(2);
    engine::Object& doctor = *level.Find("Doctor");
    engine::Object& gate = *level.Find("Teleport To Level 0");
    LookAt(doctor.Position());

    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    camera->background = engine::Color(1, 0, 1);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
    const glm::vec3 at = camera->WorldToScreenPoint(gate.Position() + glm::vec3(0, 1, 0));
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, kScreen.x);
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, kScreen.y);
    int voids = 0;
    for (int y = 0; y < kScreen.y; y += 2)
        for (int x = 0; x < kScreen.x; x += 2) {
            const glm::ivec4 p = picture.At(x, y);
            if (p.x > 240 && p.y < 20 && p.z > 240) ++voids;
        }
    EXPECT_EQ(voids, 0) << "the grounds fill the view";
    EXPECT_LT(picture.Stats().triangles, 60000);
}

}  // namespace
