#include "engine/render/mesh_data.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/scene/object.h"

namespace engine::render {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

int Segments(float base, float detail) {
    return std::max(3, static_cast<int>(std::round(base * detail)));
}

/// Steps of a quarter round: one is a bevel, which still reads as round under smooth normals.
int CornerSegments(float detail) {
    return std::max(1, static_cast<int>(std::round(2 * detail)));
}

// The camera of a game of this kit sees a metre as a few dozen pixels, so a small round is a pixel or two
// wide: one bevel, whose middle still catches the highlight, looks the same as a finer round.
constexpr float kBevelRadius = .1f;

// A round about a pixel wide shows no curve, only the light its slope catches: a box with such edges is cut
// off flat along them (one strip at the slope's middle, one triangle at each corner), which costs under half
// the triangles of the bevel. This goes by the round's own size, whatever the detail asked.
constexpr float kChamferRadius = .031f;

/// Steps of a quarter round of this radius; 0 for a sharp edge.
int RoundSteps(float radius, float detail) {
    if (radius <= 0) return 0;
    if (radius * detail < kBevelRadius) return 1;
    return CornerSegments(detail);
}

// Likewise a round part under this diameter needs fewer segments to look round, down to half as many, and
// no fewer than eight (or than the detail asks for).
constexpr float kFullRoundDiameter = .6f;
constexpr int kFewestRoundSegments = 8;

/// Segments around (or along) a round part `diameter` across.
int RoundSegments(float base, float detail, float diameter) {
    const int full = Segments(base, detail);
    const float size = std::clamp(std::sqrt(std::max(diameter, 0.f) / kFullRoundDiameter), .5f, 1.f);
    return std::max(std::min(full, kFewestRoundSegments), Segments(base * size, detail));
}

glm::vec4 Rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

/// Values along one axis of a rounded box's face grid: the two rounded ends sampled by angle, the flat part
/// by its two ends.
std::vector<float> RoundedAxis(float half, float radius, int k) {
    std::vector<float> v;
    const float inner = half - radius;
    for (int i = 0; i <= k; ++i) v.push_back(-inner - radius * std::cos(kPi / 2 * static_cast<float>(i) / k));
    for (int i = 0; i <= k; ++i) v.push_back(inner + radius * std::sin(kPi / 2 * static_cast<float>(i) / k));
    if (radius <= 0) v = {-half, half};
    return v;
}
}  // namespace

uint64_t MeshData::NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

MeshData::MeshData(const MeshData& other)
    : vertices(other.vertices),
      indices(other.indices),
      boundsCenter(other.boundsCenter),
      boundsRadius(other.boundsRadius),
      closed(other.closed) {}

MeshData::MeshData(MeshData&& other) noexcept
    : vertices(std::move(other.vertices)),
      indices(std::move(other.indices)),
      boundsCenter(other.boundsCenter),
      boundsRadius(other.boundsRadius),
      closed(other.closed) {
    other._serial = NextSerial();
}

MeshData& MeshData::operator=(const MeshData& other) {
    if (this == &other) return *this;
    vertices = other.vertices;
    indices = other.indices;
    boundsCenter = other.boundsCenter;
    boundsRadius = other.boundsRadius;
    closed = other.closed;
    _serial = NextSerial();
    return *this;
}

MeshData& MeshData::operator=(MeshData&& other) noexcept {
    if (this == &other) return *this;
    vertices = std::move(other.vertices);
    indices = std::move(other.indices);
    boundsCenter = other.boundsCenter;
    boundsRadius = other.boundsRadius;
    closed = other.closed;
    _serial = NextSerial();
    other._serial = NextSerial();
    return *this;
}

void MeshData::ComputeBounds() {
    if (vertices.empty()) return;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    boundsCenter = (lo + hi) * 0.5f;
    boundsRadius = 0;
    for (const Vertex& v : vertices)
        boundsRadius = std::max(boundsRadius, glm::length(v.position - boundsCenter));
}

glm::mat4 Placement(const glm::vec3& at, const glm::vec3& rotation, const glm::vec3& scale) {
    return glm::translate(glm::mat4(1), at) * glm::mat4_cast(EulerToQuat(rotation)) *
           glm::scale(glm::mat4(1), scale);
}

