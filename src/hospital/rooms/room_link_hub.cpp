/*
 * Turns the lists set by the scene into listeners on the zones' onBought, and tells each line its
 * room, number and whether it may hide a key. The lists are parallel: the same index means the
 * same area, or a teleport zone and its teleport. Nothing changes while wiring; the effects come
 * when a zone reports its purchase. The bunk queries read the bunk list afresh on each call.
 */
#include "hospital/rooms/room_link_hub.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "framework/behaviours/bounce_enablers.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/props/doors_controller.h"
#include "hospital/rooms/sector_line_controller.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/zones/buyable_trigger_zone.h"

namespace {
/// A listener that (de)activates an object if it is still there when the purchase comes.
void SetActiveOnBought(BuyableTriggerZone& zone, const engine::Ref<engine::Object>& target, bool active) {
    // Target and flag are captured by value, because the listener runs after this call has
    // returned.
    zone.onBought.Subscribe(&zone, [target, active] {
        if (target) target->SetActive(active);
    });
}
engine::Ref<engine::Object> ObjectOf(const engine::Ref<BuyableTriggerZone>& zone) {
    return zone ? engine::Ref<engine::Object>(&zone->GetObject()) : engine::Ref<engine::Object>();
}
}  // namespace

std::vector<BunkController*> RoomLinkHub::AllBoughtBunks() const {
    std::vector<BunkController*> bought;
    for (const auto& bunk : bunkControllers)
        if (bunk && bunk->Enabled() && bunk->IsBought()) bought.push_back(bunk.Get());
    return bought;
}

std::vector<BunkController*> RoomLinkHub::AllFreeBunks() const {
    std::vector<BunkController*> free;
    // The bought list has already dropped empty and disabled entries, so no check is needed here.
    for (BunkController* bunk : AllBoughtBunks())
        if (bunk->IsFree()) free.push_back(bunk);
    return free;
}

void RoomLinkHub::UpdateEventLinksInBuyableZones() {
    UpdateEventLinksInSectorZones();
    UpdateEventLinksInSectorsUnlockers();
}

void RoomLinkHub::UpdateEventLinksInSectorZones() {
    const size_t count = sectorsZonesActivators.size();
    for (size_t i = 0; i < count; ++i) {
        BuyableTriggerZone* zone = sectorsZonesActivators[i].Get();
        if (!zone) continue;
        // The companion lists may be shorter than the zone list; a missing entry becomes an empty
        // reference, which the listener passes over.
        const engine::Ref<BounceEnablersManager> bounce = i < sectorsZones.size() ? sectorsZones[i] : nullptr;
        zone->onBought.Subscribe(zone, [bounce] {
            if (bounce) bounce->EnableAllControllers();
        });
        const engine::Ref<engine::Object> barrier =
            i < sectorsZonesColliders.size() ? sectorsZonesColliders[i] : nullptr;
        // With three areas, buying area 0 shows zone 1, removes barrier 0 and raises barrier 1.
        // Buying area 2, the last, just removes barrier 2, as there is no next zone. In both cases
        // the area's own zone then goes.
        if (i + 1 < count) {
            SetActiveOnBought(*zone, ObjectOf(sectorsZonesActivators[i + 1]), true);
            SetActiveOnBought(*zone, barrier, false);
            if (i + 1 < sectorsZonesColliders.size())
                SetActiveOnBought(*zone, sectorsZonesColliders[i + 1], true);
        } else {
            SetActiveOnBought(*zone, barrier, false);
        }
        SetActiveOnBought(*zone, ObjectOf(sectorsZonesActivators[i]), false);
    }
}

void RoomLinkHub::UpdateEventLinksInSectorsUnlockers() {
    // Taken from the hub's own object, unlike the per-area managers; without one, the purchase
    // still unlocks the doors.
    const engine::Ref<BounceEnablersManager> bounce(GetObject().GetComponent<BounceEnablersManager>());
    if (BuyableTriggerZone* room = sectorOpenZone.Get()) {
        const engine::Ref<DoorsController> doors = sectorDoors;
        room->onBought.Subscribe(room, [bounce, doors] {
            if (bounce) bounce->EnableAllControllers();
            if (doors) doors->SetActualLockState(false);
        });
        SetActiveOnBought(*room, ObjectOf(sectorOpenZone), false);
    }
    for (size_t j = 0; j < sectorOnAnotherSceneOpenZones.size(); ++j) {
        BuyableTriggerZone* zone = sectorOnAnotherSceneOpenZones[j].Get();
        if (!zone) continue;
        // A zone with no teleport at its index still hides itself once bought.
        if (j < teleportToAnotherScenes.size()) SetActiveOnBought(*zone, teleportToAnotherScenes[j], true);
        SetActiveOnBought(*zone, ObjectOf(sectorOnAnotherSceneOpenZones[j]), false);
    }
}

void RoomLinkHub::InitializeZones() {
    // A spacing below 0 counts as 0, rather than dividing by zero or putting drops on no line.
    const int spacing = std::max(0, zonesBetweenDrop) + 1;
    for (size_t k = 0; k < lines.size(); ++k)
        if (SectorLineController* line = lines[k].Get())
            line->Initilize(roomName, static_cast<int>(k), static_cast<int>(k) % spacing == 0);
}

void RoomLinkHub::FillAllObjects() {
    // Emptied first, so that a second call replaces the list instead of doubling it.
    bunkControllers.clear();
    for (BunkController* bunk : GetObject().GetComponentsInChildren<BunkController>(true))
        bunkControllers.emplace_back(bunk);
}

AssistantsManager* RoomLinkHub::CoreAssistantManager() const {
    return coreAssistantManager.Get();
}
