// The first rooms, played. From an empty profile the doctor follows the tutorial's markers to its end, then
// cures patients, collects their cash and buys bunks, an area and a room by standing in their zones; the
// game quits in the middle of a payment and comes back with nothing lost. Then, from a profile with a room,
// its areas and bunks bought and its staff hired, the staff cure on their own for ten minutes with nobody
// stuck, and the doctor takes the teleport to the next level and back.

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/player/player_inventory.h"
#include "hospital/saves/save_keys.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/level_switcher.h"
#include "playtest/people_watch.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/tutorial_guide.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "shell/level/level_manager.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace {

using playtest::Player;
using playtest::Playtest;
using testing_support::AllInScenes;

// Used only to turn minutes into a number of frames: ten minutes at this length come to about
// 36000 frames.
constexpr double kFrame = 1.0 / 60;
constexpr int kCuresWanted = 3;
// Minutes of the world's time, counted from the end of the tutorial. The limit is looked at
// between steps, so the last step may run past it.
constexpr double kFirstRoomsMinutes = 30;
// Also sets the bar for the staff: at least one cure is asked for each minute, so ten here.
constexpr double kStaffMinutes = 10;
/// The payment to quit in is one of at least this price, left once this much of it is paid.
constexpr int kInterruptedPrice = 10;
// The same amount must also still be owed at the quit, so that the zone is neither untouched nor
// nearly bought.
constexpr int kPaidBeforeQuit = 2;

double Now(Playtest& play) {
    return play.World().GetTime().time;
}

/// What the scenario counts by looking, after every frame.
struct Tally {
    // Runs on through both parts of the scenario; a part that wants its own count takes the
    // difference from its start.
    int cured = 0;
    // The sum of the wallet's rises only. Spending doesn't lower it, so it can't be read as a
    // balance.
    int64_t earned = 0;
    int lastMoney = 0;
    // The states seen at the last scan. Patients are held by Ref because they may be destroyed
    // before the next one.
    std::vector<std::pair<engine::Ref<PatientController>, PatientState>> patients;
    int sinceScan = 0;
};

/// A patient cured is one that gets up from a bunk to go home.
void Count(Tally& tally, Playtest& play) {
    const int money = PlayerMoney::Money();
    // A wallet going 5, 8, 3, 4 earns 3 + 1 = 4. Income and spending that fall within one frame
    // are seen only as their net change.
    if (money > tally.lastMoney) tally.earned += money - tally.lastMoney;
    tally.lastMoney = money;
    // Money is compared on every call, patients only on every tenth. A state that comes and goes
    // between two scans isn't noticed.
    if (++tally.sinceScan < 10) return;
    tally.sinceScan = 0;
    std::vector<std::pair<engine::Ref<PatientController>, PatientState>> now;
    for (PatientController* patient : AllInScenes<PatientController>(play.World())) {
        // A patient not in the last scan counts as unchanged, so one first seen already leaving
        // adds no cure.
        PatientState before = patient->State();
        for (const auto& [ref, state] : tally.patients)
            if (ref.Get() == patient) before = state;
        if (before == PatientState::WaitMedicine && patient->State() == PatientState::GoAway) ++tally.cured;
        now.emplace_back(patient, patient->State());
    }
    // Replacing the whole list also drops the patients that have gone.
    tally.patients = std::move(now);
}

std::string SaveKeyOf(BuyableTriggerZone& zone) {
    return testing_support::ZoneSaveKey(zone);
}

// Null when no zone has the key. Keys outlive a restart while zone pointers don't, so this is how
// a zone is found again in the new world.
BuyableTriggerZone* ZoneByKey(Playtest& play, const std::string& key) {
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(play.World(), true))
        if (SaveKeyOf(*zone) == key) return zone;
    return nullptr;
}

// Zones without a key are left out, since they couldn't be matched after a restart. As a set, the
// result can be compared whole, whatever order the zones are listed in.
std::set<std::string> BoughtKeys(Playtest& play) {
    std::set<std::string> keys;
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(play.World(), true))
        if (zone->IsBought() && !SaveKeyOf(*zone).empty()) keys.insert(SaveKeyOf(*zone));
    return keys;
}