void Model::AddTransformed(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                           const Shape& s, const glm::vec3& scale) {
    const glm::mat4 m = Placement(s.at, s.rotation, scale);
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    const uint32_t base = static_cast<uint32_t>(_data.vertices.size());
    for (const Vertex& v : vertices)
        _data.vertices.push_back(
            {glm::vec3(m * glm::vec4(v.position, 1)), glm::normalize(n * v.normal), v.color});
    AddIndices(indices, base, glm::determinant(glm::mat3(m)) < 0);
}

void Model::AddIndices(const std::vector<uint32_t>& indices, uint32_t base, bool mirrored) {
    // A mirroring placement turns the winding over; swapping two corners turns it back outward.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        _data.indices.insert(_data.indices.end(),
                             {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
    }
}

namespace {
/// A box `half` out from its centre with its edges and corners cut off `radius` deep, the cuts facing the
/// middle of their slope.
void Chamfered(const glm::vec3& half, float radius, const glm::vec4& color, std::vector<Vertex>& vertices,
               std::vector<uint32_t>& indices) {
    const glm::vec3 inner = half - glm::vec3(radius);
    // A flat polygon of three or four corners with one normal, wound to face along it.
    auto polygon = [&](std::initializer_list<glm::vec3> corners, const glm::vec3& normal) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const glm::vec3& p : corners) vertices.push_back({p, normal, color});
        const glm::vec3 a = vertices[base].position, b = vertices[base + 1].position,
                        c = vertices[base + 2].position;
        const bool outward = glm::dot(glm::cross(b - a, c - a), normal) > 0;
        const uint32_t i1 = outward ? 1 : 2, i2 = outward ? 2 : 1;
        indices.insert(indices.end(), {base, base + i1, base + i2});
        if (corners.size() == 4) {
            const uint32_t j1 = outward ? 2 : 3, j2 = outward ? 3 : 2;
            indices.insert(indices.end(), {base, base + j1, base + j2});
        }
    };
    auto at = [](int axis, float along, int u, float a, int v, float b) {
        glm::vec3 p;
        p[axis] = along;
        p[u] = a;
        p[v] = b;
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int sign = -1; sign <= 1; sign += 2) {
            const float f = static_cast<float>(sign) * half[axis];
            glm::vec3 normal(0);
            normal[axis] = static_cast<float>(sign);
            polygon({at(axis, f, u, -inner[u], v, -inner[v]), at(axis, f, u, inner[u], v, -inner[v]),
                     at(axis, f, u, inner[u], v, inner[v]), at(axis, f, u, -inner[u], v, inner[v])},
                    normal);
            // The edge along v on this face's +u or -u side, between this face and the one across u.
            for (int side = -1; side <= 1; side += 2) {
                const float su = static_cast<float>(side);
                glm::vec3 slope = normal;
                slope[u] = su;
                polygon(
                    {at(axis, f, u, su * inner[u], v, -inner[v]), at(axis, f, u, su * inner[u], v, inner[v]),
                     at(axis, static_cast<float>(sign) * inner[axis], u, su * half[u], v, inner[v]),
                     at(axis, static_cast<float>(sign) * inner[axis], u, su * half[u], v, -inner[v])},
                    glm::normalize(slope));
            }
        }
    }
    for (int x = -1; x <= 1; x += 2)
        for (int y = -1; y <= 1; y += 2)
            for (int z = -1; z <= 1; z += 2) {
                const glm::vec3 s(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                polygon({s * glm::vec3(half.x, inner.y, inner.z), s * glm::vec3(inner.x, half.y, inner.z),
                         s * glm::vec3(inner.x, inner.y, half.z)},
                        glm::normalize(s));
            }
}
}  // namespace

