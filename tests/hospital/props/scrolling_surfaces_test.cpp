// Water in a pipe and the chill zone's TV: their surface pattern scrolls, one vertically, one sideways, and
// what is drawn moves with it.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "hospital/props/chill_zone_manager.h"
#include "hospital/props/water_in_pipe_animation.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

// Checks scrolling twice: first as numbers in the offset of a surface's pattern, then as colours
// in a drawn picture. The first test lets the water and TV components run and reads the offsets
// they write, while the second sets the offset itself and compares one pixel between drawings. The
// distance between two colours is the sum of the differences of their red, green and blue, with
// alpha left out.
int Difference(glm::ivec4 a, glm::ivec4 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

class ScrollingSurfaces : public testing_support::WorldTest {
protected:
    engine::MeshRenderer& Surface(glm::vec3 at) {
        engine::Object* o = scene->CreateRoot("Surface");
        o->SetPosition(at);
        auto& renderer = o->AddComponent<engine::MeshRenderer>();
        renderer.mesh =
            engine::render::Model{}
                .Sphere({.size = glm::vec3(2), .color = engine::Color::Hex("3D9BFF"), .detail = 2})
                .Build();
        // The pattern runs along z for u and along y for v, so a sideways offset and a vertical
        // one move it in different directions.
        renderer.pattern = {.u = {0, 0, 2}, .v = {0, 2, 0}, .strength = .8f};
        return renderer;
    }
};

TEST_F(ScrollingSurfaces, WaterRunsDownAndTheTvRunsSidewaysBetweenOneAndTwo) {
    engine::MeshRenderer& pipe = Surface({0, 0, 0});
    engine::MeshRenderer& screen = Surface({0, 0, 4});
    auto& water = pipe.GetObject().AddComponent<WaterInPipeAnimation>();
    water.textureMoveOffsetSpeed = .5f;
    water.meshToAnimate = &pipe;
    auto& tv = screen.GetObject().AddComponent<ChillZoneManager>();
    tv.tvScreenMoveOffsetSpeed = .5f;
    tv.tvScreen = &screen;
    // Both offsets start from 1, so one second at 0.5 a second brings them to 1.5 on their own
    // axis and leaves the other axis at 0.
    Seconds(1);
    EXPECT_EQ(pipe.pattern.offset.x, 0);
    EXPECT_NEAR(pipe.pattern.offset.y, 1.5f, .02f);
    EXPECT_NEAR(screen.pattern.offset.x, 1.5f, .02f);
    EXPECT_EQ(screen.pattern.offset.y, 0);
    Seconds(1.2);
    // After 2.2 s the offset would be 1 + 1.1 = 2.1, and going back by one period leaves 1.1.
    EXPECT_NEAR(pipe.pattern.offset.y, 1.1f, .02f) << "past 2 it wraps round to 1";
}

TEST_F(ScrollingSurfaces, TheDrawnBandsMoveWithTheOffset) {
    testing_support::Picture picture;
    // Where no picture can be made the test is skipped with the reason, since there is nothing to
    // compare.
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    world->GetInput().SetScreenSize({414, 896});
    engine::Object* rig = scene->CreateRoot("Camera");
    auto& camera = rig->AddComponent<engine::Camera>();
    camera.MakeMain();
    rig->SetEuler({50, 90, 0});
    // Steps back 12 units along its own view, so the surface at the origin is in the middle of the
    // picture. The turn has to be set first, because Forward depends on it.
    rig->SetPosition(-rig->Forward() * 12.f);
    engine::MeshRenderer& surface = Surface({0, 0, 0});
    Frames(1);
    // The pixel is worked out once and read after each of the three drawings, so any change in it
    // comes from the pattern.
    const glm::vec3 at = camera.WorldToScreenPoint({0, 1, 0});
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    picture.Draw(*world);
    const glm::ivec4 before = picture.At(x, y);
    // A whole period and a quarter: the whole changes nothing, so the quarter is what the pixel
    // shows.
    surface.pattern.offset = {1.25f, 0};
    picture.Draw(*world);
    const glm::ivec4 after = picture.At(x, y);
    EXPECT_GT(Difference(before, after), 30);
    surface.pattern.offset = {1, 0};
    picture.Draw(*world);
    const glm::ivec4 whole = picture.At(x, y);
    EXPECT_LE(Difference(before, whole), 3) << "a whole period shows the same";
}

}  // namespace
