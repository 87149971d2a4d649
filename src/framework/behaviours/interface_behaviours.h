#pragma once
// Small behaviours for interface elements: a slide between two anchored positions, and pointer events for
// scene wiring.

#include <glm/vec2.hpp>

#include "engine/animation/ease.h"
#include "engine/canvas/event_system.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {
class RectTransform;
}

/// Slides an element from one anchored position to another.
class UIMoving : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::RectTransform> rectTransform;
    glm::vec2 startPosition{0};
    glm::vec2 moveTo{0};
    float duration = 1;
    float delay = 1;
    engine::Ease ease = engine::Ease::InOutCirc;
    /// Plays whenever the behaviour is enabled.
    bool onEnable = true;
    engine::Event<> onComplete;

    /// From the start to the end, after the delay, then onComplete. A slide under way is stopped first.
    void Play();
    void PlayBackwards(bool withDelay);
    /// As PlayBackwards, without onComplete.
    void PlayBackwardsSilent(bool withDelay);

private:
    void OnEnable() override;
    void Slide(glm::vec2 from, glm::vec2 to, bool withDelay, bool notify);
};

/// Raises its events when a pointer goes down on its element and when it is released.
class OnPointerDownEvent : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;

    void OnPointerDown(const engine::PointerEventData& event) override { onPointerDown.Raise(); }
    void OnPointerUp(const engine::PointerEventData& event) override { onPointerUp.Raise(); }
};