Model& Model::RoundedBox(const Shape& s) {
    const glm::vec3 half = s.size * 0.5f;
    const float r = std::clamp(s.radius, 0.f, std::min({half.x, half.y, half.z}) * 0.999f);
    const int k = RoundSteps(r, s.detail);
    const glm::vec3 inner = half - glm::vec3(r);
    const glm::vec4 color = Rgba(s.color);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    if (k > 0 && r < kChamferRadius) {
        Chamfered(half, r, color, vertices, indices);
        AddTransformed(vertices, indices, s, glm::vec3(1));
        return *this;
    }
    // Each face is a grid over the box's extent; every grid point is pushed onto the rounded surface.
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const std::vector<float> us = RoundedAxis(half[u], r, k), vs = RoundedAxis(half[v], r, k);
            const uint32_t base = static_cast<uint32_t>(vertices.size());
            for (float b : vs)
                for (float a : us) {
                    glm::vec3 p;
                    p[axis] = sign * half[axis];
                    p[u] = a;
                    p[v] = b;
                    const glm::vec3 q = glm::clamp(p, -inner, inner);
                    glm::vec3 d = p - q;
                    glm::vec3 normal;
                    if (glm::length(d) < 1e-7f) {
                        normal = glm::vec3(0);
                        normal[axis] = static_cast<float>(sign);
                    } else {
                        normal = glm::normalize(d);
                    }
                    vertices.push_back({r > 0 ? q + normal * r : p, normal, color});
                }
            const int nu = static_cast<int>(us.size()), nv = static_cast<int>(vs.size());
            for (int j = 0; j + 1 < nv; ++j)
                for (int i = 0; i + 1 < nu; ++i) {
                    const uint32_t a = base + j * nu + i, b = a + 1, c = a + nu, d = c + 1;
                    // Wind so that the face looks outward whichever its sign.
                    if (sign > 0) {
                        indices.insert(indices.end(), {a, b, d, a, d, c});
                    } else {
                        indices.insert(indices.end(), {a, d, b, a, c, d});
                    }
                }
        }
    AddTransformed(vertices, indices, s, glm::vec3(1));
    return *this;
}

Model& Model::Lathe(const Shape& s, const std::vector<glm::vec2>& profile) {
    const int segments = RoundSegments(16, s.detail, std::max(s.size.x, s.size.z));
    const glm::vec4 color = Rgba(s.color);
    // Normals along the profile: smooth across gentle bends, split at sharp ones.
    struct Ring {
        glm::vec2 point;
        glm::vec2 normal;
    };
    std::vector<Ring> rings;
    auto segmentNormal = [&](size_t i) {
        const glm::vec2 d = profile[i + 1] - profile[i];
        return glm::length(d) > 1e-7f ? glm::normalize(glm::vec2(d.y, -d.x)) : glm::vec2(1, 0);
    };
    for (size_t i = 0; i < profile.size(); ++i) {
        const bool hasPrev = i > 0, hasNext = i + 1 < profile.size();
        const glm::vec2 prev = hasPrev ? segmentNormal(i - 1) : segmentNormal(i);
        const glm::vec2 next = hasNext ? segmentNormal(i) : segmentNormal(i - 1);
        if (glm::dot(prev, next) > 0.5f) {
            rings.push_back({profile[i], glm::normalize(prev + next)});
        } else {
            rings.push_back({profile[i], prev});
            rings.push_back({profile[i], next});
        }
    }
    auto onAxis = [](const glm::vec2& point) { return std::abs(point.x) < 1e-5f; };
    if (profile.empty() || !onAxis(profile.front()) || !onAxis(profile.back())) _open = true;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Ring& ring : rings)
        for (int j = 0; j <= segments; ++j) {
            const float a = 2 * kPi * static_cast<float>(j) / segments;
            const float c = std::cos(a), sn = std::sin(a);
            vertices.push_back(
                {{ring.point.x * c, ring.point.y, ring.point.x * sn},
                 glm::normalize(glm::vec3(ring.normal.x * c, ring.normal.y, ring.normal.x * sn)),
                 color});
        }
    const int stride = segments + 1;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        if (rings[r].point == rings[r + 1].point) continue;  // the two sides of a crease
        // A band that ends on the axis is a fan: the other half of each quad would have no area.
        const bool fromAxis = onAxis(rings[r].point), toAxis = onAxis(rings[r + 1].point);
        for (int j = 0; j < segments; ++j) {
            const uint32_t a = static_cast<uint32_t>(r * stride + j), b = a + 1, c = a + stride, d = c + 1;
            if (!toAxis) indices.insert(indices.end(), {a, c, d});
            if (!fromAxis) indices.insert(indices.end(), {a, d, b});
        }
    }
    AddTransformed(vertices, indices, s, s.size);
    return *this;
}

Model& Model::Sphere(const Shape& s) {
    const int rings = RoundSegments(8, s.detail, std::max({s.size.x, s.size.y, s.size.z}));
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = -kPi / 2 + kPi * static_cast<float>(i) / rings;
        profile.emplace_back(0.5f * std::cos(a), 0.5f * std::sin(a));
    }
    return Lathe(s, profile);
}

