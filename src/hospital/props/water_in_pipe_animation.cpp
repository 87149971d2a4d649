/*
 * Scrolls the pipe surface's vertical pattern offset each frame, wrapped by ScrollOffset, and
 * holds the horizontal one at 0; an unset mesh is skipped.
 */
#include "hospital/props/water_in_pipe_animation.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "hospital/props/scroll_offset.h"

void WaterInPipeAnimation::Update() {
    if (!meshToAnimate) return;
    glm::vec2& offset = meshToAnimate->pattern.offset;
    const float value =
        ScrollOffset(offset.y, textureMoveOffsetSpeed, static_cast<float>(GetWorld().GetTime().deltaTime));
    offset = {0, value};
}
