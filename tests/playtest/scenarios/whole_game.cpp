// The whole game, played from an empty profile with no advert watched and no ticket spent. The doctor
// follows the tutorial, then cures, collects cash and keys, and buys whatever his wallet pays for: zones on
// the floor, and hires and staff upgrades at each room's desk. Once the game stores that a level is all
// bought he takes the teleport onward, until it stores that the whole game is; in a level where nothing pays
// yet and the wallet is short of what is on sale, he goes back the free way to earn it. The pace is measured
// against the one the economy is tuned to, and all along nobody with somewhere to go may stand still for a
// minute, nor any seat, bunk or claim stay held by nobody.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/player/player_inventory.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/key_item_controller.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/level_switcher.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "playtest/finger.h"
#include "playtest/people_watch.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/probe.h"
#include "playtest/tutorial_guide.h"
#include "progression/staff/assistant_menu_trigger.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/level/level_manager.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace {

using playtest::Player;
using playtest::Playtest;
using testing_support::AllInScenes;

// The pace the economy is tuned to, without adverts or tickets.
constexpr double kTutorialMinutes = 5;
constexpr double kSecondRoomMinutes = 15;
constexpr double kFirstHalfHour = 30 * 60;
constexpr double kLongestSavingSeconds = 2 * 60;
constexpr double kFewestHours = 3;
constexpr double kMostHours = 6;
/// Past this, or this long without a purchase, the game is given up as not finishable.
constexpr double kGiveUpHours = 8;
constexpr double kStalledMinutes = 30;
constexpr int kLevels = 4;
constexpr double kDeskPatienceSeconds = 120;
constexpr const char* kGameDone = "unlockAllGame";

class WholeGame {
public:
    explicit WholeGame(Playtest& play) : _play(play), _player(play) {
        _play.Watch([this] {
            _watch->Scan(_play);
            NoteWallet();
        });
    }

    void Play();

private:
    double Now() const { return _play.World().GetTime().time; }
    bool Stored(const std::string& flag) const { return _play.World().Prefs().HasKey(flag); }

    /// One thing the doctor does next: the patient on his hands, a patient's needs, a purchase the wallet
    /// pays, a key or cash on the floor, the teleport onward once the level is all bought, a waiting patient.
    void Step();
    void Buy(BuyableTriggerZone& zone);
    /// A room whose desk sells a hire or a staff upgrade that the wallet pays; null when none.
    RoomLinkHub* DeskWithOffer() const;
    void ShopAtDesk(RoomLinkHub& room);
    bool Collect(KeyItemController& key);
    /// Walks into the teleport to that level and waits until it has loaded; false when he did not get there.
    bool TakeTeleport(int to);
    /// No bunk of this level is bought, so nothing here pays.
    bool NothingToEarnHere() const;
    /// The price of the cheapest room or bunk on sale here within his reach; 0 when none is.
    int CheapestOnSale() const;
    /// A purchase of that price in cash paid (-1 for one in keys); startedAt is when he set off to make it.
    void Bought(const std::string& kind, int price, double startedAt);
    /// Keeps the wallet's new highs since the last purchase: the saving a purchase needed ends when the
    /// wallet first held its price, whatever the doctor did before he went to pay it.
    void NoteWallet();
    double SavingFor(int price, double startedAt) const;
    /// With WHOLE_GAME_TRACE set, what the player does goes to the error stream as he does it.
    void Trace(const std::string& what) const {
        if (std::getenv("WHOLE_GAME_TRACE"))
            std::fprintf(stderr, "%8.1f %s, money %d\n", Now(), what.c_str(), PlayerMoney::Money());
    }
    /// What the game still waits for before it stores that the level is all bought, and any window left open.
    std::string Left() const;

