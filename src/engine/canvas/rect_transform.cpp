/*
 * Places an interface element inside its parent's rectangle and converts points between the
 * element's space and the screen. Anchors, pivot and size delta give the rectangle and the pivot's
 * place; the stored output matrix then carries points to screen pixels, or to the world on a world
 * canvas, where the canvas camera finishes the way. GetRect works from the current anchors, while
 * the screen conversions depend on the matrix and canvas stored in the element.
 */
#include "engine/canvas/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"

namespace engine {

// Relies on the order of TextAnchor: three to a row, upper row first. LowerCenter is 7, so x = (7
// % 3) * .5 = .5 and y = 1 - (7 / 3) * .5 = 0, with whole-number division.
glm::vec2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec3& p = GetObject().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec3& p = GetObject().LocalPosition();
    if (p.x != position.x || p.y != position.y) GetObject().SetLocalPosition({position, p.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // The anchors span the whole parent, so a negative delta is what makes the inset. In a parent
    // 100 wide, left 10 and right 30 give a width of 60; with the pivot at .5 the position is 5 -
    // 15 = -10, which puts the pivot at 40 and the box from 10 to 70.
    sizeDelta = {-(left + right), -(bottom + top)};
    // With the pivot wherever it is, the centre of the inset box must land on the pivot's share of it.
    SetAnchoredPosition({left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y});
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // When both anchors meet, the size is sizeDelta alone; when they are apart, it is added to
    // their span: .25 to .75 of 200 with a delta of -20 gives 80.
    const glm::vec2 size = parentRect.size * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot * size, size};
}

glm::vec2 RectTransform::PivotIn(const Rect& parentRect) const {
    const glm::vec2 lo = parentRect.min + parentRect.size * anchorMin;
    const glm::vec2 hi = parentRect.min + parentRect.size * anchorMax;
    return lo + (hi - lo) * pivot + AnchoredPosition();
}

Rect RectTransform::GetRect() const {
    // Only a root uses the stored rectangle. The others are worked out up the chain of parents, so
    // a changed anchor or size shows at once.
    if (_root) return _rect;
    if (Object* parent = GetObject().Parent())
        if (auto* parentRect = parent->GetComponent<RectTransform>()) return RectIn(parentRect->GetRect());
    return {-pivot * sizeDelta, sizeDelta};
}

namespace {

bool IsWorld(const Canvas* canvas) {
    return canvas && canvas->renderMode == RenderMode::WorldSpace;
}

glm::vec2 Project(const glm::mat4& viewProjection, glm::vec3 world) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    const glm::vec2 screen = CanvasSystem::Get().ScreenSize();
    // A point in the camera's own plane has no projection; this avoids the division by zero.
    if (clip.w == 0) return {0, 0};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * screen;
}

}  // namespace

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
    const glm::vec3 out = glm::vec3(_output * glm::vec4(local, 0, 1));
    if (IsWorld(_canvas)) return Project(CanvasSystem::Get().Camera(), out);
    return {out.x, out.y};
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
    const glm::mat4 inverse = glm::inverse(_output);
    if (!IsWorld(_canvas)) {
        local = glm::vec2(inverse * glm::vec4(screen, 0, 1));
        return true;
    }
    const glm::vec2 ndc = screen / CanvasSystem::Get().ScreenSize() * 2.f - 1.f;
    // Undoes the camera and then the output matrix, so the ray is already in the element's space,
    // where the element is the plane z = 0.
    const glm::mat4 unproject = inverse * glm::inverse(CanvasSystem::Get().Camera());
    glm::vec4 a = unproject * glm::vec4(ndc, -1, 1);
    glm::vec4 b = unproject * glm::vec4(ndc, 1, 1);
    // The near and far points come out homogeneous and must be divided by w before they can be
    // subtracted.
    a /= a.w;
    b /= b.w;
    const glm::vec3 d = glm::vec3(b - a);
    if (std::abs(d.z) < 1e-9f) return false;
    // With a.z = 2 and d.z = -8 the ray meets the plane at t = .25. A negative t lies before the
    // near point and counts as a miss, as does a ray parallel to the plane.
    const float t = -a.z / d.z;
    if (t < 0) return false;
    local = glm::vec2(glm::vec3(a) + d * t);
    return true;
}

void RectTransform::SetScreenPosition(glm::vec2 screen) {
    // The pivot sits at the origin of the element's space: move it by the point's offset seen from the
    // parent.
    glm::vec2 local;
    if (!ScreenToLocal(screen, local)) return;
    // Scale first, then rotation, takes the offset from the element's space into the parent's,
    // where the anchored position is counted.
    const glm::vec3 offset = GetObject().LocalRotation() * (GetObject().LocalScale() * glm::vec3(local, 0));
    SetAnchoredPosition(AnchoredPosition() + glm::vec2(offset));
    // Keeps the stored matrix in step with the move, so that a second call before the next layout
    // starts from the new place and does not add the offset twice.
    _output = _output * glm::translate(glm::mat4(1), glm::vec3(local, 0));
}

void RectTransform::ScreenCorners(glm::vec2 out[4]) const {
    // Uses the stored rectangle, unlike GetRect, so that it belongs with the stored matrix.
    const Rect r = _rect;
    out[0] = LocalToScreen(r.min);
    out[1] = LocalToScreen({r.Max().x, r.min.y});
    out[2] = LocalToScreen(r.Max());
    out[3] = LocalToScreen({r.min.x, r.Max().y});
}

}  // namespace engine
