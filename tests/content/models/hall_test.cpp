/*
 * Draws the whole hall with a doctor and a small crowd through the game's camera, then judges the
 * result by its pixels. The order matters: the scene is built and the camera aimed before the
 * draw, and the checks afterwards read that one picture and its statistics. The doctor's vertices
 * are projected with the same camera to find where on the screen to look for the white coat. The
 * background is a colour that marks any spot the hall leaves uncovered.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/models/hall.h"
#include "content/models/people.h"
#include "engine/render/mesh_renderer.h"
#include "model_view.h"
#include "support/picture.h"

using namespace content::models;

namespace {

constexpr float kFaceCamera = -90;  // the camera looks along +x
// Drawn at full strength this is (255, 0, 255), which the hole count at the end recognises. A hall
// colour close to it would be counted as a hole.
constexpr engine::Color kVoid{1, 0, 1};

class HallView : public testing_support::ModelView {
protected:
    engine::Object& Person(const PersonLook& look, glm::vec3 at, float yaw = kFaceCamera) {
        engine::Object& root = *scene->CreateRoot("Person");
        root.SetPosition(at);
        root.SetEuler({0, yaw, 0});
        BuildPerson(root, look);
        return root;
    }

    /// The screen box of every vertex of the meshes under the object: (min x, min y, max x, max y).
    glm::vec4 ScreenBox(engine::Object& object) {
        // The box starts inside out, so the first vertex sets all four sides. An object without
        // meshes leaves it that way.
        glm::vec4 box(1e9f, 1e9f, -1e9f, -1e9f);
        object.ForEachInTree([&](engine::Object& o) {
            const auto* r = o.GetComponent<engine::MeshRenderer>();
            if (!r) return;
            for (const auto& v : r->mesh->vertices) {
                // A point behind the camera can still project to plausible x and y, so the depth
                // is checked before the box is believed.
                const glm::vec3 p = camera->WorldToScreenPoint(o.TransformPoint(v.position));
                EXPECT_GT(p.z, 0) << "in front of the camera";
                box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x),
                       std::max(box.w, p.y)};
            }
        });
        return box;
    }
};

TEST_F(HallView, ShowsTheDoctorWholeInAFullViewWithinTheTriangleBudget) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    camera->background = kVoid;
    BuildHall(*scene->CreateRoot("Hall"));
    const glm::vec3 at{-2, 0, -.5f};
    // The reference is kept because the doctor's screen box is measured after the draw; the others
    // are only there to get in the way.
    engine::Object& doctor = Person({.role = Role::Doctor, .shirt = palette::kDoctorShirt}, at);
    // The crowd of a busy moment: a nurse at the reception and a queue.
    Person({.role = Role::Nurse,
            .shirt = palette::kScrubs,
            .trousers = palette::kScrubs,
            .hair = HairStyle::Bun,
            .hairColor = palette::kHairBlonde},
           {4.1f, 0, 3.7f});
    Person({.shirt = palette::kShirtPurple, .hairColor = palette::kHairBlonde}, {1.6f, 0, 3.7f});
    Person({.skin = palette::kSkinTan,
            .shirt = palette::kShirtBlue,
            .hair = HairStyle::Ponytail,
            .hairColor = palette::kHairGinger},
           {.4f, 0, 3.8f});
    Person({.skin = palette::kSkinLight,
            .shirt = palette::kShirtRed,
            .trousers = palette::kTrousersDenim,
            .hair = HairStyle::Bun,
            .hairColor = palette::kHairGrey},
           {-.8f, 0, 3.6f});
    Person({.skin = palette::kSkinDark,
            .shirt = palette::kShirtYellow,
            .trousers = palette::kTrousersBrown,
            .hair = HairStyle::Bob,
            .hairColor = palette::kHairDark},
           {-5.2f, 0, -2.2f}, 150);
    LookAt(at);
    Frames(1);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");

    const glm::vec4 box = ScreenBox(doctor);
    // All four sides must lie inside the 414 x 896 screen, so no part of the doctor is cut off.
    EXPECT_GT(box.x, 0);
    EXPECT_GT(box.y, 0);
    EXPECT_LT(box.z, kScreen.x);
    EXPECT_LT(box.w, kScreen.y);
    // Nothing stands between the camera and the doctor: the white coat shows.
    int white = 0;
    // A pixel is white when its weakest channel is above 210: (230, 225, 215) counts, while a
    // cream (255, 240, 200) does not. Anyone standing in front of the coat lowers the count.
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.w); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.z); ++x)
            if (const glm::ivec4 p = picture.At(x, y); std::min({p.x, p.y, p.z}) > 210) ++white;
    EXPECT_GT(white, 150);

    EXPECT_LT(picture.Stats().triangles, 50000);
    int voids = 0;
    // Every second pixel both ways is enough for a hole of any size worth noticing, and reads 207
    // x 448 points instead of the full screen.
    for (int y = 0; y < kScreen.y; y += 2)
        for (int x = 0; x < kScreen.x; x += 2) {
            const glm::ivec4 p = picture.At(x, y);
            if (p.x > 240 && p.y < 20 && p.z > 240) ++voids;
        }
    EXPECT_EQ(voids, 0) << "the grounds fill the view";
    RecordProperty("triangles", picture.Stats().triangles);
    std::printf("triangles in view: %d in %d draws\n", picture.Stats().triangles, picture.Stats().drawCalls);
}

}  // namespace
