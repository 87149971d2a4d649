#include <gtest/gtest.h>

#include <cstdlib>

#include "content/models/palette.h"
#include "content/models/shapes.h"
#include "content/models/ward_themes.h"
#include "engine/scene/object.h"
#include "model_view.h"
#include "support/picture.h"

using namespace content::models;

namespace {

using testing_support::Bounds;
using testing_support::Box;

const Color kTrim = palette::kShirtPurple;

struct Prop {
    const char* name;
    Model model;
};

/// The props that stand between the bunks' heads, where the aisle leaves them about 1.4 across.
std::vector<Prop> BetweenTheBunks() {
    return {{"drum", RadioactiveBarrel()},      {"headstone", Headstone()}, {"brazier", Brazier()},
            {"cream shelf", CreamShelf(kTrim)}, {"bust", Bust()},           {"cauldron", Cauldron()},
            {"fish tank", FishTank(kTrim)}};
}

TEST(WardThemes, StandOnTheFloorAndFitTheAisleBetweenTheBunks) {
    for (const Prop& prop : BetweenTheBunks()) {
        const Box box = Bounds(prop.model);
        EXPECT_NEAR(box.lo.y, 0, .03f) << prop.name;
        EXPECT_LT(box.hi.x - box.lo.x, .7f) << prop.name;
        EXPECT_LT(box.hi.z - box.lo.z, .7f) << prop.name;
        // Low enough that the camera above sees the patients on the bunks beyond.
        EXPECT_LT(box.hi.y, 1.6f) << prop.name;
    }
    // The lamp stands beside a bunk, 1.15 from its middle, and leans its light over the bunk's edge.
    const Box lamp = Bounds(SurgeryLamp(kTrim));
    EXPECT_NEAR(lamp.lo.y, 0, .03f);
    EXPECT_GT(lamp.hi.z, .6f);
    for (const Prop& corner : {Prop{"snowman", Snowman(kTrim)}, Prop{"balloons", Balloons(kTrim)}})
        EXPECT_NEAR(Bounds(corner.model).lo.y, 0, .03f) << corner.name;
}

class WardThemesView : public testing_support::ModelView {};

TEST_F(WardThemesView, Gallery) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    if (!std::getenv("BEDSIDE_PICTURE")) GTEST_SKIP() << "a picture to look at, drawn when asked";
    camera->background = Color::Hex("E6DEFC");
    std::vector<Prop> props = BetweenTheBunks();
    props.push_back({"snowman", Snowman(kTrim)});
    props.push_back({"balloons", Balloons(kTrim)});
    props.push_back({"lamp", SurgeryLamp(kTrim)});
    // In rows across the screen, facing the camera as they face the door in a room.
    for (size_t i = 0; i < props.size(); ++i) {
        const float row = static_cast<float>(i / 3), column = static_cast<float>(i % 3);
        AddMesh(*scene->CreateRoot("Prop"), "Model", props[i].model, {row * -1.8f, 0, (1 - column) * 1.6f})
            .SetEuler({0, -90, 0});
    }
    LookAt(glm::vec3(-2.7f, .6f, 0), 6);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

}  // namespace