// Plays both parts with one player and one tally, so counts and purchases carry over from the
// first part to the second.
class FirstRooms {
public:
    // The callback holds this, so the scenario has to be alive, at the same address, whenever the
    // watch runs.
    explicit FirstRooms(Playtest& play) : _play(play), _player(play) {
        _play.Watch([this] { Count(*_tally, _play); });
    }

    void FromAnEmptyProfile();
    void FromAPreparedProfile();

private:
    bool Done() const {
        return _tally->cured >= kCuresWanted && _bought.contains("bunk") && _bought.contains("area") &&
               _bought.contains("room") && _quitMidPayment;
    }
    /// One thing the doctor does next: the patient on his hands, a patient's needs, cash on the floor, a
    /// zone the wallet can pay, a waiting patient; else he waits.
    void Step();
    void Buy(BuyableTriggerZone& zone);
    /// Quits and starts again while the zone is part paid, and checks that nothing was lost or doubled.
    BuyableTriggerZone* QuitMidPayment(BuyableTriggerZone& zone, int moneyBefore, int remainingBefore,
                                       int64_t earnedBefore);
    void Teleports();

    Playtest& _play;
    Player _player;
    std::shared_ptr<Tally> _tally = std::make_shared<Tally>();
    // Purchases by kind of zone. An entry is made only when a purchase succeeds, so contains()
    // means at least one was bought.
    std::map<std::string, int> _bought;
    // Set just before the restart is tried, so a run quits in the middle of a payment at most
    // once.
    bool _quitMidPayment = false;
};

// The order of the branches is the order of priority, and at most one of them runs before the
// caller looks at the goals and the clock again.
void FirstRooms::Step() {
    // A window that popped up, a level loading, a patient on his hands.
    if (_player.FirstThings()) return;
    // The variable only has to exist; even an empty value turns the trace on.
    const bool trace = getenv("FR_TRACE");
    if (trace)
        fprintf(stderr, "%.1f at %.1f %.1f money %d\n", Now(_play), _player.Position().x,
                _player.Position().z, PlayerMoney::Money());
    if (BunkController* bunk = _player.BunkToTreat()) {
        bool ok = _player.Treat(*bunk);
        if (trace) fprintf(stderr, " treat %s %d\n", bunk->GetObject().Name().c_str(), ok);
    } else if (CashController* pile = _player.NearestPile()) {
        // Read before collecting, because the pile may be gone afterwards.
        glm::vec3 pp = pile->GetObject().Position();
        bool ok = _player.Collect(*pile);
        if (trace && !ok) {
            fprintf(stderr, " pile at %.2f %.2f %.2f\n", pp.x, pp.y, pp.z);
            engine::NavPath path;
            int st = (int)engine::NavMesh::CalculatePath(_player.Position(), pp, path);
            fprintf(stderr, "  path %d:", st);
            for (auto c : path.corners) fprintf(stderr, " (%.2f %.2f)", c.x, c.z);
            fprintf(stderr, "\n");
            for (BunkController* b : AllInScenes<BunkController>(_play.World())) {
                auto q = b->GetObject().Position();
                // Distance on the floor, height ignored: a bunk 3 and 2 away along the axes is
                // listed (3.6), one 3 and 3 away isn't (4.2).
                if (glm::length(glm::vec2(q.x - pp.x, q.z - pp.z)) < 4)
                    fprintf(stderr, "  bunk %s at %.2f %.2f bought %d\n", b->GetObject().Name().c_str(), q.x,
                            q.z, b->IsBought());
            }
            _play.Shot("stuck");
        }
        if (trace) fprintf(stderr, " collect %d\n", ok);
    } else if (BuyableTriggerZone* zone = _player.AffordableZone()) {
        if (trace) fprintf(stderr, " buy %s %d\n", zone->GetObject().Name().c_str(), zone->CurrentCost());
        // The zone must not be touched after this call, which may restart the game and replace the
        // world.
        Buy(*zone);
    } else if (PatientController* patient = _player.WaitingPatient()) {
        bool ok = _player.LiftPatient(*patient);
        if (trace) fprintf(stderr, " lift %d\n", ok);
    } else {
        // Frames have to pass even when there is nothing to do, or the caller's loop would spin
        // without its clock ever reaching the deadline.
        _play.Frames(30);
    }
}