Model& Model::Capsule(const Shape& s) {
    const int rings = RoundSegments(4, s.detail, std::max(s.size.x, s.size.z));
    // In unit space the lathe is scaled by size: the caps are half the width tall, as a fraction of the
    // height.
    const float capHeight = std::min(0.5f, 0.5f * s.size.x / std::max(s.size.y, 1e-6f));
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / rings;
        profile.emplace_back(0.5f * std::cos(a), -0.5f + capHeight + capHeight * std::sin(a));
    }
    for (int i = 0; i <= rings; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) / rings;
        profile.emplace_back(0.5f * std::cos(a), 0.5f - capHeight + capHeight * std::sin(a));
    }
    return Lathe(s, profile);
}

Model& Model::Cylinder(const Shape& s) {
    const float bevelX = std::clamp(s.radius / std::max(s.size.x, 1e-6f), 0.f, 0.49f);
    const float bevelY = std::clamp(s.radius / std::max(s.size.y, 1e-6f), 0.f, 0.49f);
    std::vector<glm::vec2> profile{{0, -0.5f}};
    const int k = RoundSteps(std::min({s.radius, s.size.x * bevelX, s.size.y * bevelY}), s.detail);
    if (bevelX > 0 && bevelY > 0 && k > 0) {
        for (int i = 0; i <= k; ++i) {
            const float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / k;
            profile.emplace_back(0.5f - bevelX + bevelX * std::cos(a), -0.5f + bevelY + bevelY * std::sin(a));
        }
        for (int i = 0; i <= k; ++i) {
            const float a = kPi / 2 * static_cast<float>(i) / k;
            profile.emplace_back(0.5f - bevelX + bevelX * std::cos(a), 0.5f - bevelY + bevelY * std::sin(a));
        }
    } else {
        profile.insert(profile.end(), {{0.5f, -0.5f}, {0.5f, 0.5f}});
    }
    profile.emplace_back(0, 0.5f);
    return Lathe(s, profile);
}

Model& Model::Cone(const Shape& s, float topScale) {
    return Lathe(s, {{0, -0.5f}, {0.5f, -0.5f}, {0.5f * topScale, 0.5f}, {0, 0.5f}});
}

Model& Model::Torus(const Shape& s, float tube) {
    const int around = RoundSegments(16, s.detail, std::max(s.size.x, s.size.z));
    const int across = RoundSegments(8, s.detail, tube);
    const float outer = 0.5f;
    const float t = std::clamp(tube / std::max(s.size.x, 1e-6f), 0.01f, 0.5f) * 0.5f;
    const float ring = outer - t;
    const glm::vec4 color = Rgba(s.color);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i <= around; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / around;
        for (int j = 0; j <= across; ++j) {
            const float b = 2 * kPi * static_cast<float>(j) / across;
            const glm::vec3 n(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b));
            const glm::vec3 c(std::cos(a) * ring, 0, std::sin(a) * ring);
            vertices.push_back({c + n * t, n, color});
        }
    }
    const int stride = across + 1;
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < across; ++j) {
            const uint32_t a = i * stride + j, b = a + 1, c = a + stride, d = c + 1;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    AddTransformed(vertices, indices, s, glm::vec3(s.size.x, s.size.x, s.size.z));
    return *this;
}

Model& Model::Append(const Model& other, const glm::mat4& transform) {
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(transform)));
    const uint32_t base = static_cast<uint32_t>(_data.vertices.size());
    for (const Vertex& v : other._data.vertices)
        _data.vertices.push_back(
            {glm::vec3(transform * glm::vec4(v.position, 1)), glm::normalize(n * v.normal), v.color});
    AddIndices(other._data.indices, base, glm::determinant(glm::mat3(transform)) < 0);
    _open = _open || other._open;
    return *this;
}

Model& Model::Append(const Model& other, const glm::vec3& at, const glm::vec3& rotation,
                     const glm::vec3& scale) {
    return Append(other, Placement(at, rotation, scale));
}

std::shared_ptr<const MeshData> Model::Build() const {
    auto mesh = std::make_shared<MeshData>(_data);
    mesh->ComputeBounds();
    mesh->closed = !_open;
    return mesh;
}

}  // namespace engine::render
