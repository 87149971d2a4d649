#pragma once
// A widget: a rectangle of the toolkit with a size, a pivot, a depth and a colour whose alpha also fades
// every widget below it. Its four edges can be anchored to another object (a widget, the root or any
// object's position): each edge then sits at a share of the target's side plus whole units, and the widget
// follows the target at every layout.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace engine::widgets {

class UiRoot;
class Panel;

/// One anchored edge: a share of the target's side (0 the left or bottom, 1 the right or top) and units.
struct Anchor {
    Ref<Object> target;
    float relative = 0;
    int absolute = 0;
};

class Widget : public Behaviour {
public:
    // Set by the scene.
    float width = 100;
    float height = 100;
    /// Where the object's position lies in the rectangle: 0 the left or bottom, 1 the right or top.
    glm::vec2 pivot{0.5f};
    /// Widgets of one panel draw from the lowest depth up; equal depths in hierarchy order.
    int depth = 0;
    Color color = kWhite;
    /// Whether pointers find it.
    bool raycastTarget = false;
    Anchor leftAnchor, bottomAnchor, rightAnchor, topAnchor;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha);
    /// The alpha times those of the widgets above it.
    float FinalAlpha() const;
    glm::vec2 Size() const { return {width, height}; }
    void SetSize(glm::vec2 size);
    /// The rectangle in the widget's own space, the pivot at the origin.
    Rect LocalRect() const;

    /// Anchors the four edges to the target's sides (left and bottom at 0, right and top at 1) with those
    /// offsets in units, and lays the widget out at once.
    void SetAnchor(Object* target, int left, int bottom, int right, int top);
    void SetAnchor(Object* target, float relativeLeft, int left, float relativeBottom, int bottom,
                   float relativeRight, int right, float relativeTop, int top);
    void ClearAnchors();
    bool IsAnchored() const;
    /// Moves and sizes the widget to its anchors now.
    void UpdateAnchors();

    /// The root it lies under, or null.
    UiRoot* Root() const;
    /// From the widget's own space to screen pixels, as the transforms stand now.
    glm::mat4 ScreenMatrix() const;
    /// The screen point of the pivot.
    glm::vec2 ScreenPosition() const;

    /// Draws into the context; a plain widget draws nothing.
    virtual void Emit(DrawContext& context) {}

private:
    /// The target's rectangle in the space of this widget's parent.
    Rect TargetRect(const Object& target) const;
};

/// The point of a widget's rectangle in the space of its root: used to place and to anchor.
glm::mat4 RootSpaceMatrix(const Object& object);

}  // namespace engine::widgets
