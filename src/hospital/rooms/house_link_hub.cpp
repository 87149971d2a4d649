/*
 * Wires each room's purchase chain, then numbers its lines, skipping empty hub references.
 */
#include "hospital/rooms/house_link_hub.h"

#include "hospital/rooms/room_link_hub.h"

void HouseLinkHub::Awake() {
    for (const auto& sector : sectors) {
        if (!sector) continue;
        sector->UpdateEventLinksInBuyableZones();
        sector->InitializeZones();
    }
}
