/*
 * Drives the doctor onto and off the trigger spots of a level and tells whether the expected
 * window or game came up. StandOn notes where he stood in one position shared by the whole
 * process, then walks; StepAway later reads that position to choose the way off, so it belongs
 * after the StandOn for the same ring. The functions that open or start something find its ring or
 * desk and wait there for a condition, while those that close or leave end with a step away.
 */
#include "playtest/spots.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/object.h"
#include "hospital/player/player_movement.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "playtest/finger.h"
#include "playtest/probe.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/minigames/minigame.h"
#include "progression/shops/player_upgrades_shop_trigger.h"
#include "progression/staff/assistant_menu_trigger.h"
#include "shell/level/level_link_hub.h"
#include "support/scene_query.h"

namespace playtest {

namespace {

/// How far from the middle of a station's ring the doctor stands to use its window.
constexpr float kBesideRing = 1.9f;

/// Where the doctor stood before he walked onto the last ring: the way off it that is known to be clear.
glm::vec3& CameFrom() {
    // Holds the world origin until the first StandOn, and one value serves every Player.
    static glm::vec3 at{0};
    return at;
}

}  // namespace

bool Shown(Playtest& play, const std::string& screen) {
    return Probe(play).IsShown(screen);
}

bool WaitShown(Playtest& play, const std::string& screen, double seconds) {
    return play.WaitFor([&] { return Shown(play, screen); }, seconds);
}

bool WaitHidden(Playtest& play, const std::string& screen, double seconds) {
    return play.WaitFor([&] { return !Shown(play, screen); }, seconds);
}

void Settle(Playtest& play, double seconds) {
    // Waits in frames at 60 to the second, so .5 gives 30 frames; a leftover part of a frame is
    // dropped.
    play.Frames(static_cast<int>(seconds * 60));
}

TakeableItemTriggerZone* RingUnder(engine::Object& owner) {
    for (TakeableItemTriggerZone* zone : owner.GetComponentsInChildren<TakeableItemTriggerZone>(true))
        return zone;
    return nullptr;
}

bool StandOn(Playtest&, Player& player, glm::vec3 at, const std::function<bool()>& done, double seconds) {
    // Noted before the walk, since afterwards he is on the ring. A second StandOn from the ring
    // itself would overwrite the way off with the ring's own place.
    CameFrom() = player.Position();
    return player.WalkUntil([at] { return at; }, done, seconds, .15f);
}

bool StepAway(Player& player, glm::vec3 from, float distance) {
    glm::vec3 back = CameFrom() - from;
    back.y = 0;
    const float length = glm::length(back);
    // Too short a way back gives no usable direction, and normalizing a zero vector would give no
    // valid target, so he heads along -x instead.
    if (length < .5f) back = {-1, 0, 0};
    // He goes no farther than where he came from: with 1.2 units back and a distance of 2.5 he
    // walks 1.2. In the -x case the cap is .5.
    return player.WalkTo(from + glm::normalize(back) * std::min(distance, std::max(length, .5f)), .4f, 10);
}

bool DoctorMayAct() {
    LevelLinkHub* hub = LevelLinkHub::i();
    PlayerMovement* movement = hub ? hub->GetModule<PlayerMovement>() : nullptr;
    // A missing hub or movement module counts as not free to act.
    return movement && movement->Enabled();
}

bool StartMinigame(Playtest& play, Player& player, Minigame& game) {
    TakeableItemTriggerZone* ring = RingUnder(game.GetObject());
    if (!ring) return false;
    const glm::vec3 at = ring->GetObject().Position();
    // True only if the game starts within 30 seconds; he is left standing on the ring.
    return StandOn(
        play, player, at, [&] { return game.GameStarted(); }, 30);
}

void LeaveMinigame(Playtest& play, Player& player, Minigame& game) {
    // The step off needs the stick, so control must be back first. The result is not checked:
    // after 10 seconds he tries anyway.
    play.WaitFor(DoctorMayAct, 10);
    TakeableItemTriggerZone* ring = RingUnder(game.GetObject());
    if (!ring) return;
    const glm::vec3 at = ring->GetObject().Position();
    constexpr float kStep = 3;
    // Points from the game's middle through its ring, so following it leads away from the game's
    // own things.
    glm::vec3 away = at - game.GetObject().Position();
    away.y = 0;
    if (glm::length(away) > .1f) {
        const glm::vec3 open = at + glm::normalize(away) * kStep;
        glm::vec3 onMesh = open;
        // The open spot counts only if the mesh has a point within .3 of it on the floor plane and
        // the walk there is under 4.5 units, which rules out a spot reached by a long detour.
        if (engine::NavMesh::SamplePosition(open, onMesh) &&
            glm::length(glm::vec2(onMesh.x - open.x, onMesh.z - open.z)) < .3f &&
            player.WalkingDistance(open) < kStep * 1.5f)
            CameFrom() = open;
    }
    // With the open spot noted, the way back is 3 units long and the step ends right there.
    play.Check("the doctor steps off the ring", StepAway(player, at, kStep));
}

RoomLinkHub* Room(Playtest& play, const std::string& name) {
    for (RoomLinkHub* room : testing_support::AllInScenes<RoomLinkHub>(play.World(), true))
        if (room->RoomName() == name) return room;
    return nullptr;
}

PlayerUpgradesShopTrigger* Stall(Playtest& play, bool upgrades) {
    // Both stalls are the same component; disableOnRollers tells apart the one that opens
    // PlayerShopOverlay.
    for (PlayerUpgradesShopTrigger* stall :
         testing_support::AllInScenes<PlayerUpgradesShopTrigger>(play.World()))
        if (stall->disableOnRollers == upgrades) return stall;
    return nullptr;
}

bool OpenStall(Playtest& play, Player& player, bool upgrades) {
    const std::string screen = upgrades ? "PlayerShopOverlay" : "SkinShopOverlay";
    PlayerUpgradesShopTrigger* stall = Stall(play, upgrades);
    TakeableItemTriggerZone* ring = stall ? RingUnder(stall->GetObject()) : nullptr;
    // Fails for a missing stall as well as for a stall without a ring.
    if (!play.Check(screen + ": the hall has its stall", ring != nullptr)) return false;
    const glm::vec3 at = ring->GetObject().Position();
    const bool opened = StandOn(play, player, at, [&] { return Shown(play, screen); });
    Settle(play, .5);
    return play.Check(screen + ": standing on the stall's ring opens it", opened);
}

void CloseStall(Playtest& play, Player& player, bool upgrades) {
    const std::string screen = upgrades ? "PlayerShopOverlay" : "SkinShopOverlay";
    TapOn(play, screen, upgrades ? "UpgradeShopClose" : "SkinShopClose");
    // Checked while he still stands on the ring, so the button alone accounts for the window
    // going.
    play.Check(screen + ": its close button closes it", WaitHidden(play, screen, 1));
    if (PlayerUpgradesShopTrigger* stall = Stall(play, upgrades))
        if (TakeableItemTriggerZone* ring = RingUnder(stall->GetObject()))
            StepAway(player, ring->GetObject().Position());
}

bool OpenStaff(Playtest& play, Player& player, const std::string& roomName) {
    AssistantMenuTrigger* desk = InRoom<AssistantMenuTrigger>(play, roomName);
    if (!play.Check("staff: " + roomName + " has a desk trigger", desk != nullptr)) return false;
    const glm::vec3 at = desk->GetObject().Position();
    const bool opened = StandOn(play, player, at, [&] { return Shown(play, "AssistantsShopOverlay"); });
    Settle(play, .5);
    return play.Check("staff: stepping on the desk opens the staff screen", opened);
}

bool OpenStationWindow(Playtest& play, Player& player, IdleMoneyitemController& station) {
    engine::Object* button = nullptr;
    station.GetObject().ForEachInTree([&](engine::Object& o) {
        if (!button && o.Name() == "UpgradeButton") button = &o;
    });
    // Beside the ring, not in it: standing in it would keep emptying the machine into the wallet.
    glm::vec3 stand = station.GetObject().Position() + glm::vec3(-2, 0, 0);
    if (TakeableItemTriggerZone* ring = station._takeZone.Get()) {
        const glm::vec3 at = ring->GetObject().Position();
        glm::vec3 ahead = at - station.GetObject().Position();
        ahead.y = 0;
        // A quarter turn from the line between machine and ring: a ring 2 units ahead along z
        // gives (1.9, 0, 0), one candidate on either side of it.
        const glm::vec3 side = glm::normalize(glm::vec3(ahead.z, 0, -ahead.x)) * kBesideRing;
        float best = Player::kUnreachable;
        for (const glm::vec3 candidate : {at + side, at - side}) {
            glm::vec3 onMesh;
            const float walk = player.WalkingDistance(candidate);
            // The nearer side on the mesh wins. If neither qualifies, the spot 2 units along -x
            // from the station stays.
            if (engine::NavMesh::SamplePosition(candidate, onMesh, .2f) && walk < best) {
                best = walk;
                stand = candidate;
            }
        }
    }
    player.WalkTo(stand, .3f, 10);
    // A window that came up on the way (the staff desk stands near) is closed first.
    for (int i = 0; i < 3 && player.CloseWindow(); ++i) play.Frames(30);
    // The world position is tapped only when tapping the element fails; without a button neither
    // is tried.
    const bool tapped = button && (TapElement(play, *button) || TapWorld(play, button->Position()));
    return tapped && WaitShown(play, "IdleStationOverlay", 1);
}

}  // namespace playtest