void FirstRooms::Buy(BuyableTriggerZone& zone) {
    // Kind, key, price and balances are read before paying, since the zone may not survive the
    // payment or the restart.
    const std::string kind = testing_support::ZoneKind(zone);
    const std::string key = SaveKeyOf(zone);
    const int moneyBefore = PlayerMoney::Money();
    const int remainingBefore = zone.CurrentCost();
    const int64_t earnedBefore = _tally->earned;
    engine::Ref<BuyableTriggerZone> ref(zone);
    // Without a key the zone couldn't be found again after the restart, so such a payment is never
    // interrupted.
    const bool interrupt = !_quitMidPayment && remainingBefore >= kInterruptedPrice && !key.empty();
    // For a price of 10 this holds while the remaining cost is from 8 down to 2. It is false once
    // the zone is gone.
    const auto partPaid = [&] {
        return interrupt && ref && ref->CurrentCost() <= remainingBefore - kPaidBeforeQuit &&
               ref->CurrentCost() >= kPaidBeforeQuit;
    };
    bool bought = _player.StandInZone(zone, partPaid);
    // Standing in the zone may have ended for another reason, such as the purchase going through,
    // so the condition is tested afresh before quitting.
    if (interrupt && ref && !ref->IsBought() && partPaid()) {
        BuyableTriggerZone* again = QuitMidPayment(*ref, moneyBefore, remainingBefore, earnedBefore);
        // Null when the restart failed or the zone wasn't found; the purchase is then not counted.
        if (!again) return;
        // The payment is finished on the zone of the new world, this time with nothing to cut it
        // short. It counts once, under the kind read at the start.
        bought = _player.StandInZone(*again, [] { return false; });
    }
    if (bought) ++_bought[kind];
}

BuyableTriggerZone* FirstRooms::QuitMidPayment(BuyableTriggerZone& zone, int moneyBefore, int remainingBefore,
                                               int64_t earnedBefore) {
    // Everything to be compared is copied out as plain values here, because the zone belongs to
    // the world that the restart ends.
    const std::string key = SaveKeyOf(zone);
    const int moneyAtQuit = PlayerMoney::Money();
    const int remainingAtQuit = zone.CurrentCost();
    const int64_t earnedWhilePaying = _tally->earned - earnedBefore;
    const std::set<std::string> boughtAtQuit = BoughtKeys(_play);
    _play.Report("quit mid-payment",
                 fmt::format("{} ({}) {} of {} paid, wallet {}", key, testing_support::ZoneKind(zone),
                             remainingBefore - remainingAtQuit, remainingBefore, moneyAtQuit));
    _quitMidPayment = true;
    if (!_play.Restart()) return nullptr;
    // Starts the comparison afresh from the reloaded wallet, so that a difference across the
    // restart isn't taken for earnings.
    _tally->lastMoney = PlayerMoney::Money();
    _play.Check("after the restart, play again", _player.EnterPlay());
    _player.Forget();

    BuyableTriggerZone* again = ZoneByKey(_play, key);
    const int money = PlayerMoney::Money();
    // A missing zone gives -1, which can't equal the cost at the quit, so the check below fails
    // instead of reading through null.
    const int remaining = again ? again->CurrentCost() : -1;
    _play.Check("the part-paid zone is there again", again && !again->IsBought());
    _play.Check("the wallet is as it was at the quit", money == moneyAtQuit,
                fmt::format("{} after, {} before", money, moneyAtQuit));
    _play.Check("the zone asks what was left at the quit", remaining == remainingAtQuit,
                fmt::format("{} after, {} before", remaining, remainingAtQuit));
    // Compares with the start of the payment, not with the quit, so it also covers what was
    // deducted before quitting. With 25 in the wallet, a price of 10, 2 paid and 3 earned
    // meanwhile: 26 + 2 = 25 + 3.
    _play.Check("money and the paid part make what there was",
                money + (remainingBefore - remaining) == moneyBefore + earnedWhilePaying,
                fmt::format("{} + {} against {} + {}", money, remainingBefore - remaining, moneyBefore,
                            earnedWhilePaying));
    // Equality works both ways: a purchase that was lost and one that appeared from nowhere both
    // fail.
    _play.Check("nothing bought is sold again", BoughtKeys(_play) == boughtAtQuit,
                fmt::format("{} bought after, {} before", BoughtKeys(_play).size(), boughtAtQuit.size()));
    return again;
}

