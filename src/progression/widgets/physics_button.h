#pragma once
// A pressable object of the 3D world: a press on its collider, through the main camera, holds it down until
// that pointer is lifted.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class PhysicsButton : public engine::Behaviour {
public:
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;

    bool IsPressed() const { return _pressed; }

private:
    void Update() override;
    void OnDisable() override;
    bool Hits(glm::vec2 screen) const;

    bool _pressed = false;
    int _pointer = -1;
};