    Playtest& _play;
    Player _player;
    std::shared_ptr<playtest::PeopleWatch> _watch = std::make_shared<playtest::PeopleWatch>(true);
    int _level = 0;
    /// What the cheapest thing on sale in a level cost when he had to leave it to earn.
    std::map<int, int> _saveFor;
    double _playFrom = 0;    ///< when the tutorial let the player buy
    double _lastBought = 0;  ///< when the last purchase was paid
    struct High {
        double at;
        int money;
    };
    std::vector<High> _highs;  ///< the wallet's new highs since the last purchase, in time order
    double _longestSaving = 0;
    double _secondRoomAt = -1;
    int _purchases = 0;
    double _tracedAt = -1e9;
    int _fruitlessDeskVisits = 0;
    std::map<const RoomLinkHub*, double> _deskLeftUntil;
};

void WholeGame::NoteWallet() {
    const int money = PlayerMoney::Money();
    if (_highs.empty() || money > _highs.back().money) _highs.push_back({Now(), money});
}

double WholeGame::SavingFor(int price, double startedAt) const {
    if (price < 0) return startedAt - _lastBought;
    for (const High& high : _highs)
        if (high.money >= price) return std::max(0.0, high.at - _lastBought);
    return startedAt - _lastBought;
}

void WholeGame::Bought(const std::string& kind, int price, double startedAt) {
    ++_purchases;
    const double saving = SavingFor(price, startedAt);
    Trace(fmt::format("bought {} of {} (#{}) after {:.0f} s, {:.0f} s of saving", kind, price, _purchases,
                      startedAt - _lastBought, saving));
    if (startedAt < kFirstHalfHour) _longestSaving = std::max(_longestSaving, saving);
    _lastBought = Now();
    _highs.clear();
    NoteWallet();
    if (kind == "room" && _secondRoomAt < 0) _secondRoomAt = Now();
}

void WholeGame::Buy(BuyableTriggerZone& zone) {
    const std::string kind = testing_support::ZoneKind(zone);
    const double startedAt = Now();
    // The teleports are priced in keys, which the wallet's highs say nothing of.
    const int price = zone.Currency() == MoneyType::Money ? zone.CurrentCost() : -1;
    if (_player.StandInZone(zone, [] { return false; })) Bought(kind, price, startedAt);
}

RoomLinkHub* WholeGame::DeskWithOffer() const {
    const int money = PlayerMoney::Money();
    for (RoomLinkHub* room : AllInScenes<RoomLinkHub>(_play.World())) {
        AssistantsManager* staff = nullptr;
        for (AssistantsManager* s : room->GetObject().GetComponentsInChildren<AssistantsManager>(true))
            staff = s;
        bool desk = false;
        for (AssistantMenuTrigger* t : room->GetObject().GetComponentsInChildren<AssistantMenuTrigger>())
            desk = desk || t->IsActiveAndEnabled();
        if (!staff || !desk) continue;
        const auto left = _deskLeftUntil.find(room);
        if (left != _deskLeftUntil.end() && Now() < left->second) continue;
        const int next = staff->GetLastBoughtAssistant();
        if (staff->IsAssistantAvailableToBuy(next) &&
            EconomicManager::GetActualCostForUIPurchases(EconomicScriptWithoutCallback::AssistantsCosts,
                                                         staff->RoomName(), next) <= money)
            return room;
        if (staff->CanUpgradeSpeed() && staff->CurrentSpeedUpgradeCost() <= money) return room;
        if (!staff->AssistantsCanTakeMoney() && staff->CanTakeMoneyUpgradeCost() <= money) return room;
    }
    return nullptr;
}

