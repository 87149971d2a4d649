#pragma once
// Water running down a pipe: the vertical offset of the pipe's surface pattern scrolls every frame.

#include "engine/scene/behaviour.h"

namespace engine {
class MeshRenderer;
}

class WaterInPipeAnimation : public engine::Behaviour {
public:
    // Set by the scene.
    float textureMoveOffsetSpeed = 0;
    engine::Ref<engine::MeshRenderer> meshToAnimate;

private:
    void Update() override;
};
