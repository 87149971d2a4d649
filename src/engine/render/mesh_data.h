#pragma once
// Meshes as the kit builds them: positions, smooth normals and vertex colours. Models are made of rounded
// primitives, so a prop reads like its picture:
//
//     Model{}.RoundedBox({.at = {0, .53, 0}, .size = {1.2, .24, 2.1}, .color = kLinen})
//            .Sphere({.at = {0, 1.27, 0}, .size = glm::vec3(.8), .color = kSkin});
//
// Space is left-handed: Y up, Z forward, X right; Euler angles are degrees applied Z, then X, then Y.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace engine::render {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};

/// A repeating pattern of soft bands over a surface, in the mesh's own space: brightness waves of one period
/// along `u` and along `v`, moved by `offset` (in periods). Strength 0 draws the plain colours.
struct ScrollPattern {
    glm::vec3 u{1, 0, 0};
    glm::vec3 v{0, 1, 0};
    glm::vec2 offset{0};
    float strength = 0;
};

/// Triangles wind counter-clockwise seen from the side they face (the right-hand rule gives their outward
/// normal, in the kit's numbers).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    glm::vec3 boundsCenter{0};
    float boundsRadius = 0;
    /// Every part is a closed surface facing outward, so its back faces never show and need not be drawn.
    bool closed = false;

    MeshData() = default;
    MeshData(const MeshData& other);
    MeshData(MeshData&& other) noexcept;
    MeshData& operator=(const MeshData& other);
    MeshData& operator=(MeshData&& other) noexcept;
    ~MeshData() = default;

    size_t Triangles() const { return indices.size() / 3; }
    void ComputeBounds();
    /// Tells apart the meshes that come to lie at one address in turn, once a level is gone and the next
    /// is built: every mesh made, copied or assigned takes a new one. What is uploaded is kept by it.
    uint64_t Serial() const { return _serial; }

private:
    static uint64_t NextSerial();
    uint64_t _serial = NextSerial();
};

/// Where and how big a primitive is. `size` is the whole extent along each axis (diameters for round ones).
struct Shape {
    glm::vec3 at{0};
    glm::vec3 size{1};
    glm::vec3 rotation{0};
    Color color = kWhite;
    /// Rounding of edges, in metres; clamped to half the smallest extent.
    float radius = 0.06f;
    /// 1 is the default; 2 doubles the segments (faces), 0.5 halves them (props seen from afar).
    float detail = 1;
};

class Model {
public:
    /// A box with rounded edges and corners.
    Model& RoundedBox(const Shape& s);
    /// An ellipsoid filling `size`.
    Model& Sphere(const Shape& s);
    /// Upright: `size.x` and `size.z` are the diameters, `size.y` the whole height with its round ends.
    Model& Capsule(const Shape& s);
    /// Upright, with edges bevelled by `radius`.
    Model& Cylinder(const Shape& s);
    /// Upright, the top `topScale` times as wide as the bottom (0: a point).
    Model& Cone(const Shape& s, float topScale = 0);
    /// Lying in the XZ plane: `size.x`/`size.z` the outer diameters, `tube` the thickness.
    Model& Torus(const Shape& s, float tube);
    /// A surface turned about Y from a profile of (radius, height) points, bottom to top; it is closed when
    /// the profile starts and ends on the axis.
    Model& Lathe(const Shape& s, const std::vector<glm::vec2>& profile);
    /// Another model, placed.
    Model& Append(const Model& other, const glm::vec3& at = glm::vec3(0),
                  const glm::vec3& rotation = glm::vec3(0), const glm::vec3& scale = glm::vec3(1));
    Model& Append(const Model& other, const glm::mat4& transform);
    /// Every vertex colour multiplied.

    const MeshData& Data() const { return _data; }
    size_t Triangles() const { return _data.Triangles(); }
    /// False once a part has an open surface (an open lathe), whose inside may show.
    bool Closed() const { return !_open; }
    /// The finished mesh, with its bounds, to share among renderers.
    std::shared_ptr<const MeshData> Build() const;

private:
    void AddTransformed(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                        const Shape& s, const glm::vec3& scale);
    void AddIndices(const std::vector<uint32_t>& indices, uint32_t base, bool mirrored);
    MeshData _data;
    bool _open = false;
};

/// Placement matrix of a shape: translate, rotate (Z, X, Y), scale.
glm::mat4 Placement(const glm::vec3& at, const glm::vec3& rotation, const glm::vec3& scale);

}  // namespace engine::render
