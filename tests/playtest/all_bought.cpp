#include "playtest/all_bought.h"

#include <fmt/format.h>

#include "content/scenes/teleport.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene.h"
#include "hospital/zones/level_switcher.h"
#include "playtest/player.h"
#include "playtest/spots.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace playtest {

namespace {
/// Where the save box keeps the level to load.
constexpr const char* kLevelIndexKey = "levelIndex";

void Append(testing_support::Purchases& all, const testing_support::Purchases& more) {
    all.zoneKeys.insert(all.zoneKeys.end(), more.zoneKeys.begin(), more.zoneKeys.end());
    all.hires.insert(all.hires.end(), more.hires.begin(), more.hires.end());
    all.rooms.insert(all.rooms.end(), more.rooms.begin(), more.rooms.end());
}

std::string LevelName() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetObject().GetScene()->Name() : "";
}
}  // namespace

int LevelCount(Playtest& play) {
    for (LevelManager* levels : testing_support::AllInScenes<LevelManager>(play.World(), true))
        return levels->TotalLevels();
    return 0;
}

int PrepareAllBought(Playtest& play, int cash) {
    Player player(play);
    testing_support::Purchases all;
    const int levels = LevelCount(play);
    for (int level = 0; level < levels; ++level) {
        if (level > 0)
            play.LaunchPrepared([&](const std::string& profile) {
                testing_support::WriteTutorialFinished(profile);
                engine::PrefsStore prefs;
                prefs.Open(profile);
                prefs.SetInt(kLevelIndexKey, level);
                prefs.Flush();
            });
        play.Check(fmt::format("level {} starts to be read", level), player.EnterPlay());
        Append(all, testing_support::ReadPurchases(play.World()));
    }
    play.Check("the levels sell rooms and staff", levels > 0 && !all.zoneKeys.empty() && !all.hires.empty());
    play.LaunchPrepared([&](const std::string& profile) {
        testing_support::WritePurchases(profile, all, cash);
        testing_support::WriteTutorialFinished(profile);
        engine::PrefsStore prefs;
        prefs.Open(profile);
        for (int level = 0; level + 1 < levels; ++level) prefs.SetInt(content::OnwardTeleportKey(level), 0);
        prefs.Flush();
    });
    play.Report("levels", std::to_string(levels));
    play.Report("rooms", std::to_string(all.rooms.size()));
    return levels;
}

LevelSwitcher* GateTo(Playtest& play, int level) {
    LevelSwitcher* gate = nullptr;
    for (LevelSwitcher* s : testing_support::AllInScenes<LevelSwitcher>(play.World()))
        if (s->levelIndex == level) gate = s;
    return gate;
}

bool TakeGate(Playtest& play, Player& player, LevelSwitcher& gate) {
    const glm::vec3 at = gate.GetObject().Position();
    const std::string before = LevelName();
    player.WalkUntil([at] { return at; }, [] { return LevelSwitcher::IsSwitching(); }, 60, 0);
    const bool arrived = play.WaitFor(
        [&] {
            return !LevelSwitcher::IsSwitching() && LevelName() != before && !LevelName().empty() &&
                   player.Doctor() && (Shown(play, "InGameScreen") || Shown(play, "LobbyOverlay"));
        },
        30);
    if (arrived && Shown(play, "LobbyOverlay")) player.EnterPlay();
    player.Forget();
    return arrived;
}

}  // namespace playtest
