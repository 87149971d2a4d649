/*
 * Scrolls the TV picture sideways by passing its horizontal pattern offset through the shared wrap
 * each frame; without a screen it does nothing.
 */
#include "hospital/props/chill_zone_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "hospital/props/scroll_offset.h"

void ChillZoneManager::Update() {
    if (!tvScreen) return;
    glm::vec2& offset = tvScreen->pattern.offset;
    const float value =
        ScrollOffset(offset.x, tvScreenMoveOffsetSpeed, static_cast<float>(GetWorld().GetTime().deltaTime));
    offset = {value, 0};
}
