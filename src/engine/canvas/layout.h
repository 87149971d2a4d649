#pragma once
// Automatic layout: groups that line their children up, a fitter that sizes an element to its content, and
// per-element overrides. Layout runs in every canvas pass; it is arithmetic only, since the sizes of texts
// are measured once per content.

#include "engine/canvas/rect_transform.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Overrides what a layout group or fitter reads of an element. Negative values have no say.
class LayoutElement : public Component {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float minWidth = -1;
    float minHeight = -1;
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
public:
    // Set by the scene.
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /// Children take their preferred size along that axis; otherwise they keep their own.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Children share out the spare room along that axis (across it they fill the group).
    bool expandChildWidth = false;
    bool expandChildHeight = false;

    /// The size that holds the children with padding and spacing.
    glm::vec2 PreferredSize();
    /// Places and sizes the children inside this rectangle.
    void Arrange(const Rect& rect);

protected:
    explicit LayoutGroup(bool horizontal) : _horizontal(horizontal) {}

private:
    bool _horizontal;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

enum class FitMode { Unconstrained, PreferredSize };

/// Sizes its element to the preferred size of its content (a layout group, a text or an image).
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void Apply();
};

/// The preferred size of an element, in canvas units, measured once per layout pass.
glm::vec2 PreferredSizeOf(RectTransform& element);

/// Lays out an element and everything below it now, instead of at the next pass: the size is then right
/// to read at once (after a text changed, say).
void ForceRebuildLayout(RectTransform& element);

}  // namespace engine
