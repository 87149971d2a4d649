// The game's second interface, hosted over the game: its lobby, three runner levels won, lost, skipped and
// restarted, the leaderboard, the reward with and without an advert, the settings and the rating; then, over
// a hospital level, the older panels, the hand hints, the booster and reward buttons and the break advert.
// The host sets the scene; the player acts only through the pointer: a finger held on the floating stick
// steers the runner, and taps reach the buttons where they are drawn.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include <glm/geometric.hpp>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/player_money.h"
#include "playtest/finger.h"
#include "playtest/playtest.h"
#include "playtest/runner_levels.h"
#include "playtest/template_host.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/shops/player_shop_item.h"
#include "progression/shops/player_shops_manager.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/save/save_box_loader.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"
#include "template/core/menu.h"
#include "template/debriefing/debriefing_controller.h"
#include "template/game_over/game_over_controller.h"
#include "template/hints/tutorial_drag_to_move.h"
#include "template/hints/tutorial_tap_to_play.h"
#include "template/hud/in_game_bonus_controller.h"
#include "template/hud/in_game_reward_video_button.h"
#include "template/hud/take_break_ad.h"
#include "template/hud_widgets/hud_pieces.h"
#include "template/in_game/in_game_controller.h"
#include "template/leaderboard/leadboard_controller.h"
#include "template/lobby/lobby_controller.h"
#include "template/looks/views.h"
#include "template/minigames/minigames_controller.h"
#include "template/panels/assistance_menu.h"
#include "template/panels/idle_points_menu.h"
#include "template/panels/vip_case_menu.h"
#include "template/rate_us/rate_us_controller.h"
#include "template/rate_us/rate_us_view.h"
#include "template/rate_us/star_button.h"
#include "template/runner/player_movement.h"
#include "template/settings/settings_controller.h"
#include "template/settings/settings_toggle.h"
#include "template/settings/settings_view.h"
#include "template/shops/shop_block_controller.h"
#include "template/shops/skin_shop_menu.h"
#include "template/shops/upgrades_shop_menu.h"
#include "template/touch_stick/touch_stick_controller.h"
#include "template/transition/level_flow.h"
#include "template/widgets/ui_button_trigger.h"
#include "ui/overlays/money_case_overlay.h"