void FirstRooms::FromAnEmptyProfile() {
    _play.Check("lobby, then the HUD", _player.EnterPlay());
    _tally->lastMoney = PlayerMoney::Money();
    // Everything else waits locked until the tutorial's end.
    const int stages = playtest::FollowTheMarkers(_play, _player, "tutorial");
    _play.Report("tutorial stages", fmt::format("{}", stages));
    _play.Check("the tutorial ends", playtest::Tutorial() && playtest::Tutorial()->IsEnded());
    const double deadline = Now(_play) + kFirstRoomsMinutes * 60;
    while (!Done() && Now(_play) < deadline) Step();
    _play.Shot("first-rooms");

    _play.Report("cured", fmt::format("{}", _tally->cured));
    _play.Report("collected", fmt::format("{}", _tally->earned));
    _play.Report("money", fmt::format("{}", PlayerMoney::Money()));
    std::string bought;
    for (const auto& [kind, count] : _bought)
        bought += fmt::format("{}{} {}", bought.empty() ? "" : ", ", count, kind);
    _play.Report("bought", bought.empty() ? "nothing" : bought);
    _play.Report("minutes played", fmt::format("{:.1f}", Now(_play) / 60));
    // The loop above may have ended on the deadline, so each goal is checked by itself to show
    // which one was missed.
    _play.Check("the doctor cures patients", _tally->cured >= kCuresWanted, fmt::format("{}", _tally->cured));
    _play.Check("he collects their cash", _tally->earned > 0);
    for (const char* kind : {"bunk", "area", "room"})
        _play.Check(fmt::format("he buys a {}", kind), _bought.contains(kind));
    _play.Check("the game quit in the middle of a payment", _quitMidPayment);
}

void FirstRooms::FromAPreparedProfile() {
    // Room and purchases are read from the world the first part leaves behind, so this has to come
    // before the prepared launch replaces it.
    const std::string room = testing_support::FirstBoughtRoom(_play.World());
    const testing_support::Purchases purchases = testing_support::ReadPurchases(_play.World(), room);
    _play.Report("prepared room", room.empty() ? "none" : room);
    // Returning here also guarantees that hires has a first entry, which the staff check below
    // reads.
    if (!_play.Check("a room with staff to prepare", !room.empty() && !purchases.hires.empty())) return;
    // Keys enough for the teleports of the room, which are priced in keys.
    int keys = 0;
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(_play.World(), true))
        if (zone->Currency() == MoneyType::Key && testing_support::ZoneKind(*zone) == "teleport")
            keys += zone->CurrentCost();
    if (!_play.LaunchPrepared([&](const std::string& profile) {
            testing_support::WritePurchases(profile, purchases, 0);
            testing_support::WriteTutorialFinished(profile);
            if (keys > 0) {
                engine::PrefsStore prefs;
                prefs.Open(profile);
                prefs.SetInt(PlayerKeys::kSaveKey, keys);
                prefs.Flush();
            }
        }))
        return;
    _play.Check("lobby, then the HUD, on the prepared profile", _player.EnterPlay());
    _player.Forget();
    _play.Frames(60);

    int unbought = 0;
    // A key whose zone doesn't exist in the new world counts as unbought too.
    for (const std::string& key : purchases.zoneKeys)
        if (BuyableTriggerZone* zone = ZoneByKey(_play, key); !zone || !zone->IsBought()) ++unbought;
    _play.Check("the prepared purchases are bought", unbought == 0, fmt::format("{} not", unbought));
    int working = 0;
    for (AssistantController* assistant : AllInScenes<AssistantController>(_play.World()))
        working += assistant->GetAssistantState() != AssistantState::Disable ? 1 : 0;
    _play.Report("staff working", fmt::format("{}", working));

    // The callback shares ownership, so the watch stays valid for as long as the callback is kept,
    // even after this method returns.
    auto stuck = std::make_shared<playtest::PeopleWatch>();
    _play.Watch([this, stuck] { stuck->Scan(_play); });
    // The tally already holds the first part's cures and cash, so only the growth from here is the
    // staff's.
    const int curedBefore = _tally->cured;
    const int64_t earnedBefore = _tally->earned;
    _play.Frames(static_cast<int>(kStaffMinutes * 60 / kFrame));
    _play.Shot("staff-at-work");
    const int staffCured = _tally->cured - curedBefore;
    _play.Report("staff cured", fmt::format("{}", staffCured));
    _play.Report("staff earned", fmt::format("{}", _tally->earned - earnedBefore));
    const std::vector<std::string>& stalls = stuck->Stuck();
    const std::string who = playtest::Findings(stalls);
    _play.Report("stuck", who);
    _play.Check("the hired staff work", working >= static_cast<int>(purchases.hires.front().second),
                fmt::format("{} working", working));
    _play.Check("the staff cure on their own", staffCured >= static_cast<int>(kStaffMinutes),
                fmt::format("{} in {} minutes", staffCured, kStaffMinutes));
    _play.Check("nobody is stuck", stalls.empty(), who);
    Teleports();
}

