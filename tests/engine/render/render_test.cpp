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
    /// A blue rounded panel of 200 x 100 points about (207, 148) on the screen.
    void PutPanel() {
        Object* canvasObject = scene->CreateRoot("Canvas");
        canvasObject->AddComponent<Canvas>().referenceResolution = {414, 896};
        ui::Panel(
            *canvasObject,
            {.box = {.size = {200, 100}, .at = {0, -300}}, .color = Color::Hex("3D9BFF"), .radius = 40});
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

    PutPanel();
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

// A blob shadow is darkest under its middle, lightens towards its rim and is round: the floor just outside
// the rim, even towards the corners of the square it is drawn on, is untouched.
TEST_F(RenderTest, ABlobShadowFadesFromItsMiddleToARoundRim) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Put(render::Model{}.RoundedBox({.size = {12, .1f, 12}, .color = Color::Hex("FFE9C2"), .radius = .02f}),
        {0, -.05f, 0});
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
    // The middle, halfway out, near the rim; then just outside it, ahead and towards the square's corners.
    const std::vector<glm::vec3> spots = {{0, 0, 0},    {0, 0, 1},       {0, 0, 1.8f},
                                          {0, 0, 2.2f}, diagonal * 2.2f, -diagonal * 2.4f};
    auto brightness = [&] {
        std::vector<int> seen;
        picture.Draw(*world);
        for (const glm::vec3& at : spots) {
            const glm::vec3 screen = camera->WorldToScreenPoint(at);
            const glm::ivec4 c = picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
            seen.push_back(c.x + c.y + c.z);
        }
        return seen;
    };
    const std::vector<int> bare = brightness();
    Put(render::Model{}, {0, 0, 0}).AddComponent<BlobShadow>().radius = 2;
    Frames(1);
    const std::vector<int> shaded = brightness();
    std::vector<int> darker;
    for (size_t i = 0; i < spots.size(); ++i) darker.push_back(bare[i] - shaded[i]);

    EXPECT_GT(darker[0], 60) << "the middle";
    EXPECT_GT(darker[0], darker[1]);
    EXPECT_GT(darker[1], darker[2]);
    EXPECT_GT(darker[2], 0) << "near the rim";
    for (size_t i = 3; i < spots.size(); ++i) EXPECT_LE(std::abs(darker[i]), 3) << "outside, spot " << i;
}

// Closed meshes are drawn without their back faces and small ones are placed by the renderer into one
// stream: a mesh must show its colour whether it is placed plainly or mirrored, small or large.
TEST_F(RenderTest, ClosedMeshesShowPlainOrMirroredSmallOrLarge) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    struct Case {
        const char* name;
        bool large;
        glm::vec3 scale;
        glm::vec3 at;
    };
    const Case cases[] = {{"small", false, glm::vec3(1), {-1.5f, .3f, -.9f}},
                          {"small, mirrored", false, {-1, 1, 1}, {-1.5f, .3f, .9f}},
                          {"large", true, glm::vec3(1), {1.5f, .3f, -.9f}},
                          {"large, mirrored", true, {1, 1, -1}, {1.5f, .3f, .9f}}};
    for (const Case& c : cases) {
        render::Model model;
        if (c.large) {
            model.Sphere({.size = glm::vec3(.7f), .color = Color::Hex("FF3030"), .detail = 3});
        } else {
            model.RoundedBox({.size = glm::vec3(.6f), .color = Color::Hex("FF3030")});
        }
        ASSERT_EQ(model.Data().vertices.size() > 400, c.large) << c.name;
        Put(model, c.at).SetLocalScale(c.scale);
    }
    Frames(1);
    picture.Draw(*world);
    std::vector<glm::ivec4> seen;
    for (const Case& c : cases) {
        const glm::vec3 p = camera->WorldToScreenPoint(c.at + glm::vec3(0, .2f, 0));
        seen.push_back(picture.At(static_cast<int>(p.x), static_cast<int>(p.y)));
        EXPECT_GT(seen.back().x, 180) << c.name;
        EXPECT_LT(seen.back().y, 120) << c.name << ": red, not the background";
    }
    // A mirrored box or ball is the same shape: it shows its lit outside as the plain one does, not its
    // inside.
    for (size_t i = 0; i < seen.size(); i += 2)
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(seen[i][channel], seen[i + 1][channel], 8) << cases[i + 1].name;
}