void WholeGame::ShopAtDesk(RoomLinkHub& room) {
    AssistantMenuTrigger* desk = nullptr;
    for (AssistantMenuTrigger* t : room.GetObject().GetComponentsInChildren<AssistantMenuTrigger>()) desk = t;
    AssistantsManager* staff = nullptr;
    for (AssistantsManager* s : room.GetObject().GetComponentsInChildren<AssistantsManager>(true)) staff = s;
    if (!desk || !staff) return;
    const glm::vec3 at = desk->GetObject().Position();
    const glm::vec3 from = _player.Position();
    playtest::Probe probe(_play);
    const double startedAt = Now();
    const int purchasesBefore = _purchases;
    // A desk that sold nothing is left alone for a while, and counted.
    struct Leave {
        WholeGame& game;
        const RoomLinkHub* room;
        int before;
        ~Leave() {
            if (game._purchases > before) return;
            ++game._fruitlessDeskVisits;
            game._deskLeftUntil[room] = game.Now() + kDeskPatienceSeconds;
        }
    } leave{*this, &room, purchasesBefore};
    if (!_player.WalkUntil([at] { return at; }, [&] { return probe.IsShown("AssistantsShopOverlay"); }, 30,
                           .15f)) {
        _play.Frames(30);
        return;
    }
    _play.Frames(30);
    // The hires first, each as its price is met; then the upgrades.
    for (int tries = 0; tries < 8; ++tries) {
        const int next = staff->GetLastBoughtAssistant();
        const int price = EconomicManager::GetActualCostForUIPurchases(
            EconomicScriptWithoutCallback::AssistantsCosts, staff->RoomName(), next);
        if (!staff->IsAssistantAvailableToBuy(next) || price > PlayerMoney::Money()) break;
        playtest::TapOn(_play, "AssistantsShopOverlay", fmt::format("Assistant {}/BuyButton", next));
        _play.Frames(30);
        if (staff->GetLastBoughtAssistant() != next || !staff->IsAssistantAvailableToBuy(next))
            Bought("hire", price, startedAt);
    }
    playtest::TapOn(_play, "AssistantsShopOverlay", "Tab 1");
    _play.Frames(20);
    for (int tries = 0;
         tries < 8 && staff->CanUpgradeSpeed() && staff->CurrentSpeedUpgradeCost() <= PlayerMoney::Money();
         ++tries) {
        const int level = staff->CurrentSpeedLevel();
        const int price = staff->CurrentSpeedUpgradeCost();
        playtest::TapOn(_play, "AssistantsShopOverlay", "Speed/BuyButton");
        _play.Frames(30);
        if (staff->CurrentSpeedLevel() > level) Bought("staff speed", price, startedAt);
    }
    if (!staff->AssistantsCanTakeMoney() && staff->CanTakeMoneyUpgradeCost() <= PlayerMoney::Money()) {
        const int price = staff->CanTakeMoneyUpgradeCost();
        playtest::TapOn(_play, "AssistantsShopOverlay", "Collect/BuyButton");
        _play.Frames(30);
        if (staff->AssistantsCanTakeMoney()) Bought("staff collect", price, startedAt);
    }
    // Off the desk the way he came, which closes the screen.
    _player.WalkTo(from, .4f, 10);
    _play.WaitFor([&] { return !probe.IsShown("AssistantsShopOverlay"); }, 2);
}

bool WholeGame::Collect(KeyItemController& key) {
    engine::Ref<KeyItemController> ref(key);
    const glm::vec3 at = key.GetObject().Position();
    const bool taken = _player.WalkUntil(
        [at] { return at; }, [&] { return !ref || !ref->GetObject().ActiveInHierarchy(); }, 30, .1f);
    if (!taken) _play.Frames(30);
    return taken;
}

bool WholeGame::TakeTeleport(int to) {
    LevelSwitcher* gate = nullptr;
    for (LevelSwitcher* s : AllInScenes<LevelSwitcher>(_play.World()))
        if (s->levelIndex == to) gate = s;
    if (!gate) return false;
    const glm::vec3 at = gate->GetObject().Position();
    engine::Ref<LevelSwitcher> ref(*gate);
    if (!_player.WalkUntil([at] { return at; }, [&] { return !ref || ref->HasFired(); }, 60, .1f))
        return false;
    // There once the new level has loaded: its teleport back leads where he came from.
    const int from = _level;
    const bool there = _play.WaitFor(
        [&] {
            if (LevelSwitcher::IsSwitching() || ref) return false;
            for (LevelSwitcher* s : AllInScenes<LevelSwitcher>(_play.World(), true))
                if (s->levelIndex == from) return _player.Doctor() != nullptr;
            return false;
        },
        20);
    if (there) {
        _level = to;
        _player.Forget();
        _play.Report(fmt::format("level {} from hour", to), fmt::format("{:.2f}", Now() / 3600));
        _play.Shot(fmt::format("level-{}", to));
    }
    return there;
}

