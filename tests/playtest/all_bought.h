#pragma once
// A profile with the whole game bought (every level's zones, hires and gates onward, and the tutorial done),
// and the gates between the levels.

#include <string>

#include "playtest/playtest.h"

class LevelSwitcher;

namespace playtest {

/// The number of levels the game has.
int LevelCount(Playtest& play);
/// Reads what every level sells, starting the game in each in turn, and starts it again in the first hall
/// with all of it bought and hired, every gate onward bought, the tutorial done and that much cash. Reports
/// the levels and rooms; returns the number of levels.
int PrepareAllBought(Playtest& play, int cash);

class Player;
/// The gate in the loaded hall that leads to that level; null when there is none.
LevelSwitcher* GateTo(Playtest& play, int level);
/// Walks into the gate until the level it leads to has started and the doctor is in play there. When he does
/// not get there, `why` (if given) tells where he and the gate stand and what shows on the screen.
bool TakeGate(Playtest& play, Player& player, LevelSwitcher& gate, std::string* why = nullptr);

}  // namespace playtest
