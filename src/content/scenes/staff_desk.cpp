/*
 * Adds a staff menu trigger to a room that has a desk, and ties its waking to the desk's purchase.
 * The room must already contain its AssistantsStand, or the call throws.
 */
#include "content/scenes/staff_desk.h"

#include <stdexcept>

#include "content/scenes/room_parts.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistants_stand.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/staff/assistant_menu_trigger.h"

namespace content {

namespace {
constexpr float kRadius = .8f;
}  // namespace

AssistantMenuTrigger& AddStaffDeskTrigger(RoomLinkHub& room) {
    engine::Object& root = room.GetObject();
    auto* stand = root.GetComponentInChildren<AssistantsStand>(true);
    if (!stand) throw std::runtime_error("the room \"" + room.RoomName() + "\" has no staff desk");
    engine::Object& spot = *root.CreateChild("StaffDeskTrigger");
    // Where the desk's pad lies, however the room's plan is turned.
    BuyableTriggerZone* zone = stand->buyableZone.Get();
    // The spot is a child of the room, so the pad's world position is turned into the room's own
    // space; plan::kDeskPad is used as a local position already.
    spot.SetLocalPosition(zone ? root.InverseTransformPoint(zone->GetObject().Position()) : plan::kDeskPad);
    auto& capsule = spot.AddComponent<engine::CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = kRadius;
    // 2 * .8 + 1 = 2.6 high, centred at 1.3, so the capsule's foot rests on the floor.
    capsule.height = 2 * kRadius + 1;
    capsule.center = {0, kRadius + .5f, 0};
    auto& trigger = spot.AddComponent<AssistantMenuTrigger>();
    trigger._roomKey = room.RoomName();
    // Put to sleep before subscribing, so that a purchase reported from then on isn't undone by
    // this line.
    spot.SetActive(false);
    if (zone) {
        const engine::Ref<engine::Object> target(&spot);
        zone->onBought.Subscribe(&spot, [target] {
            if (target) target->SetActive(true);
        });
    }
    return trigger;
}

}  // namespace content