// Meshes are freed when a level goes and the next one's are made, often at the same addresses: each draws
// its own shape and colour, never the uploaded one of the mesh that lay there before.
TEST_F(RenderTest, AMeshMadeWhereAFreedOneLayDrawsItself) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    auto ball = [](const char* colour) {
        return render::Model{}.Sphere({.size = glm::vec3(1.4f), .color = Color::Hex(colour), .detail = 3});
    };
    auto mesh = std::make_shared<render::MeshData>(ball("FF3030").Data());
    ASSERT_GT(mesh->vertices.size(), 400u) << "large enough to be uploaded on its own";
    Object& thing = Put(render::Model{}, {0, .7f, 0});
    thing.GetComponent<MeshRenderer>()->mesh = mesh;
    const glm::vec3 middle = camera->WorldToScreenPoint({0, .9f, 0});
    Frames(1);
    picture.Draw(*world);
    ASSERT_GT(picture.At(static_cast<int>(middle.x), static_cast<int>(middle.y)).x, 180) << "red first";

    *mesh = ball("3060FF").Data();
    Frames(1);
    picture.Draw(*world);
    const glm::ivec4 seen = picture.At(static_cast<int>(middle.x), static_cast<int>(middle.y));
    EXPECT_GT(seen.z, 180);
    EXPECT_LT(seen.x, 120) << "blue, not the red mesh that lay there before";
}

// What cannot be seen costs nothing: a mesh shrunk to nothing, a shadow out of view; and a crowd of small
// meshes costs one draw call, not one each.
TEST_F(RenderTest, SkipsWhatIsHiddenAndDrawsSmallMeshesTogether) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    for (int i = 0; i < 20; ++i)
        Put(render::Model{}.RoundedBox({.size = glm::vec3(.3f)}),
            {i / 4 * .5f - 1, .15f, i % 4 * .5f - .75f});
    Put(render::Model{}.Sphere({.size = glm::vec3(1)}), {2, .5f, 0}).SetLocalScale(0);
    Put(render::Model{}, {0, 0, 80}).AddComponent<BlobShadow>();  // far to the side
    Frames(1);
    picture.Draw(*world);
    EXPECT_EQ(picture.Stats().culled, 2) << "the shrunk sphere and the far shadow";
    EXPECT_EQ(picture.Stats().drawCalls, 1) << "the twenty boxes";
}

// With its edges smoothed, the world's slanted edges blend into what is behind them, while the interface,
// drawn over it afterwards, comes out as it does without.
TEST_F(RenderTest, SmoothedEdgesBlendTheWorldAndLeaveTheInterfaceAsItIs) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Put(render::Model{}.RoundedBox({.size = {12, .1f, 12}, .color = Color::Hex("FFE9C2"), .radius = .02f}),
        {0, -.05f, 0});
    Put(render::Model{}.RoundedBox({.size = {3, .1f, 3}, .color = Color::Hex("202020"), .radius = .01f}),
        {0, .02f, 0})
        .SetLocalEuler({0, 30, 0});
    PutPanel();
    Frames(1);
    const int row = static_cast<int>(camera->WorldToScreenPoint({0, 0, 0}).y);
    struct Seen {
        int blended = 0;              // pixels of the box's row between its colour and the floor's
        std::vector<glm::ivec4> top;  // a column across the panel's straight top edge
    };
    auto look = [&](bool smooth) {
        picture.GetRenderer().SetSmoothEdges(smooth);
        picture.Draw(*world);
        Seen seen;
        for (int x = 0; x < 414; ++x) {
            const glm::ivec4 c = picture.At(x, row);
            const int sum = c.x + c.y + c.z;
            seen.blended += sum > 200 && sum < 500 ? 1 : 0;
        }
        for (int y = 192; y <= 204; ++y) seen.top.push_back(picture.At(207, y));
        return seen;
    };
    const Seen sharp = look(false), smooth = look(true);
    EXPECT_GE(smooth.blended, sharp.blended + 2);
    for (size_t i = 0; i < sharp.top.size(); ++i)
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(smooth.top[i][channel], sharp.top[i][channel], 1) << "row " << 192 + i;
}

// A large mesh that reaches far out of the view (a long row of balls, one mesh) sets up only about the part
// in view, and all of that part shows, up to the edge of the screen.
TEST_F(RenderTest, ALargeMeshDrawsOnlyItsPartInView) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    render::Model row;
    for (int i = -40; i <= 40; ++i)
        row.Sphere(
            {.at = {0, .5f, static_cast<float>(i)}, .size = glm::vec3(.8f), .color = Color::Hex("FF3030")});
    Object& thing = Put(row, {0, 0, 0});
    thing.SetLocalScale(glm::vec3(1.1f));
    Frames(1);
    picture.Draw(*world);
    const int all = static_cast<int>(row.Triangles());
    EXPECT_LT(picture.Stats().triangles, all / 3);
    for (const float i : {-2.f, 0.f, 1.f, 2.f}) {
        const float z = i * 1.1f;
        const glm::vec3 screen = camera->WorldToScreenPoint({0, .55f, z});
        ASSERT_GT(screen.x, 0);
        ASSERT_LT(screen.x, 414);
        const glm::ivec4 c = picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_GT(c.x, 180) << "a red ball at z " << z;
        EXPECT_LT(c.y, 120) << "a red ball at z " << z;
    }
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
