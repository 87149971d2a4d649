#pragma once
// A new player in the first level's tutorial: does what each stage's marker asks (lifts the marked patient,
// lays it on the marked bunk, takes from the marked stand, cures, buys the marked pads with the cash the
// cure and the hall give) until the tutorial ends.

#include <string>

class TutorialScenarioController;

namespace playtest {

class Playtest;
class Player;

/// The level's tutorial, if it has one.
TutorialScenarioController* Tutorial();

/// Follows the markers to the end (quitting and starting the game again before every stage when asked);
/// checks, under the run's name, that every stage marks a target and clears. Returns the stages cleared.
int FollowTheMarkers(Playtest& play, Player& player, const std::string& run, bool restartEveryStage = false);

}  // namespace playtest