bool WholeGame::NothingToEarnHere() const {
    if (_level == 0) return false;
    for (BunkController* bunk : AllInScenes<BunkController>(_play.World()))
        if (bunk->IsBought()) return false;
    return true;
}

int WholeGame::CheapestOnSale() const {
    int cheapest = 0;
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(_play.World()))
        if (const std::string kind = testing_support::ZoneKind(*zone);
            (kind == "room" || kind == "bunk") && zone->Currency() == MoneyType::Money && !zone->IsBought() &&
            !zone->IsLocked() && zone->CurrentCost() > 0 &&
            (cheapest == 0 || zone->CurrentCost() < cheapest) &&
            _player.WalkingDistance(zone->GetObject().Position()) < Player::kUnreachable)
            cheapest = zone->CurrentCost();
    return cheapest;
}

void WholeGame::Step() {
    if (Now() - _tracedAt > 60) {
        _tracedAt = Now();
        Trace(fmt::format("at ({:.1f}, {:.1f}) keys {}", _player.Position().x, _player.Position().z,
                          EconomicManager::GetMoneyValue(MoneyType::Key)));
    }
    // A window that popped up, a level loading, a patient on his hands.
    if (_player.FirstThings()) return;
    // With the level all bought, there is nothing more to buy here: onward, once the wallet holds what he
    // found on sale there if he has been there before.
    if (Stored(fmt::format("{}{}", kGameDone, _level)) && _level + 1 < kLevels &&
        PlayerMoney::Money() >= _saveFor[_level + 1] && TakeTeleport(_level + 1))
        return;
    if (BunkController* bunk = _player.BunkToTreat()) {
        Trace("treat " + bunk->GetObject().Name());
        _player.Treat(*bunk);
        return;
    }
    if (RoomLinkHub* room = DeskWithOffer()) {
        Trace("desk " + room->RoomName());
        ShopAtDesk(*room);
        return;
    }
    if (BuyableTriggerZone* zone = _player.AffordableZone()) {
        Trace("buy " + zone->GetObject().Name());
        Buy(*zone);
        return;
    }
    // The teleports are priced in keys.
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(_play.World()))
        if (zone->Currency() == MoneyType::Key && !zone->IsBought() && !zone->IsLocked() &&
            zone->CurrentCost() <= EconomicManager::GetMoneyValue(MoneyType::Key) &&
            _player.WalkingDistance(zone->GetObject().Position()) < Player::kUnreachable) {
            Buy(*zone);
            return;
        }
    std::vector<KeyItemController*> keys;
    for (KeyItemController* key : AllInScenes<KeyItemController>(_play.World())) keys.push_back(key);
    if (KeyItemController* key = _player.Nearest(keys)) {
        Trace("key");
        Collect(*key);
        return;
    }
    if (CashController* pile = _player.NearestPile()) {
        Trace("pile");
        _player.Collect(*pile);
        return;
    }
    if (PatientController* patient = _player.WaitingPatient()) {
        Trace("lift " + patient->GetObject().Name());
        _player.LiftPatient(*patient);
        return;
    }
    // A level with no bunk bought earns nothing: back the free way, to save for what is on sale here.
    if (NothingToEarnHere()) {
        const int cheapest = CheapestOnSale();
        Trace(fmt::format("nothing to earn here; the cheapest costs {}", cheapest));
        if (cheapest > PlayerMoney::Money()) {
            _saveFor[_level] = cheapest;
            if (TakeTeleport(_level - 1)) return;
        }
    }
    Trace("idle");
    _play.Frames(30);
}

