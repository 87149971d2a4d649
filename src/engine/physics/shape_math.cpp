/*
 * Tells whether world-space boxes, spheres and capsules touch, and how far they are from points
 * and segments. A round shape is treated as a segment with a radius around it, a sphere's segment
 * having no length, so one path serves both kinds. Overlaps first rejects by bounds, then compares
 * two boxes by separating axes, or measures from a round shape's segment to the other shape.
 * Nothing is stored between calls, and shapes that just touch count as overlapping.
 */
#include "engine/physics/shape_math.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine::physics {

namespace {

// Projects p on the line and clamps to the ends: for a segment from (0, 0, 0) to (4, 0, 0) and p
// at (6, 3, 0), 24 / 16 = 1.5 becomes 1, the far end. A segment of almost no length returns a, to
// avoid dividing by zero.
glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
}

// Finds the nearest points as fractions s along the first segment and t along the second. Segments
// shorter than the epsilon are handled as points, so neither a nor e is divided by when it is near
// zero.
float SegmentSegmentDistance(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                             const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    constexpr float kEps = 1e-12f;
    if (a <= kEps && e <= kEps) return glm::length(r);
    if (a <= kEps) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // The denominator vanishes for parallel segments, where many pairs of points are
            // equally near; s starts at 0 and the steps below settle t, and s again if needed.
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, the old s no longer fits and is solved again for that
            // end. For (0, 0, 0)-(4, 0, 0) and (3, 1, 0)-(3, 5, 0), t comes out as -0.25, is set
            // to 0, and s = 12 / 16 = 0.75 gives a distance of 1.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    // Separating axes: three faces of each box and the nine edge cross products.
    const glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
    const glm::vec3 d = b.center - a.center;
    auto separated = [&](const glm::vec3& axis) {
        const float len2 = glm::dot(axis, axis);
        // Parallel edges have a cross product near zero, which is no direction to test; the face
        // axes cover that case.
        if (len2 < 1e-10f) return false;
        float pa = 0, pb = 0;
        for (int i = 0; i < 3; ++i) {
            pa += a.halfExtents[i] * std::abs(glm::dot(ra[i], axis));
            pb += b.halfExtents[i] * std::abs(glm::dot(rb[i], axis));
        }
        // pa and pb are the half-widths of the boxes along the axis. The axis need not have unit
        // length, because both sides grow with it. Two boxes of half extent 0.5 with centres 1
        // apart on a face axis are not separated; at 1.1 they are.
        return std::abs(glm::dot(d, axis)) > pa + pb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ra[i]) || separated(rb[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(ra[i], rb[j]))) return false;
    return true;
}

}  // namespace

void WorldShape::Segment(glm::vec3& a, glm::vec3& b) const {
    const glm::vec3 axis = rotation * glm::vec3(0, halfSegment, 0);
    a = center - axis;
    b = center + axis;
}

Aabb WorldShape::Bounds() const {
    glm::vec3 extent;
    if (kind == Kind::Box) {
        const glm::mat3 r = glm::mat3_cast(rotation);
        // r[k][i] is the world component i of the box's axis k, so each extent adds up what all
        // three axes reach in that direction. Half extents (2, 1, 1) turned a quarter about Z give
        // (1, 2, 1).
        for (int i = 0; i < 3; ++i)
            extent[i] = std::abs(r[0][i]) * halfExtents.x + std::abs(r[1][i]) * halfExtents.y +
                        std::abs(r[2][i]) * halfExtents.z;
    } else {
        const glm::vec3 axis = rotation * glm::vec3(0, halfSegment, 0);
        extent = glm::abs(axis) + glm::vec3(radius);
    }
    return {center - extent, center + extent};
}

glm::vec3 WorldShape::ClosestPoint(const glm::vec3& p) const {
    if (kind == Kind::Box) {
        // In the box's own frame the nearest point is a plain clamp to the half extents; the
        // result is then turned back to world space.
        const glm::vec3 local = glm::inverse(rotation) * (p - center);
        return center + rotation * glm::clamp(local, -halfExtents, halfExtents);
    }
    glm::vec3 a, b;
    Segment(a, b);
    const glm::vec3 onAxis = ClosestOnSegment(a, b, p);
    const glm::vec3 out = p - onAxis;
    const float len = glm::length(out);
    // The division is reached only when p lies outside the radius, so len is not zero there.
    return len <= radius ? p : onAxis + out * (radius / len);
}

float DistanceToPoint(const WorldShape& shape, const glm::vec3& p) {
    return glm::length(shape.ClosestPoint(p) - p);
}

float DistanceToSegment(const WorldShape& shape, const glm::vec3& a, const glm::vec3& b) {
    if (shape.kind != WorldShape::Kind::Box) {
        glm::vec3 sa, sb;
        shape.Segment(sa, sb);
        // The distance between the axes less the radius is negative when the segment enters the
        // shape, hence the clamp to 0.
        return std::max(0.f, SegmentSegmentDistance(a, b, sa, sb) - shape.radius);
    }
    if (a == b) return DistanceToPoint(shape, a);  // a sphere's segment: nothing to search along
    // The distance from a convex set is convex along a segment: a golden-section search finds its minimum.
    auto at = [&](float t) { return DistanceToPoint(shape, a + (b - a) * t); };
    constexpr float kRatio = 0.618034f;
    float lo = 0, hi = 1;
    float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    // Each round keeps 0.618 of the interval and reuses one of the two inner samples, so it costs
    // one new distance. About 29 rounds bring the width below 1e-6, well within the limit of 40.
    for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = at(x2);
        }
    }
    // The search only closes in on the ends without sampling them, so a minimum exactly at a or b
    // needs its own test.
    return std::min({at(0), at(1), f1, f2});
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.Bounds().Overlaps(b.Bounds())) return false;
    if (a.kind == WorldShape::Kind::Box && b.kind == WorldShape::Kind::Box) return BoxesOverlap(a, b);
    // At least one shape is round at this point. If both are, a supplies the segment and
    // DistanceToSegment takes its exact branch for b.
    const WorldShape& round = a.kind == WorldShape::Kind::Box ? b : a;
    const WorldShape& other = &round == &a ? b : a;
    glm::vec3 s0, s1;
    round.Segment(s0, s1);
    return DistanceToSegment(other, s0, s1) <= round.radius;
}

}  // namespace engine::physics
