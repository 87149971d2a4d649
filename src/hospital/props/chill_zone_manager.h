#pragma once
// A level module: the chill zone, whose TV picture scrolls sideways every frame.

#include "engine/scene/behaviour.h"

namespace engine {
class MeshRenderer;
}

class ChillZoneManager : public engine::Behaviour {
public:
    // Set by the scene.
    float tvScreenMoveOffsetSpeed = 0;
    engine::Ref<engine::MeshRenderer> tvScreen;

    /// Called when a break advert starts and when an automatic advert's close is handled; the chill zone
    /// keeps playing through both.
    void Enable() {}
    void Disable() {}

private:
    void Update() override;
};
