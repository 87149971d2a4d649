#pragma once
// Pointers on the interface. Each frame, right after input, every pointer is cast against the canvases; the
// topmost element under it, and those it lets touches through to, get presses, releases, clicks and drags.
// A behaviour takes them by deriving from the small handler interfaces below; an element passes the event
// up to the nearest ancestor that handles it.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/canvas/canvas.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};  ///< since the last event of this pointer, pixels
    glm::vec2 pressPosition{0};
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
/// Released on the same element it was pressed on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) {}
    /// A stick wants every movement; a list waits until the finger has clearly moved.
    virtual bool UsesDragThreshold() const { return true; }
};

class EventSystem {
public:
    static EventSystem& Get();

    /// Pixels a finger moves before a drag begins (and a click is off).
    float dragThreshold = 10;

    /// Runs once a frame after input (the canvas hooks it in).
    void Process();
    /// Whether an element that does not let touches through lies under this pointer: the joystick and taps
    /// on the world ignore such pointers.
    bool IsPointerOverUI(int pointerId) const;
    bool IsPointerOverUI() const;
    bool IsPointOverUI(glm::vec2 screen) const;

private:
    struct Target {
        Ref<Component> down;
        Ref<Component> click;
        Ref<Component> drag;
        bool dragging = false;
    };
    struct Press {
        int id = 0;
        glm::vec2 last{0};
        std::vector<Target> targets;
        std::vector<CanvasHit> hits;
        bool covered = false;  // by an interface over the canvases
        bool seen = false;
    };

    void Begin(Press& press, const PointerEventData& event);
    void Move(Press& press, const PointerEventData& event);
    void End(Press& press, const PointerEventData& event);

    std::vector<Press> _presses;
};

}  // namespace engine
