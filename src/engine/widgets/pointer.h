#pragma once
// Pointer messages of the toolkit. Each frame, right after input, the finger that goes down on a widget
// that pointers find presses it; that widget's object then gets the finger's hover, drags, release and
// click, wherever it moves. A behaviour takes them by deriving from the small interfaces below; disabled
// behaviours and inactive objects get nothing.

#include <glm/vec2.hpp>

namespace engine::widgets {

class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    /// The finger comes over the widget (it went down on it, or came back) or leaves it (or lifts).
    virtual void OnHover(bool over) = 0;
};
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPress(bool down) = 0;
};
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// Lifted over the widget it pressed, without having travelled far.
    virtual void OnClick() = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Every movement of the pressing finger, in pixels.
    virtual void OnDrag(glm::vec2 delta) = 0;
};

/// The finger a message is about, while it is being delivered.
struct Touch {
    static int CurrentId();
    static glm::vec2 CurrentPosition();
};

}  // namespace engine::widgets
