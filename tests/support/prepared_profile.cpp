/*
 * Finds out from loaded scenes which preference keys hold the purchases, and writes stores in
 * which they are done. ReadPurchases walks the zones and staff managers, asks OwnerOf whose each
 * zone is, and gathers keys, hire counts and rooms. WritePurchases puts that result into a
 * profile; it needs no world, so the game that was read may be gone by then. Both writers open a
 * store of their own and flush it before they return.
 */
#include "support/prepared_profile.h"

#include <algorithm>

#include "engine/prefs/prefs_store.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/saves/save_keys.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/staff/assistants_stand.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "support/scene_query.h"

namespace testing_support {

namespace {

// The defaults are the answer for a zone that no controller claims: kind "other" and no room.
struct Owner {
    std::string kind = "other";
    std::string room;
};

bool Holds(const std::vector<engine::Ref<BuyableTriggerZone>>& zones, const BuyableTriggerZone& zone) {
    return std::any_of(zones.begin(), zones.end(), [&](const auto& z) { return z.Get() == &zone; });
}

// Looks first for a controller on the zone's own object, then searches the scenes for one that
// refers to the zone. The first match wins, so a zone that is a hub's sectorOpenZone is a "room"
// even if a later list holds it too.
Owner OwnerOf(const BuyableTriggerZone& zone) {
    const engine::Object& object = zone.GetObject();
    if (auto* room = object.GetComponent<RoomBuyTriggerController>()) return {"room", room->RoomName()};
    if (auto* area = object.GetComponent<RoomZoneBuyTriggerController>()) return {"area", area->RoomName()};
    engine::World& world = zone.GetWorld();
    // Inactive objects are searched as well, so a hub that is switched off still claims its zones.
    for (RoomLinkHub* hub : AllInScenes<RoomLinkHub>(world, true)) {
        if (hub->sectorOpenZone.Get() == &zone) return {"room", hub->RoomName()};
        if (Holds(hub->sectorsZonesActivators, zone)) return {"area", hub->RoomName()};
        // A kind of its own, so a caller that buys by kind can leave these zones out.
        // ReadPurchases does not look at the kind and takes them when they cost money.
        if (Holds(hub->sectorOnAnotherSceneOpenZones, zone)) return {"teleport", hub->RoomName()};
    }
    for (BunkController* bunk : AllInScenes<BunkController>(world, true))
        if (bunk->BuyableZone().Get() == &zone) return {"bunk", bunk->RoomName()};
    for (AssistantsStand* desk : AllInScenes<AssistantsStand>(world, true))
        if (desk->buyableZone.Get() == &zone) return {"desk", desk->roomName};
    return {};
}

/// The first integer key as the scene lists it; the object may not have woken to read it yet.
std::string FirstIntKey(const SaveKeys* keys) {
    // Keys of other formats are passed over, and null keys give an empty string, which callers
    // take to mean that nothing is saved.
    if (keys)
        for (const SaveKeyData& entry : keys->keys)
            if (entry.format == PlayerPrefsFormats::Int) return entry.key;
    return "";
}

// Keeps each room once, in the order found; a zone of no room adds nothing.
void AddRoom(Purchases& purchases, const std::string& room) {
    if (!room.empty() &&
        std::find(purchases.rooms.begin(), purchases.rooms.end(), room) == purchases.rooms.end())
        purchases.rooms.push_back(room);
}

}  // namespace

std::string ZoneKind(const BuyableTriggerZone& zone) {
    return OwnerOf(zone).kind;
}

std::string ZoneRoom(const BuyableTriggerZone& zone) {
    return OwnerOf(zone).room;
}

std::string ZoneSaveKey(BuyableTriggerZone& zone) {
    return FirstIntKey(zone.SafeSaveKeys());
}

Purchases ReadPurchases(engine::World& world, const std::string& room) {
    Purchases purchases;
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(world, true)) {
        if (zone->Currency() != MoneyType::Money) continue;
        const Owner owner = OwnerOf(*zone);
        // With a room given, a zone of no room is dropped too, since its empty name does not
        // match.
        if (!room.empty() && owner.room != room) continue;
        const std::string key = FirstIntKey(zone->SafeSaveKeys());
        // Comes before the room is added, so a room whose zones and staff save nothing is not
        // listed.
        if (key.empty()) continue;
        purchases.zoneKeys.push_back(key);
        AddRoom(purchases, owner.room);
    }
    for (AssistantsManager* staff : AllInScenes<AssistantsManager>(world, true)) {
        if (!room.empty() && staff->RoomName() != room) continue;
        const std::string key = FirstIntKey(staff->boughtSaveKeys.Get());
        if (key.empty()) continue;
        // The count is the full staff: a manager with three assistants gives its key and 3, which
        // WritePurchases stores as all three hired.
        purchases.hires.emplace_back(key, static_cast<int>(staff->Assistants().size()));
        AddRoom(purchases, staff->RoomName());
    }
    return purchases;
}

std::string FirstBoughtRoom(engine::World& world) {
    // Takes zones of any currency, unlike ReadPurchases. Staff are asked only when no zone is of
    // kind "room".
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(world, true))
        if (const Owner owner = OwnerOf(*zone); owner.kind == "room") return owner.room;
    const std::vector<AssistantsManager*> staff = AllInScenes<AssistantsManager>(world, true);
    return staff.empty() ? "" : staff.front()->RoomName();
}

void WritePurchases(const std::filesystem::path& profile, const Purchases& purchases, int money) {
    engine::PrefsStore prefs;
    prefs.Open(profile);
    // The key holds the price still to pay, so 0 stands for bought, while the hire keys below
    // count upwards.
    for (const std::string& key : purchases.zoneKeys) prefs.SetInt(key, 0);
    for (const auto& [key, count] : purchases.hires) prefs.SetInt(key, count);
    prefs.SetInt(PlayerMoney::kSaveKey, money);
    prefs.Flush();
}

void WriteTutorialFinished(const std::filesystem::path& profile) {
    engine::PrefsStore prefs;
    prefs.Open(profile);
    prefs.SetInt(TutorialScenarioController::kStageKey, kTutorialFinished);
    prefs.Flush();
}

}  // namespace testing_support
