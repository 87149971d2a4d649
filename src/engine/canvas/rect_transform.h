#pragma once
// The placement of an interface element inside its parent's rectangle. The object's local position x, y is
// the anchored position (from the anchor reference point to the pivot); its local scale and Z rotation apply
// about the pivot.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

class Canvas;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
/// Where an anchor puts a box inside another: x and y in 0 (left, bottom) to 1 (right, top).
glm::vec2 AnchorFraction(TextAnchor anchor);

struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    // Set by the scene.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100, 100};

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// Fills the parent, inset by left, bottom, right and top.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    /// The rectangle in the element's own space (the pivot at the origin), from the last layout pass, or
    /// computed now from the parent when the element has not been laid out.
    Rect GetRect() const;
    /// The rectangle this element gets inside a parent rectangle.
    Rect RectIn(const Rect& parentRect) const;
    /// Where the pivot lands in the parent's space.
    glm::vec2 PivotIn(const Rect& parentRect) const;
    /// From the element's space to its canvas's output: screen pixels, or the world on a world canvas.
    const glm::mat4& OutputMatrix() const { return _output; }
    /// The canvas that laid this element out last, or null.
    Canvas* LaidOutBy() const { return _canvas; }

    /// The screen point of a point of the element's space (world canvases through the canvas camera).
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    /// The point of the element's space under a screen point; false when the ray misses its plane.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
    /// Screen point of the pivot.
    glm::vec2 ScreenPosition() const { return LocalToScreen({0, 0}); }
    /// Moves the element so that its pivot lands on a screen point.
    void SetScreenPosition(glm::vec2 screen);
    /// The four screen corners of the rectangle: bottom left, bottom right, top right, top left.
    void ScreenCorners(glm::vec2 out[4]) const;

private:
    friend class CanvasSystem;
    friend class LayoutPass;
    friend glm::vec2 PreferredSizeOf(RectTransform& element);

    Rect _rect;
    bool _root = false;  // a root canvas: its rectangle is set by the canvas, not by a parent
    glm::mat4 _output{1};
    Canvas* _canvas = nullptr;
    uint64_t _pass = 0;
    glm::vec2 _preferred{0};
    uint64_t _preferredPass = 0;
};

}  // namespace engine
