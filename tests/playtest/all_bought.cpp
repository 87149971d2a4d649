/*
 * Prepares a game in which everything on sale is already bought, and walks the player through the
 * teleports between its levels. Purchases can be read only from a loaded level, so the game is
 * launched once for each level after the first, the findings are gathered, and a last launch
 * starts from a profile that holds them all. After that a caller finds the teleport to a level and
 * has the player take it, which ends when the next level is playable or with a description of what
 * went wrong. The running play session is shared by all of these steps.
 */
#include "playtest/all_bought.h"

#include <fmt/format.h>

#include "content/scenes/teleport.h"
#include "engine/canvas/button.h"
#include "engine/core/type_name.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/scene.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/zones/level_switcher.h"
#include "playtest/player.h"
#include "playtest/spots.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"
#include "ui/screens/tkgui.h"

namespace playtest {

namespace {
/// Where the save box keeps the level to load.
constexpr const char* kLevelIndexKey = "levelIndex";

// Adds to the end without looking for duplicates, so each level should be read only once.
void Append(testing_support::Purchases& all, const testing_support::Purchases& more) {
    all.zoneKeys.insert(all.zoneKeys.end(), more.zoneKeys.begin(), more.zoneKeys.end());
    all.hires.insert(all.hires.end(), more.hires.begin(), more.hires.end());
    all.rooms.insert(all.rooms.end(), more.rooms.begin(), more.rooms.end());
}

// Empty while no level is loaded, as in the middle of a switch; TakeGate relies on that to tell
// the gap from an arrival.
std::string LevelName() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetObject().GetScene()->Name() : "";
}

/// What a failed gate leaves behind: where he and the gate stand, the way between, the cash lying by the
/// gate, the screens shown and the close buttons they offer.
std::string GateTrouble(Playtest& play, Player& player, const std::string& before, glm::vec3 at,
                        const engine::Ref<LevelSwitcher>& gate) {
    const glm::vec3 doctor = player.Position();
    std::string screens;
    if (Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i())
        for (int i = 0; i < ui->GetObject().ChildCount(); ++i) {
            // Only direct children of the UI root are looked at; a controller nested deeper is not
            // listed.
            engine::Object& child = *ui->GetObject().Child(i);
            if (auto* c = child.GetComponent<Torvik::UI::UIController>(); c && child.ActiveSelf())
                screens += " " + engine::TypeName(typeid(*c));
        }
    std::string closes;
    for (engine::Button* button : testing_support::AllInScenes<engine::Button>(play.World()))
        if (button->GetObject().Name().find("Close") != std::string::npos && button->IsActiveAndEnabled())
            closes += fmt::format(" {}{}", button->GetObject().Name(), button->interactable ? "" : " (dead)");
    int piles = 0;
    // Measured in all three dimensions, unlike the distance below, which leaves height out because
    // he walks on the floor.
    for (CashController* pile : testing_support::AllInScenes<CashController>(play.World()))
        if (glm::distance(pile->GetObject().Position(), at) < 3) ++piles;
    const glm::vec2 apart(doctor.x - at.x, doctor.z - at.z);
    // The gate may have been destroyed with its level, so it is asked whether it fired only if the
    // reference still holds; its position was copied before the walk.
    return fmt::format(
        "from {} now in {}; doctor {} at ({:.2f} {:.2f} {:.2f}), gate {} at ({:.2f} {:.2f} "
        "{:.2f}), {:.2f} apart, {:.2f} to walk; fired {}, switching {}; piles by the gate {}; "
        "screens:{}; close buttons:{}",
        before, LevelName(), player.Doctor() ? "here" : "gone", doctor.x, doctor.y, doctor.z,
        gate ? "here" : "gone", at.x, at.y, at.z, glm::length(apart), player.WalkingDistance(at),
        gate && gate->HasFired(), LevelSwitcher::IsSwitching(), piles, screens,
        closes.empty() ? " none" : closes);
}
}  // namespace

// The loop only serves to take the first manager found. Without one the answer is 0, which makes
// the check in PrepareAllBought fail.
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
        // Level 0 is read from the game already running when this is called; each later level
        // needs a fresh launch whose profile names it as the one to load.
        if (level > 0)
            play.LaunchPrepared([&](const std::string& profile) {
                testing_support::WriteTutorialFinished(profile);
                engine::PrefsStore prefs;
                prefs.Open(profile);
                prefs.SetInt(kLevelIndexKey, level);
                // Written out before the launch goes on, since the game reads the profile from
                // disk and not from this store.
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
        // The last level has no onward teleport: with three levels the keys of 0 and 1 are
        // written. Zero means nothing is left to pay.
        for (int level = 0; level + 1 < levels; ++level) prefs.SetInt(content::OnwardTeleportKey(level), 0);
        prefs.Flush();
    });
    play.Report("levels", std::to_string(levels));
    play.Report("rooms", std::to_string(all.rooms.size()));
    // The game has been launched but play has not been entered, so the caller still has to do that
    // before walking anywhere.
    return levels;
}

// Null if no teleport leads there, which the caller must check before handing it to TakeGate. If
// several do, the last one found is taken.
LevelSwitcher* GateTo(Playtest& play, int level) {
    LevelSwitcher* gate = nullptr;
    for (LevelSwitcher* s : testing_support::AllInScenes<LevelSwitcher>(play.World()))
        if (s->levelIndex == level) gate = s;
    return gate;
}

bool TakeGate(Playtest& play, Player& player, LevelSwitcher& gate, std::string* why) {
    // The gate goes away with its level, so the reference, its place and the level's name are
    // taken now; the caller must not use the gate after a successful switch.
    const engine::Ref<LevelSwitcher> ref(gate);
    const glm::vec3 at = gate.GetObject().Position();
    const std::string before = LevelName();
    // Stops as soon as the switch begins. Whether he got there is not looked at here: if he did
    // not, the level's name stays the same and the wait below runs out.
    player.WalkUntil([at] { return at; }, [] { return LevelSwitcher::IsSwitching(); }, 60, 0);
    const bool arrived = play.WaitFor(
        [&] {
            // Not switching is also true before a switch has begun, so the name must have changed
            // too. The doctor and a screen are needed because the level can be there before it is
            // ready to play.
            return !LevelSwitcher::IsSwitching() && LevelName() != before && !LevelName().empty() &&
                   player.Doctor() && (Shown(play, "InGameScreen") || Shown(play, "LobbyOverlay"));
        },
        30);
    if (arrived && Shown(play, "LobbyOverlay")) player.EnterPlay();
    if (!arrived && why) *why = GateTrouble(play, player, before, at, ref);
    // Comes last because GateTrouble still asks the player for his position and the way to the
    // gate.
    player.Forget();
    return arrived;
}

}  // namespace playtest
