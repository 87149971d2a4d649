#pragma once
// The on-screen stick: a floating stick that appears where the finger lands in its area, its handle
// following within a radius. A mouse acts as a finger; the arrows and WASD push it too, as a touch.

#include "engine/canvas/event_system.h"
#include "engine/core/event.h"

namespace engine {

class Joystick : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Set by the scene. The area is this object's rectangle; the handle is a child of the background.
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    /// How far the handle travels, as a share of the background's radius.
    float handleRange = 1;
    float deadZone = 0;
    /// Raised at the next touch after someone subscribes, once: the listeners are then dropped.
    Event<> onTouchOneTime;

    /// The stick, within the unit circle: x to the right, y up.
    glm::vec2 Direction() const { return _input; }
    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    /// The pointer movement of the last drag event, in pixels; zero after a frame without one.
    glm::vec2 DragDelta() const { return _dragDelta; }
    bool IsHeld() const { return _pointer >= 0 || _keysDown; }
    /// Lets go of the stick: it stays still, even under a finger still down, until the next press.
    void ForceStop();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Touched();
    void Push(glm::vec2 offset);
    void Release();
    float Radius() const;

    glm::vec2 _input{0};
    glm::vec2 _dragDelta{0};
    glm::vec2 _rest{0};
    bool _isDragged = false;
    bool _stopped = false;
    bool _keysDown = false;
    int _pointer = -1;
};

}  // namespace engine
