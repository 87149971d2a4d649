// The tour: every level on a profile with everything bought and hired, walked through as a player does. In
// each hall he looks round from where he starts, walks into every room while its staff and patients are at
// work, starts every minigame and leaves it, and goes on through the gate onward; in the first hall he also
// opens every window a player meets. Each view is checked to come up; with --shots it is pictured as
// hall-N, room-NAME, minigame-KIND-ROOM and window-NAME.

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/scenes/room.h"
#include "content/scenes/teleport.h"
#include "engine/canvas/localization.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/level_switcher.h"
#include "playtest/all_bought.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/spots.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/minigames/fortune_wheel_minigame.h"
#include "progression/minigames/minigame.h"
#include "progression/minigames/treatment_minigames.h"
#include "progression/staff/assistant_menu_trigger.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace {

using playtest::Player;
using playtest::Playtest;
using playtest::Settle;
using playtest::TapOn;
using playtest::WaitHidden;
using playtest::WaitShown;
using testing_support::AllInScenes;

constexpr int kTourCash = 1000000;
/// Long enough after a level starts for the staff to have laid patients on the bunks and begun on them.
constexpr double kWarmUpSeconds = 40;

/// A name as a file name takes it: "Skin Diseases" as "Skin-Diseases".
std::string FileName(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

void Rooms(Playtest& play, Player& player) {
    for (RoomLinkHub* hub : AllInScenes<RoomLinkHub>(play.World())) {
        const std::string name = hub->RoomName();
        // The room's middle, in the aisle between its bunks.
        const glm::vec3 middle = hub->GetObject().TransformPoint({content::room::kDepth * .55f, 0, 0});
        play.Check("room " + name + ": the doctor walks into it", player.WalkTo(middle, 1.5f, 40));
        const auto atWork = [&] {
            for (BunkController* bunk : AllInScenes<BunkController>(play.World()))
                if (bunk->RoomName() == name && bunk->IsBought() && !bunk->IsFree()) return true;
            return false;
        };
        play.Check("room " + name + ": at work, a patient on a bunk", play.WaitFor(atWork, 30));
        Settle(play, 1);
        play.Picture("room-" + FileName(name));
    }
}

std::string KindOf(const Minigame& game) {
    if (dynamic_cast<const FortuneWheelMinigame*>(&game)) return "wheel";
    if (dynamic_cast<const SeamsMinigame*>(&game)) return "seams";
    if (dynamic_cast<const SyringeMinigame*>(&game)) return "syringe";
    return "other";
}

void Minigames(Playtest& play, Player& player, int level) {
    std::vector<engine::Ref<Minigame>> games;
    for (Minigame* game : AllInScenes<Minigame>(play.World())) games.emplace_back(game);
    for (const engine::Ref<Minigame>& game : games) {
        if (!game) continue;
        const RoomLinkHub* room = game->GetObject().GetComponentInParent<RoomLinkHub>(true);
        const std::string name =
            KindOf(*game) + "-" + (room ? FileName(room->RoomName()) : fmt::format("hall-{}", level));
        const bool wheel = KindOf(*game) == "wheel";
        const std::string window = wheel ? "WheelOfFortuneOverlay" : "MinigamesOverlay";
        if (!play.Check("minigame " + name + ": its ring starts it",
                        playtest::StartMinigame(play, player, *game)))
            continue;
        play.Check("minigame " + name + ": its window", WaitShown(play, window, 5));
        Settle(play, .8);
        play.Picture("minigame-" + name);
        TapOn(play, window, wheel ? "WheelCloseButton" : "MinigameCloseButton");
        play.Check("minigame " + name + ": the camera comes back", play.WaitFor(playtest::DoctorMayAct, 5));
        playtest::LeaveMinigame(play, player, *game);
    }
}

/// Pictures a window once it is up, and says whether it came. An interstitial that came up over it is
/// closed first, as a player would, so that the picture shows the window.
bool Window(Playtest& play, const std::string& name, bool shown, double settle = .5) {
    if (!play.Check("window " + name + " comes up", shown)) return false;
    Settle(play, settle);
    if (playtest::CloseInterstitial(play)) Settle(play, settle);
    play.Picture("window-" + name);
    return true;
}

void Windows(Playtest& play, Player& player, const std::string& firstRoom) {
    if (Window(play, "quests",
               TapOn(play, "InGameScreen", "QuestsButton") && WaitShown(play, "DailyQuestsOverlay", 1))) {
        TapOn(play, "DailyQuestsOverlay", "DailyQuestsCloseButton");
        WaitHidden(play, "DailyQuestsOverlay", 1);
    }
    for (const bool upgrades : {true, false})
        if (Window(play, upgrades ? "upgrades" : "skins", playtest::OpenStall(play, player, upgrades))) {
            // An offer's advert: the house card, closed before it rewards.
            if (upgrades) {
                const bool ready = play.Check("an advert is ready", playtest::AdvertReady(play));
                const bool tapped =
                    ready && play.Check("upgrade 0's advert offer is tapped",
                                        TapOn(play, "PlayerShopOverlay", "Upgrade 0/AdButton"));
                if (Window(play, "advert", tapped && WaitShown(play, "AdvertCardOverlay", 2), 1))
                    playtest::SkipAdvert(play);
            }
            playtest::CloseStall(play, player, upgrades);
        }
    if (Window(play, "staff-hire", playtest::OpenStaff(play, player, firstRoom))) {
        TapOn(play, "AssistantsShopOverlay", "Tab 1");
        Window(play, "staff-upgrade", true, .3);
        if (auto* desk = playtest::InRoom<AssistantMenuTrigger>(play, firstRoom))
            playtest::StepAway(player, desk->GetObject().Position(), 3);
        play.Check("staff: stepping off the desk closes it", WaitHidden(play, "AssistantsShopOverlay", 2));
    }
    if (IdleMoneyitemController* station = playtest::InRoom<IdleMoneyitemController>(play, firstRoom))
        if (Window(play, "station",
                   playtest::OpenStationWindow(play, player, *station) &&
                       !playtest::Shown(play, "AssistantsShopOverlay"),
                   .4)) {
            TapOn(play, "IdleStationOverlay", "IdleStationClose");
            WaitHidden(play, "IdleStationOverlay", 1);
        }
}

/// Walks into the bought gate onward until the next level has started.
bool GoOnward(Playtest& play, Player& player, int level) {
    LevelSwitcher* gate = playtest::GateTo(play, level + 1);
    if (!play.Check(fmt::format("hall {}: its gate onward stands", level), gate != nullptr)) return false;
    std::string why;
    return play.Check(fmt::format("hall {}: the gate onward leads to the next", level),
                      playtest::TakeGate(play, player, *gate, &why), why);
}

void Tour(Playtest& play) {
    const int levels = playtest::PrepareAllBought(play, kTourCash);
    Player player(play);
    play.Check("the lobby of the prepared profile", WaitShown(play, "LobbyOverlay", 10));
    Settle(play, 1);
    play.Picture("window-lobby");
    play.Check("in play on the prepared profile", player.EnterPlay());
    for (int level = 0; level < levels; ++level) {
        Settle(play, kWarmUpSeconds);
        play.Check(fmt::format("hall {}: in play", level), playtest::Shown(play, "InGameScreen"));
        play.Picture(fmt::format("hall-{}", level));
        std::string firstRoom;
        for (RoomLinkHub* hub : AllInScenes<RoomLinkHub>(play.World())) {
            firstRoom = hub->RoomName();
            break;
        }
        Rooms(play, player);
        Minigames(play, player, level);
        if (level == 0) Windows(play, player, firstRoom);
        if (level + 1 < levels && !GoOnward(play, player, level)) return;
    }
    play.Check("every term shown in the halls has a text in the language",
               engine::Localization::MissingCount() == 0,
               fmt::format("{} without", engine::Localization::MissingCount()));
    // Back a day later: the daily reward and the income for the day away.
    play.RestartAfter(25 * 3600.0);
    player.EnterPlay();
    Window(play, "daily-reward", WaitShown(play, "DailyRewardOverlay", 4), 1);
    TapOn(play, "DailyRewardOverlay", "DailyClaimButton");
    Window(play, "offline-income", WaitShown(play, "OfflineIncomeOverlay", 6), 2.2);
    play.Check("every term shown in the windows of the day after has a text in the language",
               engine::Localization::MissingCount() == 0,
               fmt::format("{} without", engine::Localization::MissingCount()));
}

playtest::Register tour("tour", Tour);

}  // namespace
