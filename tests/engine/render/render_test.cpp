#include <gtest/gtest.h>

#include "engine/canvas/ui.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "support/picture.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class RenderTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->GetInput().SetScreenSize({414, 896});
        Object* rig = scene->CreateRoot("Camera");
        camera = &rig->AddComponent<Camera>();
        camera->background = Color::Hex("8FD46B");
        camera->MakeMain();
        // The game's rig: pitched 50 degrees, looking along +X.
        rig->SetEuler({50, 90, 0});
        rig->SetPosition(glm::vec3(0, 0, 0) - rig->Forward() * 20.f);
    }
    Object& Put(const render::Model& model, glm::vec3 at) {
        Object* o = scene->CreateRoot("Thing");
        o->SetPosition(at);
        o->AddComponent<MeshRenderer>().mesh = model.Build();
        return *o;
    }
    Camera* camera = nullptr;
};

TEST_F(RenderTest, LightsTheSunSideBrighterCullsWhatIsBehindAndDrawsRoundedPanels) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Put(render::Model{}.RoundedBox({.size = {12, .1f, 12}, .color = Color::Hex("FFE9C2"), .radius = .02f}),
        {0, -.05f, 0});
    Object& ball =
        Put(render::Model{}.Sphere({.size = glm::vec3(2.5f), .color = Color::Hex("FF6B6B"), .detail = 2}),
            {0, 1.25f, 0});
    ball.AddComponent<BlobShadow>().radius = 1.4f;
    Put(render::Model{}.RoundedBox({.size = glm::vec3(1), .color = kBlack}),
        camera->GetObject().Position() - camera->GetObject().Forward() * 5.f);

    Object* canvasObject = scene->CreateRoot("Canvas");
    Canvas& canvas = canvasObject->AddComponent<Canvas>();
    canvas.referenceResolution = {414, 896};
    ui::Panel(*canvasObject,
              {.box = {.size = {200, 100}, .at = {0, -300}}, .color = Color::Hex("3D9BFF"), .radius = 40});
    Frames(1);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_RENDER_PICTURE");

    const glm::vec3 centre = camera->WorldToScreenPoint({0, 1.25f, 0});
    const glm::vec3 left = camera->WorldToScreenPoint(glm::vec3(0, 1.25f, 0) + glm::vec3(0, 0.6f, 1.0f));
    const glm::vec3 right = camera->WorldToScreenPoint(glm::vec3(0, 1.25f, 0) + glm::vec3(0, -0.3f, -1.0f));
    const glm::ivec4 sunSide = picture.At(static_cast<int>(left.x), static_cast<int>(left.y));
    const glm::ivec4 farSide = picture.At(static_cast<int>(right.x), static_cast<int>(right.y));
    EXPECT_GT(sunSide.x + sunSide.y + sunSide.z, farSide.x + farSide.y + farSide.z);
    EXPECT_GT(picture.At(static_cast<int>(centre.x), static_cast<int>(centre.y)).x, 200) << "the ball is red";
    EXPECT_EQ(picture.Stats().culled, 1) << "the box behind the camera";

    // The panel's middle is its colour; its corner, outside the radius, shows the floor behind.
    const glm::ivec4 middle = picture.At(207, 148);
    EXPECT_NEAR(middle.z, 0xFF, 2);
    EXPECT_NEAR(middle.x, 0x3D, 2);
    const glm::ivec4 corner = picture.At(108, 99);
    EXPECT_GT(corner.x, 150) << "a warm floor, not the blue panel";
}

}  // namespace

#include "engine/render/visibility_events.h"

namespace {

TEST_F(RenderTest, AMeshTellsWhenItEntersAndLeavesTheView) {
    Object& ball = Put(render::Model{}.Sphere({.size = glm::vec3(1)}), {0, 0.5f, 0});
    auto& events = ball.AddComponent<OnVisibleEvents>();
    std::vector<std::string> heard;
    events.onBecameVisible.Subscribe([&] { heard.push_back("visible"); });
    events.onBecameInvisible.Subscribe([&] { heard.push_back("invisible"); });
    Frames(2);
    ball.SetPosition({0, 0.5f, 80});  // far to the side
    Frames(1);
    ball.SetPosition({0, 0.5f, 0});
    Frames(1);
    ball.SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

}  // namespace
