#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/mesh_data.h"

using engine::render::Model;

namespace {

// Props seen small ask for less detail; every rounded primitive must then cost fewer triangles.
TEST(MeshData, DetailScalesTheTrianglesOfEveryRoundedPrimitive) {
    using Build = Model& (Model::*)(const engine::render::Shape&);
    const std::vector<std::pair<const char*, Build>> primitives{{"rounded box", &Model::RoundedBox},
                                                                {"sphere", &Model::Sphere},
                                                                {"capsule", &Model::Capsule},
                                                                {"cylinder", &Model::Cylinder}};
    for (const auto& [name, build] : primitives) {
        auto triangles = [build = build](float detail) {
            Model m;
            (m.*build)({.size = {1, 1, 1}, .radius = .2f, .detail = detail});
            return m.Triangles();
        };
        EXPECT_LT(triangles(.5f), triangles(1)) << name;
        EXPECT_LT(triangles(1), triangles(2)) << name;
    }
}

}  // namespace

namespace {

/// Six times the volume enclosed, counted positive where the triangles wind outward.
float SignedVolume(const engine::render::MeshData& mesh) {
    float v = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        v += glm::dot(a, glm::cross(b, c));
    }
    return v;
}

// The renderer skips the back faces of closed meshes: every closed primitive must wind outward, placed,
// turned or mirrored, or a player would look into it.
TEST(MeshData, ClosedPrimitivesFaceOutwardHoweverPlaced) {
    const engine::render::Shape s{.at = {.3f, .2f, -.4f}, .size = {.8f, .6f, .5f}, .rotation = {10, 30, 5}};
    const std::vector<std::pair<const char*, Model>> parts{
        {"rounded box", Model{}.RoundedBox(s)},
        {"sharp box", Model{}.RoundedBox({.size = {.3f, .2f, .1f}, .radius = 0})},
        {"box with thin edges",
         Model{}.RoundedBox({.at = s.at, .size = {.3f, .2f, .1f}, .rotation = s.rotation, .radius = .02f})},
        {"sphere", Model{}.Sphere(s)},
        {"small sphere", Model{}.Sphere({.size = glm::vec3(.1f)})},
        {"capsule", Model{}.Capsule(s)},
        {"cylinder", Model{}.Cylinder(s)},
        {"sharp cylinder", Model{}.Cylinder({.size = {.4f, .1f, .4f}, .radius = 0})},
        {"cone", Model{}.Cone(s, .3f)},
        {"torus", Model{}.Torus(s, .2f)},
        {"closed lathe", Model{}.Lathe(s, {{0, 0}, {.5f, .1f}, {.3f, .9f}, {0, 1}})},
    };
    for (const auto& [name, part] : parts) {
        EXPECT_TRUE(part.Closed()) << name;
        EXPECT_GT(SignedVolume(part.Data()), 0) << name;
        const Model mirrored = Model{}.Append(part, {1, 0, 0}, {0, 40, 0}, {-1, 1, 1});
        EXPECT_GT(SignedVolume(mirrored.Data()), 0) << name << ", mirrored";
        EXPECT_TRUE(mirrored.Build()->closed) << name;
    }
    // A lathe that leaves the axis open shows its inside: it and whatever holds it draw both faces.
    const Model cup = Model{}.Lathe({}, {{0, 0}, {.5f, 0}, {.5f, 1}});
    EXPECT_FALSE(cup.Closed());
    EXPECT_FALSE(Model{}.RoundedBox({}).Append(cup).Build()->closed);
}

// Small rounds are seen a few pixels wide and get fewer segments, but never so few that they turn angular.
TEST(MeshData, SmallRoundsCostLessDownToEightSegments) {
    auto around = [](float diameter) {
        Model m;
        m.Cylinder({.size = {diameter, 1, diameter}, .radius = 0});
        return m.Triangles() / 4;  // a side and two caps: four triangles per segment
    };
    EXPECT_EQ(around(1), 16u);
    EXPECT_LT(around(.3f), around(1));
    EXPECT_EQ(around(.01f), 8u);
}

// An edge round about a pixel wide is cut flat: the box keeps its extent and costs less than half as much.
TEST(MeshData, ThinEdgedBoxesKeepTheirExtentForFewerTriangles) {
    auto box = [](float radius) { return Model{}.RoundedBox({.size = {.5f, .1f, .26f}, .radius = radius}); };
    const Model thin = box(.02f), round = box(.04f);
    EXPECT_LT(thin.Triangles() * 2, round.Triangles());
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const engine::render::Vertex& v : thin.Data().vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-5f);
    }
    EXPECT_NEAR(glm::distance(hi - lo, glm::vec3(.5f, .1f, .26f)), 0, 1e-5f);
}

}  // namespace
