#pragma once
// A press target in the 3D world: a finger that lands on the object's collider (as seen through the main
// camera, and not on an interface element that keeps touches) presses it until it lifts.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class PhysicsButton : public engine::Behaviour {
public:
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;

    bool IsPressed() const { return _pressed; }
    /// Clearing it forgets the press: the finger must lift and land again to press once more.
    void SetIsPressed(bool pressed);

private:
    void Update() override;
    void OnDisable() override;
    bool Hits(glm::vec2 screen) const;

    bool _pressed = false;
    int _pointer = -1;
};
