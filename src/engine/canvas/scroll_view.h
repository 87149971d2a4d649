#pragma once
// A list that the finger drags, with inertia and elastic ends. Its viewport clips the content.

#include "engine/canvas/event_system.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollView : public Behaviour, public IDragHandler {
public:
    // Set by the scene. The content is a child of the viewport.
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the speed left after one second.
    float decelerationRate = 0.135f;

    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    /// How far the content lies outside the viewport, in canvas units; zero when inside.
    glm::vec2 Overshoot() const { return Offset({0, 0}); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void Start() override;
    void LateUpdate() override;
    RectTransform& View() const;
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);

    bool _dragging = false;
    glm::vec2 _pointerStart{0};
    glm::vec2 _contentStart{0};
    glm::vec2 _velocity{0};
    glm::vec2 _previous{0};
};

}  // namespace engine
