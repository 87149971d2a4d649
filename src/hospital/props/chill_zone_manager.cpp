#include "hospital/props/chill_zone_manager.h"

#include "engine/scene/world.h"
#include "hospital/props/scroll_offset.h"

void ChillZoneManager::Update() {
    _newValue =
        ScrollOffset(_newValue, tvScreenMoveOffsetSpeed, static_cast<float>(GetWorld().GetTime().deltaTime));
}
