#include <gtest/gtest.h>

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