namespace {

using Kelvane::FindController;
using playtest::Playtest;
using playtest::runner::LevelPlan;

// Game cash written into the prepared profile. The hospital steps spend from it: an assistant, a
// speed level, an idle station upgrade and a shop upgrade, so it must cover them all. It is apart
// from the coins of the runner levels, which Debriefing and GameOver read from the SaveBox.
constexpr int kCash = 50000;
/// A runner this close to a point of its way has reached it.
constexpr float kReach = 0.35f;

// Returns from inside the loop, so the first level manager found answers for the world. The name
// is asked anew on each call, which lets wait conditions and checks follow a level change as it
// happens.
std::string CurrentLevel(Playtest& play) {
    for (LevelManager* levels : testing_support::AllInScenes<LevelManager>(play.World(), true))
        return levels->LastScene();
    return "";
}

// The index is the manager's count less one, so a list of 4 levels gives 3. MovedOn sets its
// boundary by this number.
int LastLevelIndex(Playtest& play) {
    for (LevelManager* levels : testing_support::AllInScenes<LevelManager>(play.World(), true))
        return levels->TotalLevels() - 1;
    return 0;
}

/// The profile went on to the next level of the list, or, from the second-to-last on, to a random one whose
/// index it holds.
bool MovedOn(Playtest& play, const Kelvane::SaveBox& before, const Kelvane::SaveBox& after) {
    const int last = LastLevelIndex(play);
    const auto& plans = playtest::runner::Plans();
    const std::string loaded = CurrentLevel(play);
    // The range test comes first because the index goes straight into the plans. The comparison
    // relies on the plans standing in the same order as the manager's level list: the plan at the
    // stored index must name the scene that is really loaded.
    const bool holdsLoaded = after.levelIndex >= 0 && after.levelIndex <= last &&
                             plans[static_cast<size_t>(after.levelIndex)].scene == loaded;
    // With 4 levels the last index is 3. From index 0 or 1 the next one must be exactly one
    // higher. From index 2 on, 2 + 1 is no longer below 3, so the step is not fixed and it is
    // enough that the stored index names the loaded scene.
    if (before.levelIndex + 1 < last) return holdsLoaded && after.levelIndex == before.levelIndex + 1;
    return holdsLoaded;
}

// Gives a pointer to the plan in the list, which the caller does not own, or null when the scene
// has no plan. RunClear and RunIntoBarriers dereference it unchecked, so they may be called only
// while a runner level with a plan is loaded.
const LevelPlan* PlanOf(const std::string& scene) {
    for (const LevelPlan& plan : playtest::runner::Plans())
        if (plan.scene == scene) return &plan;
    return nullptr;
}

// Null while no runner is in the scenes, so callers test it before reading position or health.
// Nothing keeps the pointer across a level change: each user looks the runner up again.
Kelvane::PlayerMovement* TheRunner(Playtest& play) {
    const auto runners = testing_support::AllInScenes<Kelvane::PlayerMovement>(play.World());
    return runners.empty() ? nullptr : runners.front();
}

// Counts by object name, so the gems in the level must be called exactly "Gem". A gem that is
// inactive, or lies under an inactive parent, counts as picked up.
int GemsLeft(Playtest& play) {
    int left = 0;
    // The list of one lets the lambda below work on a scene pointer that may be null: when the
    // current level's scene is not found, the tree walk is skipped and the count stays 0.
    for (engine::Scene* scene : {engine::World::Current().Scenes().Find(CurrentLevel(play))})
        if (scene)
            for (int i = 0; i < scene->RootCount(); ++i)
                scene->Root(i)->ForEachInTree([&](engine::Object& o) {
                    if (o.Name() == "Gem" && o.ActiveInHierarchy()) ++left;
                });
    return left;
}

// The caption is part of the test because the same lobby serves one level after another: being
// visible does not tell whose lobby it is. The alpha bound means the fade-in is as good as done,
// so a tap that follows meets a finished screen.
bool LobbyUp(const std::string& caption) {
    auto lobby = Kelvane::FindController<Kelvane::LobbyController>();
    return lobby && lobby->View()->GetObject().ActiveSelf() && lobby->View()->Alpha() > 0.99f &&
           lobby->View()->lblLevel->Text() == caption;
}

// False also when there is no stick controller. SteerThrough takes a stick that is off as the end
// of the level, and the run helpers check the same state afterwards to see that the finish or the
// loss really ended the play.
bool StickOn() {
    auto stick = Kelvane::FindController<Kelvane::TouchStickController>();
    return stick && stick->View()->IsEnabled();
}

/// Holds a finger on the stick and steers the runner through the points of its way (x along the lane, z
/// across it), as a player looking at the screen would: up the screen is along the lane, right is -z. The
/// finger stays down at the end. True once the last point is reached or the level has ended on the way
/// (its end switches the stick off); false when a point is not reached in time.
bool SteerThrough(Playtest& play, const std::vector<glm::vec2>& way, double seconds) {
    // The finger goes down once and is then only moved, so the stick stays held from one point to
    // the next. The two frames after the press let the game take it in before the first move.
    const glm::vec2 screen = play.ScreenSize();
    const glm::vec2 anchor{screen.x * 0.5f, screen.y * 0.3f};
    // Far enough to hold the knob at the rim.
    const float push = screen.x * 0.3f;
    play.Press(anchor);
    play.Frames(2);
    for (glm::vec2 point : way) {
        // The time allowed is for each point, not for the whole way: two points with 30 seconds
        // each may take up to 60. The condition both steers and tests, so the direction is worked
        // out again each time it runs and the runner is brought back when it drifts.
        const bool reached = play.WaitFor(
            [&] {
                Kelvane::PlayerMovement* runner = TheRunner(play);
                // A missing runner or a stick switched off counts as reached, and every point left
                // then passes at once too. True therefore does not prove arrival, and callers have
                // to check the runner's position or health themselves.
                if (!runner || !StickOn()) return true;
                const glm::vec3 at = runner->GetObject().Position();
                const glm::vec2 towards = point - glm::vec2(at.x, at.z);
                // Besides ending the step, this return keeps the vector below from being zero,
                // which could not be normalized.
                if (glm::length(towards) < kReach) return true;
                // Turns the lane's axes into the screen's: x along the lane becomes up, z across
                // it becomes left. From (0, 0) to (1.4, 2) the way is (1.4, 2), which gives (-2,
                // 1.4) and, at length one, about (-0.82, 0.57): the finger goes left and up.
                const glm::vec2 onScreen = glm::normalize(glm::vec2(-towards.y, towards.x));
                play.MoveTo(anchor + onScreen * push);
                return false;
            },
            seconds);
        if (!reached) return false;
    }
    return true;
}

// Ends the hold that SteerThrough leaves behind. It has to come before any tap, which needs the
// finger free, and the two frames give the game time to see the finger lifted.
void LetGo(Playtest& play) {
    play.Release();
    play.Frames(2);
}

/// The runner goes to the clear side line and runs it to the finish, picking up the gems on it.
void RunClear(Playtest& play, const std::string& what) {
    // The plan's length sets the way and the time. The second point lies 1.5 past the length, so
    // the run normally ends by the finish switching the stick off rather than by reaching that
    // point.
    const LevelPlan& plan = *PlanOf(CurrentLevel(play));
    const float z = playtest::runner::kClearLine;
    const bool finished = SteerThrough(play, {{1.4f, z}, {plan.length + 1.5f, z}}, plan.length + 10);
    LetGo(play);
    Kelvane::PlayerMovement* runner = TheRunner(play);
    // The position is tested next to the result of the steering, because the steering also reports
    // true when the level ends early. A runner stopped halfway would pass the first test and fail
    // this one.
    play.Check(what + ": the runner reaches the finish on the clear line",
               finished && runner && runner->GetObject().Position().x > plan.length - 1);
    // Full health at the end stands for an untouched run: a single hit on the way would leave less
    // than 100.
    play.Check(what + ": no barrier touched", runner && runner->Health() == 100);
    play.Check(what + ": every gem on the way picked up", GemsLeft(play) == 0,
               fmt::format("{} left", GemsLeft(play)));
    play.Check(what + ": the finish switches the stick off", !StickOn());
}

/// A view of the menu that is in: active and fully faded in.
bool In(Kelvane::UIElement* view) {
    // Used as a wait condition for menu screens, so a null view is simply not in yet. The alpha
    // must be above 0.99, which keeps a screen that is still fading from being taken as ready.
    return view && view->GetObject().ActiveSelf() && view->Alpha() > 0.99f;
}

/// Waits for the button to be there for a finger (shown, faded in, not loading) and taps it where it is
/// drawn; false when it did not come.
bool TapWhenShown(Playtest& play, Kelvane::UIButtonTrigger* button, double seconds) {
    // A null button fails the condition until the time runs out, and the return below then stops
    // before dereferencing it. A button that is visible but still loading is waited for as well,
    // as an advert button may be.
    const bool shown = play.WaitFor(
        [&] {
            return button && button->GetObject().ActiveInHierarchy() && button->Alpha() > 0.99f &&
                   !button->IsLoading();
        },
        seconds);
    return shown && playtest::TapWidget(play, *button->GetWidget());
}

// Loads the stored profile anew and returns it by value. A copy taken before a step is thus a
// fixed snapshot to compare with one taken after it, and the checks see what was really saved
// rather than what a screen shows.
Kelvane::SaveBox Profile() {
    return Kelvane::SaveBoxLoader::Load();
}

/// The runner keeps to the middle line, where the barriers stand, until they have taken its health.
void RunIntoBarriers(Playtest& play, const std::string& what) {
    const LevelPlan& plan = *PlanOf(CurrentLevel(play));
    // The result is dropped on purpose: the run is meant to end before the last point, and the
    // health and the position below tell how it ended. Both points have z at 0, the middle line.
    SteerThrough(play, {{1.4f, 0}, {plan.length + 1.5f, 0}}, plan.length + 10);
    LetGo(play);
    Kelvane::PlayerMovement* runner = TheRunner(play);
    play.Check(what + ": four barriers take the runner's health", runner && runner->Health() <= 0,
               runner ? fmt::format("health {}", runner->Health()) : "no runner");
    // Guards against a loss that comes only at the finish: with a length of 40 the runner must
    // have stopped before 39. RunClear asks for the opposite side of the same boundary.
    play.Check(what + ": the runner falls short of the finish",
               runner && runner->GetObject().Position().x < plan.length - 1);
    play.Check(what + ": the loss switches the stick off", !StickOn());
}

/// The leaderboard comes, moves the stored place within the range and offers Next, which the player taps.
void Leaderboard(Playtest& play, const std::string& what, int from, int to) {
    // The place is read before the board is waited for, since the board's coming is what moves it.
    // This helper must therefore follow the run directly, before anything else gives the board
    // time to store the new place.
    const int before = Profile().leadboardPlace;
    auto board = FindController<Kelvane::LeadboardController>();
    play.Check(what + ": the leaderboard comes", play.WaitFor([&] { return In(board->View()); }, 3));
    // The step is random to the caller, so a range is given: from 3 to 10 after a win, from -10 to
    // -3 after a loss. A place going from 50 to 57 has moved by 7 and fits the first range only.
    const int moved = Profile().leadboardPlace - before;
    play.Check(what + fmt::format(": the place moves by {} to {}", from, to), moved >= from && moved <= to,
               fmt::format("moved {}", moved));
    // Next appears only after the list has scrolled, hence the long wait. The tap also lets the
    // following screen come, so Debriefing or GameOver has to be called right after this.
    const bool next = TapWhenShown(play, board->View()->btnNext.Get(), 8);
    play.Shot(what + "-leaderboard");
    play.Check(what + ": Next is tapped once the list has scrolled", next);
}

/// The level-complete screen after a win: the reward is claimed by a rewarded advert or taken as it is;
/// the coins fly into the HUD's counter and the next level's lobby comes.
void Debriefing(Playtest& play, const std::string& what, bool byAdvert, const std::string& nextCaption) {
    auto screen = FindController<Kelvane::DebriefingController>();
    auto hud = FindController<Kelvane::InGameController>();
    Kelvane::DebriefingView* view = screen->View();
    // Taken before the reward is claimed, as both the coins and the level index change on the way
    // to the next lobby. All the comparisons at the end go back to this snapshot.
    const Kelvane::SaveBox before = Profile();
    play.Check(what + ": the level-complete screen comes", play.WaitFor([&] { return In(view); }, 3));
    // The plain reward, paid when the player says no thanks. The advert branch replaces it with
    // the multiplied one.
    int reward = 50;
    if (byAdvert) {
        playtest::AdvertReady(play);
        const bool tapped = TapWhenShown(play, view->btnClaim.Get(), 5);
        auto* needle = view->roller->GetComponent<Kelvane::RollerEnlarger>();
        // The factor is read after the tap and before the advert is watched, so that it is the one
        // the claim was made with. A factor of 3 gives 150; the rounding keeps a float such as
        // 2.9999 from being cut to 149.
        reward = static_cast<int>(std::nearbyint(needle->GetFactor() * 50));
        play.Check(what + ": claim is tapped", tapped);
        play.Check(what + ": the advert pays", playtest::WatchAdvert(play));
    } else {
        play.Frames(60);
        play.Shot(what + "-debriefing");
        play.Check(what + ": no thanks comes after 3 s and is tapped",
                   TapWhenShown(play, view->btnNoThanks.Get(), 4));
    }
    play.Report(what + "_reward", std::to_string(reward));
    // The caption names the level to come, so the old lobby cannot satisfy the wait. Only then is
    // the profile read again, when the reward and the new index have been stored.
    play.Check(what + ": the next level's lobby comes behind the transition",
               play.WaitFor([&] { return LobbyUp(nextCaption); }, 25), CurrentLevel(play));
    const Kelvane::SaveBox after = Profile();
    play.Check(what + ": the profile holds the reward", after.coins == before.coins + reward,
               fmt::format("{} -> {}", before.coins, after.coins));
    play.Check(what + ": the profile moves on a level",
               MovedOn(play, before, after) && after.displayLevelIndex == before.displayLevelIndex + 1,
               fmt::format("index {} -> {}, {}", before.levelIndex, after.levelIndex, CurrentLevel(play)));
    // The counter starts from the profile's coins and each coin that lands adds ten.
    play.Check(what + ": a coin lands in the HUD's counter for every ten",
               hud->Cash() == before.coins + 10 * (reward / 10), fmt::format("{}", hud->Cash()));
}

/// The game-over screen after a loss: skipped for a rewarded advert, or restarted once its button shows.
void GameOver(Playtest& play, const std::string& what, bool skip, const std::string& nextCaption) {
    auto screen = FindController<Kelvane::GameOverController>();
    Kelvane::GameOverView* view = screen->View();
    // Both the profile and the level's name are kept before a button is tapped, because either
    // choice loads a level. The restart check needs the name: the same index must come with the
    // same scene.
    const Kelvane::SaveBox before = Profile();
    const std::string level = CurrentLevel(play);
    play.Check(what + ": the game-over screen comes", play.WaitFor([&] { return In(view); }, 4));
    play.Frames(60);
    play.Shot(what + "-game-over");
    if (skip) {
        playtest::AdvertReady(play);
        play.Check(what + ": skip is tapped", TapWhenShown(play, view->btnSkip.Get(), 5));
        play.Check(what + ": the advert pays", playtest::WatchAdvert(play));
    } else {
        play.Check(what + ": restart comes after 2 s and is tapped",
                   TapWhenShown(play, view->btnRestart.Get(), 3));
    }
    play.Check(what + ": the lobby comes behind the transition",
               play.WaitFor([&] { return LobbyUp(nextCaption); }, 15), CurrentLevel(play));
    play.Report(what + "_next", CurrentLevel(play));
    const Kelvane::SaveBox after = Profile();
    // The two ways out have opposite rules. A paid skip counts as a level done, so the displayed
    // number rises by one and the index moves on; a restart must leave the index and the scene as
    // they were.
    if (skip)
        play.Check(
            what + ": a paid skip moves the profile on a level",
            after.displayLevelIndex == before.displayLevelIndex + 1 && MovedOn(play, before, after),
            fmt::format("index {} -> {}, {}", before.levelIndex, after.levelIndex, CurrentLevel(play)));
    else
        play.Check(what + ": a restart plays the same level again",
                   after.levelIndex == before.levelIndex && CurrentLevel(play) == level);
    // Checked for both ways: a loss pays nothing, and a skip is paid for by the advert, not by
    // coins.
    play.Check(what + ": the coins stay", after.coins == before.coins);
}

/// From the lobby: the settings button opens the settings, a switch turns the sound off for good, the
/// rating popup opened from them rates five stars and gives the settings back, and their close gives the
/// lobby back.
void SettingsAndRating(Playtest& play, const std::string& caption) {
    auto lobby = FindController<Kelvane::LobbyController>();
    auto settings = FindController<Kelvane::SettingsController>();
    auto rateUs = FindController<Kelvane::RateUsController>();
    // The view pointer is held through the whole trip to the rating popup and back, so the same
    // settings view is checked when it returns.
    Kelvane::SettingsView* view = settings->View();
    play.Check("settings: the lobby's button is tapped",
               TapWhenShown(play, lobby->View()->btnSettings.Get(), 2));
    play.Check("settings: the popup comes", play.WaitFor([&] { return In(view); }, 2));
    play.Frames(40);
    play.Shot("settings");
    play.Check("settings: the lobby has gone",
               play.WaitFor([&] { return !lobby->View()->GetObject().ActiveSelf(); }, 2));
    // The switch and the stored profile must agree at the start, or the later check could pass
    // without the tap having done anything.
    play.Check("settings: the sound starts on", view->toggleSounds->Value() && Profile().enableSounds);
    play.Check("settings: the sound switch is tapped",
               playtest::TapWidget(play, *view->toggleSounds->GetWidget()));
    play.Frames(20);
    // The vibration setting is looked at too: turning off the sound must not touch its neighbour
    // in the same profile.
    play.Check("settings: the sound is off and stored",
               !view->toggleSounds->Value() && !Profile().enableSounds && Profile().enableVibro);

    play.Check("rating: rate us is tapped", TapWhenShown(play, view->btnRateUs.Get(), 2));
    Kelvane::RateUsView* rating = rateUs->View();
    play.Check("rating: the popup comes", play.WaitFor([&] { return In(rating); }, 2));
    play.Frames(40);
    // The last star is taken as the fifth, and the count checked next confirms it: choosing it has
    // to light the ones before it as well.
    play.Check("rating: the fifth star is tapped",
               playtest::TapWidget(play, *rating->Stars().back()->GetWidget()));
    play.Check("rating: five stars are chosen", rating->GetStarsAmount() == 5);
    play.Shot("rating");
    play.Check("rating: rate is tapped", TapWhenShown(play, rating->btnRate.Get(), 2));
    play.Check("rating: the popup closes and the settings come back",
               play.WaitFor([&] { return !rating->Active() && In(view); }, 4));
    // The settings were hidden while the rating was up. The switch must still stand at off when
    // they return, which shows that it is set from the stored value and not put back to its
    // default.
    play.Check("settings: they show the stored switches again", !view->toggleSounds->Value());
    play.Check("settings: close is tapped", TapWhenShown(play, view->btnClose.Get(), 2));
    play.Check("settings: the lobby comes back", play.WaitFor([&] { return LobbyUp(caption); }, 3));
    play.Check("settings: the popup has gone", !view->Active());
}

/// The first shown widget of that name under the object, or null.
engine::widgets::Widget* Named(engine::Object& under, const std::string& name) {
    engine::widgets::Widget* found = nullptr;
    // The walk goes through the whole tree, so the test on the found pointer is what keeps the
    // first match. Hidden objects of that name are passed over, which lets several tabs or entries
    // use the same button name.
    under.ForEachInTree([&](engine::Object& o) {
        if (!found && o.Name() == name && o.ActiveInHierarchy())
            found = o.GetComponent<engine::widgets::Widget>();
    });
    return found;
}

// Does not wait, unlike TapWhenShown: a widget that is absent or hidden at this moment gives false
// at once. Panels must therefore be waited for with PanelIn before their buttons are tapped.
bool TapNamed(Playtest& play, engine::Object& under, const std::string& name) {
    engine::widgets::Widget* widget = Named(under, name);
    return widget && playtest::TapWidget(play, *widget);
}

/// A panel that is in: shown and faded in.
bool PanelIn(Kelvane::OlderPanel& panel) {
    // The close is tested separately by each panel's own step, because a panel that is not in may
    // still be on its way in or out.
    return panel.IsShown() && panel.Alpha() > 0.99f;
}

/// A tap on the lower screen, where the stick takes the first touch.
void TapThePlayfield(Playtest& play) {
    const glm::vec2 screen = play.ScreenSize();
    play.Tap({screen.x * 0.5f, screen.y * 0.3f});
}

/// The host brings a hospital level in behind the transition and shows the menu's HUD over it, with the
/// older panels it carries.
void ToTheHospital(Playtest& play, const std::string& caption) {
    // Relies on a level manager being in the world: the list is not tested for being empty.
    LevelManager& levels = *testing_support::AllInScenes<LevelManager>(play.World(), true).front();
    Kelvane::LoadBehindTransition(levels, 0,
                                  [](LevelManager& manager) { manager.UnloadCurrentAndLoad("Level_0"); });
    // Both conditions are needed. The caption is the same before and after the switch, since the
    // hospital is no new runner level, so the lobby alone could be the old one; the scene's name
    // tells that the hospital is really there.
    play.Check("hospital: its level loads and the lobby comes",
               play.WaitFor([&] { return CurrentLevel(play) == "Level_0" && LobbyUp(caption); }, 20),
               CurrentLevel(play));
    TapThePlayfield(play);
    play.Check("hospital: the first touch takes the lobby away",
               play.WaitFor([] { return !FindController<Kelvane::LobbyController>()->View()->Active(); }, 2));
    // The host has to show the HUD itself here. The steps that follow reach their panels and
    // buttons through its view, so this must come before them.
    FindController<Kelvane::InGameController>()->Show();
    play.Frames(30);
}

void StaffPanel(Playtest& play) {
    auto hud = FindController<Kelvane::InGameController>();
    auto& panel = *hud->View()->assistanceMenu->GetComponentInChildren<Kelvane::AssistanceMenu>();
    RoomLinkHub* room = testing_support::AllInScenes<RoomLinkHub>(play.World()).front();
    // The panel works on the room's own assistant manager, so the results are read there and not
    // from what the panel displays.
    AssistantsManager& staff = *room->CoreAssistantManager();
    panel.ShowPanel(room->RoomName());
    play.Check("staff panel: it opens for " + room->RoomName(),
               play.WaitFor([&] { return PanelIn(panel); }, 1));
    play.Shot("staff-panel");
    const int money = PlayerMoney::Money();
    // The money and the last hire are read before the tap. The hire must raise the index by
    // exactly one and leave less money; the price itself is not compared.
    const int hired = staff.GetLastBoughtAssistant();
    play.Check("staff panel: the first hire is tapped", TapNamed(play, panel.GetObject(), "Buy"));
    play.Check("staff panel: an assistant is hired for cash",
               staff.GetLastBoughtAssistant() == hired + 1 && PlayerMoney::Money() < money,
               fmt::format("last hired {} -> {}", hired, staff.GetLastBoughtAssistant()));
    play.Check("staff panel: the upgrade tab is tapped", TapNamed(play, panel.GetObject(), "UpgradeTab"));
    const int speed = staff.CurrentSpeedLevel();
    play.Frames(10);
    play.Shot("staff-panel-upgrades");
    // The search starts at the upgrade tab, so a "Cash" button elsewhere in the panel cannot be
    // hit. The tap stands left of the && and runs first, so the level is compared after the
    // purchase.
    play.Check("staff panel: the speed is bought for cash",
               TapNamed(play, *panel._upgradeTab, "Cash") && staff.CurrentSpeedLevel() == speed + 1,
               fmt::format("speed {} -> {}", speed, staff.CurrentSpeedLevel()));
    play.Check("staff panel: close is tapped", TapNamed(play, panel.GetObject(), "Close"));
    play.Check("staff panel: it goes",
               play.WaitFor([&] { return !panel.IsShown() && panel.Alpha() < 0.01f; }, 1));
}

void IdlePanel(Playtest& play) {
    auto hud = FindController<Kelvane::InGameController>();
    auto& panel = *hud->View()->idlePointsMenu->GetComponentInChildren<Kelvane::IdlePointsMenu>();
    const auto stations = testing_support::AllInScenes<IdleMoneyitemController>(play.World(), true);
    // Without a station there is nothing to open the panel for. The check records the failure and
    // its result ends this step, so the later panels still get their turn.
    if (!play.Check("idle panel: the level has an idle station", !stations.empty())) return;
    IdleMoneyitemController& station = *stations.front();
    panel.ShowPanel(&station);
    play.Check("idle panel: it opens", play.WaitFor([&] { return PanelIn(panel); }, 1));
    play.Shot("idle-panel");
    const int level = station.CurrentUpgradeLevel();
    const int money = PlayerMoney::Money();
    // The cost is that of the current level, so it has to be read before the tap: once the upgrade
    // is bought, the same call would answer for the new level. With 500 in hand and a cost of 120,
    // exactly 380 must be left.
    const int cost = station.CurrentUpgradeCost();
    play.Check("idle panel: the upgrade is bought for cash",
               TapNamed(play, panel.GetObject(), "Cash") && station.CurrentUpgradeLevel() == level + 1 &&
                   PlayerMoney::Money() == money - cost,
               fmt::format("level {} -> {}, money {} -> {}", level, station.CurrentUpgradeLevel(), money,
                           PlayerMoney::Money()));
    play.Check("idle panel: close is tapped", TapNamed(play, panel.GetObject(), "Close"));
    play.Check("idle panel: it goes", play.WaitFor([&] { return !panel.IsShown(); }, 1));
}

void MoneyCasePanel(Playtest& play) {
    auto hud = FindController<Kelvane::InGameController>();
    auto& panel = *hud->View()->vipCaseMenu->GetComponentInChildren<Kelvane::VIPCaseMenu>();
    panel.ShowPanel();
    play.Check("money-case panel: it opens", play.WaitFor([&] { return PanelIn(panel); }, 1));
    play.Shot("money-case-panel");
    const int money = PlayerMoney::Money();
    // The sum is asked of the live overlay before the advert is watched, and the panel must pay
    // exactly that. This ties the older panel to the same reward as the newer one.
    const int sum = MoneyCaseOverlay::Reward();
    // An advert is made ready before the button is tapped, as in the other steps that end in
    // WatchAdvert, so the tap finds one to show.
    playtest::AdvertReady(play);
    play.Check("money-case panel: the advert button is tapped", TapNamed(play, panel.GetObject(), "Advert"));
    play.Check("money-case panel: the advert pays", playtest::WatchAdvert(play));
    play.Check("money-case panel: it pays the live money case's sum", PlayerMoney::Money() == money + sum,
               fmt::format("{} + {} -> {}", money, sum, PlayerMoney::Money()));
    play.Check("money-case panel: it closes", play.WaitFor([&] { return !panel.IsShown(); }, 1));
}

void ShopPanels(Playtest& play) {
    auto hud = FindController<Kelvane::InGameController>();
    auto& upgrades = *hud->View()->upgradesShopMenu->GetComponentInChildren<Kelvane::UpgradesShopMenu>();
    PlayerShopsManager& shops = *testing_support::AllInScenes<PlayerShopsManager>(play.World(), true).front();
    upgrades.Show("Trauma");
    play.Check("upgrade shop panel: it opens", play.WaitFor([&] { return PanelIn(upgrades); }, 1));
    play.Shot("upgrade-shop-panel");
    Kelvane::ShopBlockController& entry = *upgrades._shopBlocks.front();
    // The panel's entry and the shop manager are matched by id and kind. The reference is to the
    // manager's own item, so its level can be read again after the tap without another lookup.
    PlayerShopItem& item = *shops.GetItem(entry.ID(), ShopType::Upgrade);
    const int level = item.currentLevel;
    const int money = PlayerMoney::Money();
    // Kept before the purchase for the same reason as in the idle panel: the current cost goes
    // with the current level. The money must fall by this amount exactly.
    const int price = item.CurrentCost();
    play.Check(
        "upgrade shop panel: the first upgrade is bought for cash",
        TapNamed(play, entry.GetObject(), "Buy") && item.currentLevel == level + 1 &&
            PlayerMoney::Money() == money - price,
        fmt::format("level {} -> {}, money {} -> {}", level, item.currentLevel, money, PlayerMoney::Money()));
    play.Check("upgrade shop panel: close is tapped", TapNamed(play, upgrades.GetObject(), "Close"));
    play.Check("upgrade shop panel: it goes", play.WaitFor([&] { return !upgrades.IsShown(); }, 1));

    auto& skins = *hud->View()->skinShopMenu->GetComponentInChildren<Kelvane::SkinShopMenu>();
    // Counts the skins of the panel that the shop manager holds at a level above 0. An entry the
    // manager does not know gives null and is left out. It is called before and after the advert,
    // and each call reads the levels afresh.
    const auto owned = [&] {
        int count = 0;
        for (const auto& block : skins.items)
            if (PlayerShopItem* skin = shops.GetItem(block->ID(), ShopType::Skin);
                skin && skin->currentLevel > 0)
                ++count;
        return count;
    };
    skins.Show("Trauma");
    play.Check("skin shop panel: it opens", play.WaitFor([&] { return skins.Alpha() > 0.99f; }, 1));
    const int before = owned();
    playtest::AdvertReady(play);
    play.Check("skin shop panel: unlock is tapped", TapNamed(play, skins.GetObject(), "Unlock"));
    play.Check("skin shop panel: the advert pays", playtest::WatchAdvert(play));
    play.Frames(30);
    play.Shot("skin-shop-panel");
    // Only the count is compared, so it does not matter which skin the unlock gives, as long as it
    // is one and was not owned before.
    play.Check("skin shop panel: a skin more is owned", owned() == before + 1,
               fmt::format("{} -> {}", before, owned()));
    play.Check("skin shop panel: close is tapped", TapNamed(play, skins.GetObject(), "Close"));
    play.Check("skin shop panel: it goes", play.WaitFor([&] { return skins.Alpha() < 0.01f; }, 1));
}

/// A hand hint comes when asked and moves its hand, and the next touch of the stick puts it away.
void HandHint(Playtest& play, const std::string& kind, void (Kelvane::MinigamesConroller::*ask)(),
              engine::Object& hint, engine::Object& hand) {
    // The hint is named by a pointer to the controller's method, so one routine serves both hands.
    // The caller passes the hint's root, which is switched on and off, and the hand under it,
    // which moves.
    auto hints = FindController<Kelvane::MinigamesConroller>();
    ((*hints).*ask)();
    // The hand's whole matrix is taken right after the hint is asked for and compared 20 frames
    // later. Any change of place, turn or size counts as movement, so a hand that only swells to
    // show a tap passes too.
    const glm::mat4 before = hand.LocalToWorld();
    play.Frames(20);
    play.Shot("hint-" + kind);
    play.Check("hints: the " + kind + " hand shows and moves",
               hint.ActiveInHierarchy() && hand.LocalToWorld() != before);
    TapThePlayfield(play);
    play.Check("hints: a touch on the stick puts the " + kind + " hand away", !hint.ActiveSelf());
}

void Hints(Playtest& play) {
    auto hints = FindController<Kelvane::MinigamesConroller>();
    Kelvane::MinigamesView& view = *hints->View();
    // The minigames view is shown before either hint is asked for, because HandHint wants the hint
    // active together with all its parents. It is hidden again at the end so that the later steps
    // have the HUD to themselves.
    hints->Show();
    HandHint(play, "tap", &Kelvane::MinigamesConroller::ShowTapTutor, *view.tutorialTapToPlay,
             *view.tutorialTapToPlay->GetComponentInChildren<Kelvane::TutorialTapToPlay>(true)->handPivot);
    HandHint(play, "drag", &Kelvane::MinigamesConroller::ShowDragToMoveTutor, *view.tutorialDragToMove,
             *view.tutorialDragToMove->GetComponentInChildren<Kelvane::TutorialDragToMove>(true)->handPivot);
    hints->Hide();
}

void Buttons(Playtest& play) {
    auto hud = FindController<Kelvane::InGameController>();
    // The booster is fetched by its key from the HUD, and the search for its "Face" then stays
    // under this object, so another booster's button cannot be tapped instead.
    engine::Object& rs = hud->GetInGameBonusController("RS");
    auto& booster = *rs.GetComponent<Kelvane::InGameBonusController>();
    booster.Show(true);
    std::vector<bool> presses;
    booster.onPressed.Subscribe([&](bool paid) { presses.push_back(paid); });
    play.Frames(30);
    play.Check("booster button: without a ticket it shows the advert icon",
               booster.adSprite->GetObject().ActiveSelf() && !booster.ticketSprite->GetObject().ActiveSelf());
    play.Check("booster button: it is tapped", TapNamed(play, rs, "Face"));
    // Comparing with a list of one holds the button to exactly one press: no press or a double one
    // fails as well as a press with the wrong flag.
    play.Check("booster button: its press is one to be paid", presses == std::vector<bool>{true});
    // One ticket is enough to turn the icon, and the two frames let the button notice it. The
    // ticket is taken back afterwards so that the profile goes on without one.
    GameParametersHub::SetBonusTickets(1);
    play.Frames(2);
    play.Check("booster button: with a ticket it shows the ticket icon",
               booster.ticketSprite->GetObject().ActiveSelf() && !booster.adSprite->GetObject().ActiveSelf());
    GameParametersHub::SetBonusTickets(0);
    booster.Hide();

    // The HUD's own reward button was hidden as it woke and never comes back: the host puts up one of its
    // own.
    engine::World& world = play.World();
    // The button is made from its template under the HUD's content, so it is drawn and tapped as
    // part of the HUD. The step owns it and destroys it at the end.
    engine::Object* made =
        world.Instantiate(*world.GetResources().FindTemplate(Kelvane::looks::kRewardButtonPath),
                          &hud->View()->content->GetObject(), "HostRewardButton");
    made->SetLocalPosition({-200, 420, 0});
    auto& reward = *made->GetComponent<Kelvane::InGameRewardVideoButton>();
    reward.SetRewardMoney(250);
    play.Frames(30);
    play.Shot("reward-button");
    const int money = PlayerMoney::Money();
    playtest::AdvertReady(play);
    play.Check("reward button: it is tapped", TapWhenShown(play, reward.btn.Get(), 1));
    play.Check("reward button: the advert pays", playtest::WatchAdvert(play));
    // The money is compared only after the advert has been watched through, with the sum set
    // above: 1000 in hand must become 1250.
    play.Check("reward button: its sum is paid at the close", PlayerMoney::Money() == money + 250,
               fmt::format("{} -> {}", money, PlayerMoney::Money()));
    engine::Destroy(made);
}

void BreakAdvert(Playtest& play) {
    auto hud = FindController<Kelvane::InGameController>();
    auto& breakAd = *hud->View()->takeBreakAd->GetComponent<Kelvane::TakeBreakAd>();
    // The count is read before the break advert is allowed, so the one shown here is the only one
    // that may add to it.
    const int watched = GameParametersHub::WatchedIS();
    breakAd.SetCanShowAd(true);
    const float gap = GameParametersHub::TimeBetweenInterstitials();
    play.Report("break_gap_s", fmt::format("{:.0f}", gap));
    // The wait is the configured gap plus 5 seconds to spare. With a gap of 20 the HUD must have
    // been put away within 25 seconds.
    const bool hidden = play.WaitFor([&] { return breakAd.GameUIHided(); }, gap + 5);
    play.Check("break advert: after the gap the HUD dims for it",
               hidden && hud->View()->content->Alpha() < 0.01f);
    // The interstitial follows the dimming, so it is waited for separately. If it does not show,
    // the && below skips the closing and the check fails at once.
    const bool up = play.WaitFor([] { return engine::device::Device::Adverts().Showing() != nullptr; }, 3);
    play.Frames(20);
    play.Shot("break-advert");
    play.Check("break advert: the interstitial shows and is closed", up && playtest::CloseInterstitial(play));
    play.Frames(30);
    play.Check("break advert: it is counted and the HUD comes back",
               GameParametersHub::WatchedIS() == watched + 1 && !breakAd.GameUIHided() &&
                   hud->View()->content->Alpha() > 0.99f);
    // Break adverts are switched off again once this one is counted, so the step leaves none to
    // come up after it.
    breakAd.SetCanShowAd(false);
}

void Template(Playtest& play) {
    // A player past the tutorial with cash to spend, and interstitials 20 s apart.
    play.LaunchPrepared([](const std::string& profile) {
        testing_support::WriteTutorialFinished(profile);
        testing_support::WritePurchases(profile, {}, kCash);
        std::ofstream(std::filesystem::path(profile) / "remote-config.json") << R"({"ISTest": "1|20|10"})";
    });
    playtest::TemplateHost& host = playtest::HostTemplate(play);
    play.Check("the first runner level loads and the lobby comes",
               play.WaitFor([&] { return host.LobbyShown(); }, 10));
    play.Report("first_level", CurrentLevel(play));
    play.Check("the lobby shows the first level", play.WaitFor([] { return LobbyUp("Level 1"); }, 2));
    play.Shot("lobby");

    // The steps from here on depend on each other through the displayed level number. The win
    // brings "Level 2", the paid skip "Level 3", the restart keeps "Level 3" and the second win
    // brings "Level 4". Adding or moving a run changes the captions expected after it.
    RunClear(play, "level 1");
    play.Shot("level-1-finish");
    Leaderboard(play, "level 1", 3, 10);
    Debriefing(play, "level 1", true, "Level 2");

    RunIntoBarriers(play, "level 2");
    play.Shot("level-2-lost");
    Leaderboard(play, "level 2", -10, -3);
    GameOver(play, "level 2", true, "Level 3");

    RunIntoBarriers(play, "level 3");
    Leaderboard(play, "level 3", -10, -3);
    GameOver(play, "level 3", false, "Level 3");
    RunClear(play, "level 3 again");
    Leaderboard(play, "level 3 again", 3, 10);
    Debriefing(play, "level 3 again", false, "Level 4");
    play.Report("after_the_last_level", CurrentLevel(play));
    SettingsAndRating(play, "Level 4");

    // The runner levels are over at this point. The caption stays "Level 4", as going to the
    // hospital wins nothing, and the panel steps below all need the HUD that this call shows.
    ToTheHospital(play, "Level 4");
    StaffPanel(play);
    IdlePanel(play);
    MoneyCasePanel(play);
    ShopPanels(play);
    Hints(play);
    Buttons(play);
    BreakAdvert(play);
    play.Report("game_seconds", fmt::format("{:.0f}", play.World().GetTime().time));
}

// The object at namespace scope registers the scenario under its name as the program starts;
// nothing in this file calls Template directly.
playtest::Register templateScenario("template", Template);

}  // namespace
