#include "hospital/props/water_in_pipe_animation.h"

#include "engine/scene/world.h"
#include "hospital/props/scroll_offset.h"

void WaterInPipeAnimation::Update() {
    _newValue =
        ScrollOffset(_newValue, textureMoveOffsetSpeed, static_cast<float>(GetWorld().GetTime().deltaTime));
}