// Needs the prepared profile's keys to buy the zone. A level without any teleport is reported and
// doesn't fail the scenario.
void FirstRooms::Teleports() {
    const std::vector<LevelSwitcher*> switchers = AllInScenes<LevelSwitcher>(_play.World(), true);
    if (switchers.empty()) {
        const std::vector<LevelManager*> levels = AllInScenes<LevelManager>(_play.World(), true);
        const int count = levels.empty() ? 0 : levels.front()->TotalLevels();
        _play.Report("teleport",
                     fmt::format("missing: {} levels in the list, and no teleport in this one yet", count));
        return;
    }
    // The zone that shows the teleport is bought with the keys of the prepared profile.
    for (BuyableTriggerZone* zone : AllInScenes<BuyableTriggerZone>(_play.World()))
        if (zone->Currency() == MoneyType::Key && !zone->IsBought() &&
            testing_support::ZoneKind(*zone) == "teleport")
            _player.StandInZone(*zone, [] { return false; });
    // Through the gate to a level, until the level has loaded and shows its gate back.
    const auto goThrough = [&](int toLevel, int backLevel) {
        LevelSwitcher* gate = nullptr;
        for (LevelSwitcher* s : AllInScenes<LevelSwitcher>(_play.World()))
            if (s->levelIndex == toLevel) gate = s;
        if (!gate) return false;
        // Copied, because the gate may be destroyed during the walk while the target is still
        // being asked for.
        const glm::vec3 at = gate->GetObject().Position();
        engine::Ref<LevelSwitcher> ref(gate);
        if (!_player.WalkUntil([at] { return at; }, [&] { return !ref || ref->HasFired(); }, 60, .1f))
            return false;
        return _play.WaitFor(
            [&] {
                // While ref still resolves, the old level's gate exists and the new level hasn't
                // fully taken over. Arrival then takes both a gate leading back and a doctor in
                // the world.
                if (LevelSwitcher::IsSwitching() || ref) return false;
                for (LevelSwitcher* s : AllInScenes<LevelSwitcher>(_play.World(), true))
                    if (s->levelIndex == backLevel) return _player.Doctor() != nullptr;
                return false;
            },
            20);
    };
    // Looks for the gate to level 1, then waits for one leading to level 0. The way back swaps the
    // two numbers.
    const bool there = goThrough(1, 0);
    _play.Check("the doctor teleports to the next level", there);
    _play.Shot("next-level");
    if (!there) return;
    _player.Forget();
    _play.Check("and back", goThrough(0, 1));
    _play.Report("teleport", "there and back");
}

// The order matters: the second part takes its room and purchases from the world in which the
// first part ended.
void Play(Playtest& play) {
    FirstRooms scenario(play);
    scenario.FromAnEmptyProfile();
    scenario.FromAPreparedProfile();
}

playtest::Register firstRooms("first-rooms", Play);

}  // namespace
