#pragma once
// A pressable element: clicks when pressed and released on it, and gives way a little under the finger.

#include "engine/canvas/event_system.h"
#include "engine/core/event.h"

namespace engine {

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    // Set by the scene.
    Event<> onClick;
    bool interactable = true;
    /// Scale of the element while it is held.
    float pressScale = 0.93f;

    /// Interactable itself and under no canvas group that locks it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void OnDisable() override;
    void Release();

    bool _pressed = false;
    glm::vec3 _restScale{1};
};

/// Whether the canvas groups above an object let it be used.
bool GroupsAllowInteraction(const Object& object);

}  // namespace engine