std::string WholeGame::Left() const {
    std::string left;
    const auto add = [&left](const std::string& what) { left += (left.empty() ? "" : ", ") + what; };
    for (AnalyticsManager* analytics : AllInScenes<AnalyticsManager>(_play.World())) {
        const std::string level = std::to_string(analytics->CurrentSceneIndex());
        for (const char* flag : {"unlockAllZones", "unlockAllZonesFull", kGameDone})
            if (!Stored(flag + level)) add(std::string("no ") + flag + level);
        for (const auto& room : analytics->allRooms)
            if (room && !room->IsBought()) add("room " + room->RoomName());
        for (const auto& bunk : analytics->allBunks)
            if (bunk && !bunk->IsBought())
                add("bunk " + bunk->GetObject().Name() + " of " + bunk->RoomName());
        for (const auto& zone : analytics->allRoomsZones)
            if (zone && !zone->IsBought())
                add(fmt::format("area {} of {}{}", zone->RoomZoneIndex(), zone->RoomName(),
                                zone->GetObject().ActiveInHierarchy() ? "" : " (hidden)"));
        for (const auto& staff : analytics->allAssistantsManagers) {
            if (!staff) continue;
            for (const auto& a : staff->Assistants())
                if (a && !a->GetObject().ActiveSelf())
                    add("assistant " + a->GetObject().Name() + " of " + staff->RoomName());
            if (staff->CanUpgradeSpeed()) add("speed of " + staff->RoomName());
            if (!staff->AssistantsCanTakeMoney()) add("collect of " + staff->RoomName());
        }
    }
    for (engine::Button* button : AllInScenes<engine::Button>(_play.World()))
        if (button->GetObject().Name().find("Close") != std::string::npos && button->IsActiveAndEnabled()) {
            std::string path;
            for (const engine::Object* o = &button->GetObject(); o; o = o->Parent())
                path.insert(0, "/").insert(0, o->Name());
            add("close button " + path + (button->interactable ? "" : " (not interactable)"));
        }
    return left.empty() ? "nothing" : left;
}

void WholeGame::Play() {
    _play.Check("lobby, then the HUD", _player.EnterPlay());
    playtest::FollowTheMarkers(_play, _player, "tutorial");
    const bool tutorial = playtest::Tutorial() && playtest::Tutorial()->IsEnded();
    const double tutorialMinutes = Now() / 60;
    _playFrom = _lastBought = Now();
    _highs.clear();
    NoteWallet();
    _play.Check("the tutorial ends", tutorial);

    const double deadline = kGiveUpHours * 3600;
    while (!Stored(kGameDone) && Now() < deadline && Now() - _lastBought < kStalledMinutes * 60 &&
           _player.Doctor())
        Step();
    const bool done = Stored(kGameDone);
    const double hours = Now() / 3600;
    _play.Shot("whole-game");

    _play.Report("tutorial_minutes", fmt::format("{:.2f}", tutorialMinutes));
    _play.Report("second_room_minutes",
                 _secondRoomAt < 0 ? "never" : fmt::format("{:.2f}", _secondRoomAt / 60));
    _play.Report("longest_wait_first_half_hour_s", fmt::format("{:.0f}", _longestSaving));
    _play.Report("total_hours", done ? fmt::format("{:.2f}", hours) : "never");
    _play.Report("purchases", fmt::format("{}", _purchases));
    _play.Report("level reached", fmt::format("{}", _level));
    _play.Report("last purchase at hour", fmt::format("{:.2f}", _lastBought / 3600));
    _play.Report("desk visits that bought nothing", fmt::format("{}", _fruitlessDeskVisits));
    _play.Report("left", Left());
    _play.Report("stuck", playtest::Findings(_watch->Stuck()));
    _play.Report("left held", playtest::Findings(_watch->LeftHeld()));

    _play.Check("the game stores that everything is bought", done,
                fmt::format("level {} at hour {:.2f}", _level, hours));
    _play.Check("the tutorial takes under 5 minutes", tutorial && tutorialMinutes < kTutorialMinutes);
    _play.Check("the second room opens within 15 minutes",
                _secondRoomAt >= 0 && _secondRoomAt <= kSecondRoomMinutes * 60);
    _play.Check("nothing in the first half hour needs more than 2 minutes of saving",
                _longestSaving <= kLongestSavingSeconds);
    _play.Check("everything is bought in 3 to 6 hours", done && hours >= kFewestHours && hours <= kMostHours);
    _play.Check("nobody with somewhere to go stands still for a minute", _watch->Stuck().empty());
    _play.Check("no seat, bunk or claim stays held by nobody", _watch->LeftHeld().empty());
}

playtest::Register wholeGame("whole-game", [](Playtest& play) { WholeGame(play).Play(); });

}  // namespace
