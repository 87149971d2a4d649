// The first level's tutorial, played by a new player who follows its markers with the stick: lift the
// patient it marks, lay it on the marked bunk, take from the marked stand, cure the patient, then buy the
// marked pads with the cash the cure and the hall give. Then once more on a new profile, with the game quit
// and started again at every stage.

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/tutorial_guide.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "services/ads/inter_controller.h"
#include "support/scene_query.h"

namespace {

using playtest::Player;
using playtest::Playtest;
using playtest::Tutorial;

/// Without adverts or tickets the tutorial takes less than this.
constexpr double kTutorialMinutes = 5;

void Run(Playtest& play, bool restartEveryStage, const std::string& run) {
    Player player(play);
    play.Check(run + ": in play", player.EnterPlay());
    const double start = play.World().GetTime().time;
    const int stages = playtest::FollowTheMarkers(play, player, run, restartEveryStage);
    TutorialScenarioController* tutorial = Tutorial();
    play.Check(run + ": the level has a tutorial", tutorial != nullptr);
    if (!tutorial) return;
    play.Check(run + ": it ends", tutorial->IsEnded());
    bool unlocked = true;
    for (RoomLinkHub* room : testing_support::AllInScenes<RoomLinkHub>(play.World()))
        if (BuyableTriggerZone* zone = room->sectorOpenZone.Get()) unlocked = unlocked && !zone->IsLocked();
    play.Check(run + ": every room can be bought", unlocked);
    play.Check(run + ": interstitials may start", InterController::i() && InterController::i()->CanShowAd());
    const double minutes = (play.World().GetTime().time - start) / 60;
    play.Report(run + "_stages", fmt::format("{}", stages));
    if (!restartEveryStage) {
        play.Report("minutes", fmt::format("{:.1f}", minutes));
        play.Check("the tutorial takes under 5 minutes", minutes < kTutorialMinutes,
                   fmt::format("{:.1f} minutes", minutes));
    }
    play.Shot(run);
}

void TutorialScenario(Playtest& play) {
    Run(play, false, "straight");
    // A new player again, who quits and comes back at every stage.
    play.LaunchPrepared([](const std::string&) {});
    Run(play, true, "restarted");
}

playtest::Register tutorial("tutorial", TutorialScenario);

}  // namespace
