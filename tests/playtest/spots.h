#pragma once
// Walking onto the rings of the level as a player does: standing on one until something happens, stepping
// off it the way he came, and the minigames a ring starts.

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "hospital/rooms/room_link_hub.h"
#include "playtest/player.h"
#include "playtest/playtest.h"

class IdleMoneyitemController;
class Minigame;
class PlayerUpgradesShopTrigger;
class RoomLinkHub;
class TakeableItemTriggerZone;

namespace engine {
class Object;
}

namespace playtest {

/// True when the screen of that class is up, or comes up (goes) within the time.
bool Shown(Playtest& play, const std::string& screen);
bool WaitShown(Playtest& play, const std::string& screen, double seconds);
bool WaitHidden(Playtest& play, const std::string& screen, double seconds);
/// Lets the flying icons land and the windows settle.
void Settle(Playtest& play, double seconds = 3);

/// The first ring under the object, hidden ones too.
TakeableItemTriggerZone* RingUnder(engine::Object& owner);
/// Walks onto a ring and stands there until `done` holds.
bool StandOn(Playtest& play, Player& player, glm::vec3 at, const std::function<bool()>& done,
             double seconds = 20);
/// Steps off a ring the way he came onto it, so that the next visit starts afresh.
bool StepAway(Player& player, glm::vec3 from, float distance = 2.5f);

/// The stick moves the doctor: no minigame or window holds the camera.
bool DoctorMayAct();
/// Walks onto the minigame's ring until the game starts.
bool StartMinigame(Playtest& play, Player& player, Minigame& game);
/// Steps off the game's ring once it has given the control back. Away from the game's own things into the
/// open where the floor leads there (the wheel stands in a corner, and the way he came may end between the
/// wheel and its ring, so that every later walk crosses the ring and starts it again), else the way he came.
void LeaveMinigame(Playtest& play, Player& player, Minigame& game);

/// The room of that name in the loaded levels, and the first component of that kind in it.
RoomLinkHub* Room(Playtest& play, const std::string& name);
template <class T>
T* InRoom(Playtest& play, const std::string& roomName) {
    RoomLinkHub* room = Room(play, roomName);
    if (!room) return nullptr;
    for (T* found : room->GetObject().GetComponentsInChildren<T>(true)) return found;
    return nullptr;
}

/// The hall's upgrade stall (true) or skin stall (false); standing on its ring opens its window, the close
/// button closes it and he steps off.
PlayerUpgradesShopTrigger* Stall(Playtest& play, bool upgrades);
bool OpenStall(Playtest& play, Player& player, bool upgrades);
void CloseStall(Playtest& play, Player& player, bool upgrades);
/// Stands on the room's staff desk until the staff screen opens.
bool OpenStaff(Playtest& play, Player& player, const std::string& roomName);
/// Steps up beside the idle station's ring (standing in it would keep emptying the machine), closes what
/// came up on the way, and taps the button over the machine until its window shows.
bool OpenStationWindow(Playtest& play, Player& player, IdleMoneyitemController& station);

}  // namespace playtest
