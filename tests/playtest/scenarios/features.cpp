// The progression features, played by taps: every window opened and pictured, each offer paid by cash, by
// ticket and by advert where it has them (the advert also closed early and not ready), each minigame won
// and abandoned, and the clock moved on by days for the daily rewards, the quests' reset and the offline
// income. Every amount that should reach the wallet is worked out from the game's loaded tables and
// compared with what the wallet, the tickets and the keys show.
//
// The profile: the first two rooms bought (not staffed), the tutorial done, some cash, and as many tickets
// as the ticket payments take; those that the quests pay go on the station's cash offer, so that the
// adverts are met once they are spent.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/tables/minigame_tables.h"
#include "engine/canvas/button.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/patients/drop_item_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/probe.h"
#include "playtest/spots.h"
#include "progression/boosters/in_game_bonus.h"
#include "progression/boosters/in_game_bonuses.h"
#include "progression/calendar/player_static_data.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/minigames/fortune_wheel.h"
#include "progression/minigames/fortune_wheel_minigame.h"
#include "progression/minigames/treatment_minigames.h"
#include "progression/money_case/vip_case_controller.h"
#include "progression/quests/quest.h"
#include "progression/quests/quests_manager.h"
#include "progression/shops/player_shop_item.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/shops/player_upgrades_shop_trigger.h"
#include "progression/staff/assistant_menu_trigger.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "progression/widgets/physics_button.h"
#include "services/review/in_app_review.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"
#include "ui/overlays/daily_quests_overlay.h"
#include "ui/overlays/money_case_overlay.h"
#include "ui/screens/tkgui.h"

namespace {

using playtest::CloseStall;
using playtest::DoctorMayAct;
using playtest::InRoom;
using playtest::LeaveMinigame;
using playtest::OpenStaff;
using playtest::OpenStall;
using playtest::Player;
using playtest::Playtest;
using playtest::Probe;
using playtest::RingUnder;
using playtest::Room;
using playtest::Settle;
using playtest::Shown;
using playtest::Stall;
using playtest::StandOn;
using playtest::StartMinigame;
using playtest::StepAway;
using playtest::TapOn;
using playtest::WaitHidden;
using playtest::WaitShown;
using testing_support::AllInScenes;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr int kStartingCash = 20000;
/// The ticket payments below: an upgrade, a skin, a hire, a staff speed level, the staff's cash offer, the
/// station's cash offer, the roller skates, a spin and the money case.
constexpr int kTickets = 9;
constexpr const char* kFirstRoom = "Trauma";
constexpr const char* kSecondRoom = "Infection";
constexpr const char* kThirdRoom = "Surgery";

int Cash() {
    return PlayerMoney::Money();
}
int Tickets() {
    return GameParametersHub::BonusTickets();
}

const GameLevelConfig& Tuning() {
    return *GameConfigs::i()->GetGameConfig();
}
const CostsConfig& Costs() {
    return *GameConfigs::i()->GetCostsConfig();
}

int RowOf(const std::vector<StringInt>& rows, const std::string& key) {
    for (const StringInt& row : rows)
        if (row.key == key) return row.value;
    return -1;
}

/// The money of the piles picked up so far, counted after every frame: an offer's check leaves out a pile
/// that a magnet pulled in meanwhile. Each pile is known by where it was first seen, the spot it was thrown
/// from, since a pile that rolls away is still its thrower's.
class Pickups {
public:
    struct Pickup {
        int money;
        glm::vec3 thrownAt;
    };
    void Scan(engine::World& world) {
        std::vector<Lying> lying;
        for (const Lying& known : _lying)
            if (!known.pile || known.pile->IsCollected() || !known.pile->GetObject().ActiveInHierarchy()) {
                _total += known.money;
                _log.push_back({known.money, known.thrownAt});
            } else {
                lying.push_back(known);
            }
        for (CashController* pile : AllInScenes<CashController>(world))
            if (!pile->IsCollected() && !Find(lying, *pile))
                lying.push_back({pile, pile->moneyCount, pile->GetObject().Position()});
        _lying = std::move(lying);
    }
    int Total() const { return _total; }
    /// Every pile picked up, in order, with where it was thrown.
    const std::vector<Pickup>& Log() const { return _log; }
    /// Where a pile lying now was thrown; null for one not seen yet.
    const glm::vec3* ThrownAt(const CashController& pile) const {
        const Lying* known = Find(_lying, pile);
        return known ? &known->thrownAt : nullptr;
    }

private:
    struct Lying {
        engine::Ref<CashController> pile;
        int money;
        glm::vec3 thrownAt;
    };
    static const Lying* Find(const std::vector<Lying>& lying, const CashController& pile) {
        for (const Lying& known : lying)
            if (known.pile.Get() == &pile) return &known;
        return nullptr;
    }
    std::vector<Lying> _lying;
    std::vector<Pickup> _log;
    int _total = 0;
};
Pickups& PickedUp() {
    static Pickups pickups;
    return pickups;
}

/// The wallet at a moment, and the piles picked up until then.
struct Purse {
    int cash = Cash();
    int piles = PickedUp().Total();
};

/// Checks that the wallet moved by exactly `expected` since `before`, leaving out piles picked up.
void CheckPaid(Playtest& play, const std::string& what, const Purse& before, int expected) {
    const int moved = Cash() - before.cash - (PickedUp().Total() - before.piles);
    play.Check(what, moved == expected,
               fmt::format("the wallet moved by {}, the tables say {}", moved, expected));
}

void CheckTickets(Playtest& play, const std::string& what, int before, int expected) {
    play.Check(what, Tickets() - before == expected,
               fmt::format("tickets moved by {}, expected {}", Tickets() - before, expected));
}

/// Where a thrower's piles come from: its generator's spawn point.
glm::vec3 ThrownFrom(engine::Object& thrower) {
    CashGenerator* generator = thrower.GetComponent<CashGenerator>();
    engine::Object* point = generator ? generator->spawnPoint.Get() : nullptr;
    return point ? point->Position() : thrower.Position();
}

/// What a reward brings: the piles thrown from where it is paid (the doctor picks them up there and walks to
/// those that roll away), and what the wallet gains beside the other piles picked up meanwhile (a station
/// also pays straight into the wallet). Piles thrown elsewhere (a cured patient's fee on a bunk nearby) are
/// not the reward's, wherever they roll.
class PileWatch {
public:
    PileWatch(Playtest& play, glm::vec3 source)
        : _play(play), _source(source), _from(PickedUp().Log().size()) {
        for (CashController* pile : AllInScenes<CashController>(play.World())) _before.emplace_back(pile);
    }
    /// Picks up the reward's piles once they have stopped coming; answers what the wallet gained from the
    /// reward, and in `thrown` the money of its piles.
    int Collect(Player& player, int* thrown = nullptr) {
        std::vector<engine::Ref<CashController>> tried;
        for (int quiet = 0, walks = 0; quiet < 3 && walks < 40;) {
            _play.Frames(60);
            CashController* fresh = nullptr;
            for (CashController* pile : AllInScenes<CashController>(_play.World()))
                if (!pile->IsCollected() && !Holds(_before, *pile) && !Holds(tried, *pile) && Ours(*pile))
                    fresh = pile;
            if (!fresh) {
                ++quiet;
                continue;
            }
            quiet = 0;
            ++walks;
            if (!player.Collect(*fresh)) tried.emplace_back(fresh);
        }
        _play.Frames(90);
        int inPiles = 0, others = 0;
        const auto& log = PickedUp().Log();
        for (size_t i = _from; i < log.size(); ++i)
            (Ours(log[i].thrownAt) ? inPiles : others) += log[i].money;
        if (thrown) *thrown = inPiles;
        return Cash() - _purse.cash - others;
    }

private:
    static bool Holds(const std::vector<engine::Ref<CashController>>& piles, const CashController& pile) {
        for (const auto& p : piles)
            if (p.Get() == &pile) return true;
        return false;
    }
    bool Ours(glm::vec3 thrownAt) const {
        const glm::vec3 d = thrownAt - _source;
        return glm::length(glm::vec2(d.x, d.z)) <= kReach;
    }
    bool Ours(const CashController& pile) const {
        const glm::vec3* at = PickedUp().ThrownAt(pile);
        return at && Ours(*at);
    }
    /// Piles leave the spawn point in a small ring and are first seen at the end of the frame of their throw.
    static constexpr float kReach = 1;
    Playtest& _play;
    glm::vec3 _source;
    size_t _from;
    Purse _purse;
    std::vector<engine::Ref<CashController>> _before;
};

// --- Adverts ---------------------------------------------------------------------------------------------

/// Taps an offer whose advert should not be ready: the loads after the card now showing fail.
bool TapWhileNoAdvert(Playtest& play, const std::function<bool()>& tap) {
    if (playtest::AdvertReady(play, 0)) return false;
    const bool tapped = tap();
    return tapped && WaitShown(play, "NotifyOverlay", 1);
}

// --- The profile -----------------------------------------------------------------------------------------

void Prepare(Playtest& play) {
    Player player(play);
    player.EnterPlay();
    testing_support::Purchases rooms = testing_support::ReadPurchases(play.World(), kFirstRoom);
    const testing_support::Purchases second = testing_support::ReadPurchases(play.World(), kSecondRoom);
    rooms.zoneKeys.insert(rooms.zoneKeys.end(), second.zoneKeys.begin(), second.zoneKeys.end());
    rooms.hires.clear();
    play.Check("the level has the rooms to prepare", !rooms.zoneKeys.empty());
    play.LaunchPrepared([&](const std::string& profile) {
        testing_support::WritePurchases(profile, rooms, kStartingCash);
        testing_support::WriteTutorialFinished(profile);
        engine::PrefsStore prefs;
        prefs.Open(profile);
        prefs.SetInt("BonusTickets", kTickets);
        prefs.Flush();
    });
}

// --- The windows -----------------------------------------------------------------------------------------

void Quests(Playtest& play, const std::string& when) {
    Probe probe(play);
    if (!play.Check(when + ": the quests button opens the quests",
                    TapOn(play, "InGameScreen", "QuestsButton") && WaitShown(play, "DailyQuestsOverlay", 1)))
        return;
    Settle(play, .5);
    play.Shot("quests-" + when);
    QuestsManager* quests = QuestsManager::i();
    play.Check(when + ": four quests", quests && quests->Quests().size() == 4);
    TapOn(play, "DailyQuestsOverlay", "DailyQuestsCloseButton");
    play.Check(when + ": the quests close", WaitHidden(play, "DailyQuestsOverlay", 1));
}

/// Claims every finished quest, one by tapping its row and the rest with claim-all; the wallet, tickets and
/// keys take the rewards the table gives.
void ClaimQuests(Playtest& play) {
    QuestsManager* quests = QuestsManager::i();
    if (!quests) return;
    int cash = 0, tickets = 0, keys = 0, ready = 0;
    for (const auto& quest : quests->Quests()) {
        if (quest->IsClaimed || quest->CurrentValue() < quest->TargetValue()) continue;
        ++ready;
        const QuestReward reward = quest->Reward();
        (reward.type == RewardType::Cash      ? cash
         : reward.type == RewardType::Tickets ? tickets
                                              : keys) += reward.value;
    }
    play.Report("quests_ready", std::to_string(ready));
    if (!play.Check("some quests are done", ready >= 2)) return;
    const Purse cashBefore;
    const int ticketsBefore = Tickets(), keysBefore = PlayerKeys::Keys();
    TapOn(play, "InGameScreen", "QuestsButton");
    WaitShown(play, "DailyQuestsOverlay", 1);
    Settle(play, .5);
    play.Shot("quests-done");
    auto& overlay = Torvik::UI::TKGUI::i()->Get<DailyQuestsOverlay>();
    bool tappedOne = false;
    for (const auto& block : overlay.Blocks())
        if (block && block->_claimButton && block->_claimButton->GetObject().ActiveInHierarchy() &&
            block->_claimButton->interactable) {
            tappedOne = playtest::TapElement(play, block->_claimButton->GetObject());
            break;
        }
    play.Check("a finished quest's claim button is tapped", tappedOne);
    Settle(play, 3);
    TapOn(play, "DailyQuestsOverlay", "QuestsClaimAllButton");
    Settle(play, 3);
    play.Shot("quests-claimed");
    CheckPaid(play, "the quests pay their cash", cashBefore, cash);
    CheckTickets(play, "the quests pay their tickets", ticketsBefore, tickets);
    play.Check("the quests pay their keys", PlayerKeys::Keys() - keysBefore == keys);
    TapOn(play, "DailyQuestsOverlay", "DailyQuestsCloseButton");
    WaitHidden(play, "DailyQuestsOverlay", 1);
}

/// Buys upgrade `id` by cash or by its offer; the item goes up a level and the price leaves the wallet.
void BuyUpgrade(Playtest& play, int id, const std::string& how) {
    PlayerShopItem* item = PlayerShopsManager::i()->GetItem(id, ShopType::Upgrade);
    if (!item) return;
    const Purse cash;
    const int level = item->currentLevel, price = item->CurrentCost(), tickets = Tickets();
    const std::string path = fmt::format("Upgrade {}/{}", id, how == "cash" ? "BuyButton" : "AdButton");
    if (how == "advert") playtest::AdvertReady(play, 20);
    const bool tapped = TapOn(play, "PlayerShopOverlay", path);
    if (how == "advert") playtest::WatchAdvert(play);
    Settle(play, .5);
    const std::string what = fmt::format("upgrade {} by {}", id, how);
    play.Check(what + ": tapped", tapped);
    play.Check(what + ": one level up", item->currentLevel == level + 1,
               fmt::format("level {} to {}", level, item->currentLevel));
    CheckPaid(play, what + ": costs its price", cash, how == "cash" ? -price : 0);
    CheckTickets(play, what + ": tickets", tickets, how == "ticket" ? -1 : 0);
}

void UpgradeShop(Playtest& play, Player& player, bool withTickets) {
    if (!OpenStall(play, player, true)) return;
    play.Shot(withTickets ? "upgrades" : "upgrades-bought");
    if (withTickets) {
        BuyUpgrade(play, 0, "cash");
        BuyUpgrade(play, 1, "ticket");
    } else {
        BuyUpgrade(play, 2, "advert");
        // Closed early, the advert buys nothing; with the next loads failing, the offer says so.
        PlayerShopItem* item = PlayerShopsManager::i()->GetItem(3, ShopType::Upgrade);
        const int level = item ? item->currentLevel : -1;
        playtest::AdvertReady(play);
        playtest::FailRewardedLoads(1);
        TapOn(play, "PlayerShopOverlay", "Upgrade 3/AdButton");
        playtest::SkipAdvert(play);
        play.Check("upgrade by a skipped advert buys nothing", item && item->currentLevel == level);
        play.Check("upgrade with no advert ready: the toast", TapWhileNoAdvert(play, [&] {
                       return TapOn(play, "PlayerShopOverlay", "Upgrade 3/AdButton");
                   }));
        play.Check("upgrade with no advert ready buys nothing", item && item->currentLevel == level);
        playtest::AdvertReady(play);
        BuyUpgrade(play, 3, "advert");
    }
    play.Shot("upgrades-after");
    CloseStall(play, player, true);
}

int OwnedSkins() {
    int owned = 0;
    for (int id = 0; id < 16; ++id)
        if (PlayerShopItem* skin = PlayerShopsManager::i()->GetItem(id, ShopType::Skin))
            owned += skin->currentLevel > 0;
    return owned;
}

void SkinShop(Playtest& play, Player& player, const std::string& how) {
    if (!OpenStall(play, player, false)) return;
    play.Shot("skins-" + how);
    const int owned = OwnedSkins(), tickets = Tickets();
    if (how == "advert") {
        playtest::FailRewardedLoads(1);
        TapOn(play, "SkinShopOverlay", "UnlockButton");
        playtest::SkipAdvert(play);
        play.Check("skin by a skipped advert unlocks nothing", OwnedSkins() == owned);
        play.Check("skin with no advert ready: the toast",
                   TapWhileNoAdvert(play, [&] { return TapOn(play, "SkinShopOverlay", "UnlockButton"); }));
        playtest::AdvertReady(play);
        TapOn(play, "SkinShopOverlay", "UnlockButton");
        playtest::WatchAdvert(play);
    } else {
        TapOn(play, "SkinShopOverlay", "UnlockButton");
    }
    Settle(play, 1.5);
    play.Check("skin by " + how + ": one more skin owned", OwnedSkins() == owned + 1);
    CheckTickets(play, "skin by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    const int worn = PlayerShopsManager::i()->LastSelectedSkinShopItem();
    play.Check("skin by " + how + ": the new skin is worn", worn != 0 || owned > 1);
    // Back to the first skin, by a tap on its tile.
    TapOn(play, "SkinShopOverlay", "Skin 0/Unlocked");
    Settle(play, .5);
    play.Check("a tap on an owned skin wears it", PlayerShopsManager::i()->LastSelectedSkinShopItem() == 0);
    play.Shot("skins-after-" + how);
    CloseStall(play, player, false);
}

// --- The staff screen ------------------------------------------------------------------------------------

void Staff(Playtest& play, Player& player, const std::string& roomName, bool withTickets) {
    if (!OpenStaff(play, player, roomName)) return;
    AssistantsManager* staff = InRoom<AssistantsManager>(play, roomName);
    if (!staff) return;
    play.Shot("staff-hire");
    auto& screen = Torvik::UI::TKGUI::i()->Get<AssistantsShopOverlay>();
    auto hire = [&](const std::string& how) {
        const int hired = screen.AvailableToBuy();
        const int price = EconomicManager::GetActualCostForUIPurchases(
            EconomicScriptWithoutCallback::AssistantsCosts, roomName, hired);
        const Purse cash;
        const int tickets = Tickets();
        const std::string path =
            fmt::format("Assistant {}/{}", hired, how == "cash" ? "BuyButton" : "AdButton");
        const bool tapped = TapOn(play, "AssistantsShopOverlay", path);
        if (how == "advert") playtest::WatchAdvert(play);
        Settle(play, .5);
        const int next = screen.AvailableToBuy();
        play.Check("hire by " + how,
                   tapped && (next == hired + 1 || next == AssistantsShopOverlay::kNoneToHire),
                   fmt::format("assistant {} was for hire, now {}", hired, next));
        CheckPaid(play, "hire by " + how + ": costs its price", cash, how == "cash" ? -price : 0);
        CheckTickets(play, "hire by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    };
    if (withTickets) {
        hire("cash");
        hire("ticket");
    } else {
        hire("advert");
    }
    play.Check("staff: the upgrade tab opens", TapOn(play, "AssistantsShopOverlay", "Tab 1"));
    Settle(play, .3);
    play.Shot("staff-upgrade");
    auto speed = [&](const std::string& how) {
        const int level = staff->CurrentSpeedLevel(), price = staff->CurrentSpeedUpgradeCost();
        const Purse cash;
        const int tickets = Tickets();
        TapOn(play, "AssistantsShopOverlay", how == "cash" ? "Speed/BuyButton" : "Speed/AdButton");
        if (how == "advert") playtest::WatchAdvert(play);
        Settle(play, .5);
        play.Check("staff speed by " + how, staff->CurrentSpeedLevel() == level + 1);
        CheckPaid(play, "staff speed by " + how + ": costs its price", cash, how == "cash" ? -price : 0);
        CheckTickets(play, "staff speed by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    };
    auto collectOffer = [&](const std::string& how) {
        const Purse cash;
        const int tickets = Tickets(), reward = staff->CanTakeMoneyUpgradeReward();
        TapOn(play, "AssistantsShopOverlay", "Collect/AdButton");
        if (how == "advert") playtest::WatchAdvert(play);
        Settle(play, .5);
        CheckPaid(play, "staff cash offer by " + how + " pays its reward", cash, reward);
        CheckTickets(play, "staff cash offer by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
        play.Check("staff cash offer unlocks nothing", !staff->AssistantsCanTakeMoney());
    };
    if (withTickets) {
        speed("cash");
        speed("ticket");
        collectOffer("ticket");
    } else {
        speed("advert");
        collectOffer("advert");
        const Purse cash;
        const int price = staff->CanTakeMoneyUpgradeCost();
        TapOn(play, "AssistantsShopOverlay", "Collect/BuyButton");
        Settle(play, .5);
        play.Check("staff may collect cash, bought by cash", staff->AssistantsCanTakeMoney());
        CheckPaid(play, "staff cash collection costs its price", cash, -price);
        play.Shot("staff-upgrade-after");
    }
    // Stepping off the desk closes the screen.
    StepAway(player, InRoom<AssistantMenuTrigger>(play, roomName)->GetObject().Position(), 3);
    play.Check("staff: stepping off the desk closes it", WaitHidden(play, "AssistantsShopOverlay", 2));
}

// --- The idle station ------------------------------------------------------------------------------------

/// The station's cash offer, paid by a ticket or by an advert: its reward, and no level.
void StationCashOffer(Playtest& play, IdleMoneyitemController& station, const std::string& how) {
    const Purse cash;
    const int tickets = Tickets(), level = station.CurrentUpgradeLevel();
    TapOn(play, "IdleStationOverlay", "AdButton");
    if (how == "advert") playtest::WatchAdvert(play);
    Settle(play, .5);
    CheckPaid(play, "station cash offer by " + how + " pays its reward", cash, station.MoneyUpgradeReward());
    CheckTickets(play, "station cash offer by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    play.Check("station cash offer raises no level", station.CurrentUpgradeLevel() == level);
}

void CloseStation(Playtest& play) {
    TapOn(play, "IdleStationOverlay", "IdleStationClose");
    play.Check("station: its window closes", WaitHidden(play, "IdleStationOverlay", 1));
}

void IdleStation(Playtest& play, Player& player, const std::string& roomName, bool withTickets) {
    IdleMoneyitemController* station = InRoom<IdleMoneyitemController>(play, roomName);
    if (!play.Check("station: " + roomName + " has an idle station", station != nullptr)) return;
    const engine::Ref<IdleMoneyitemController> ref(station);
    play.WaitFor([&] { return ref && ref->CurrCount() >= 3; }, 60);
    // Emptied by standing in its ring: some units as piles, the rest straight into the wallet.
    TakeableItemTriggerZone* ring = station->_takeZone.Get();
    if (ring) {
        PileWatch watch(play, ThrownFrom(station->GetObject()));
        int units = 0;
        StandOn(play, player, ring->GetObject().Position(), [&] {
            if (ref && ref->CurrCount() > 0) units = ref->CurrCount();
            return ref && ref->CurrCount() == 0 && units > 0;
        });
        StepAway(player, ring->GetObject().Position(), 2);
        const int paid = watch.Collect(player);
        play.Report("station_units", std::to_string(units));
        play.Check("station: its units reach the wallet, in piles and straight", units > 0 && paid == units,
                   fmt::format("{} units, {} paid", units, paid));
    }
    if (!play.Check("station: a tap on its button opens the window",
                    playtest::OpenStationWindow(play, player, *station)))
        return;
    Settle(play, .4);
    play.Shot(withTickets ? "station" : "station-advert");
    if (withTickets) {
        const Purse cash;
        const int level = ref->CurrentUpgradeLevel(), price = ref->CurrentUpgradeCost();
        TapOn(play, "IdleStationOverlay", "BuyButton");
        Settle(play, .3);
        play.Check("station level by cash", ref->CurrentUpgradeLevel() == level + 1);
        CheckPaid(play, "station level costs its price", cash, -price);
    }
    StationCashOffer(play, *ref, withTickets ? "ticket" : "advert");
    CloseStation(play);
}

/// The tickets that the quests paid go on the station's cash offer, so that the offers meet adverts
/// from now on.
void SpendTickets(Playtest& play, Player& player, const std::string& roomName) {
    if (Tickets() <= 0) return;
    IdleMoneyitemController* station = InRoom<IdleMoneyitemController>(play, roomName);
    if (!station || !play.Check("station: a tap on its button opens the window",
                                playtest::OpenStationWindow(play, player, *station)))
        return;
    const engine::Ref<IdleMoneyitemController> ref(station);
    for (int left = Tickets(); left > 0 && ref; --left) StationCashOffer(play, *ref, "ticket");
    CloseStation(play);
}

// --- Boosters --------------------------------------------------------------------------------------------

InGameBonus* Booster(const std::string& name) {
    LevelLinkHub* hub = LevelLinkHub::i();
    InGameBonuses* boosters = hub ? hub->GetModule<InGameBonuses>() : nullptr;
    return boosters ? boosters->GetBonus(name) : nullptr;
}

void UseBooster(Playtest& play, const std::string& name, const std::string& how) {
    InGameBonus* booster = Booster(name);
    if (!play.Check(name + ": the level has the booster", booster != nullptr)) return;
    const std::string button = name + "Button";
    const bool out = play.WaitFor(
        [&] { return playtest::ShownUnder(*playtest::ScreenObject("InGameBonusesOverlay"), button); },
        booster->delay + 30);
    if (!play.Check(name + ": its button slides in", out)) return;
    Settle(play, 2.2);  // it slides in
    play.Shot("booster-" + name);
    const int tickets = Tickets();
    play.Check(name + ": its button is tapped", TapOn(play, "InGameBonusesOverlay", button));
    if (how == "advert") playtest::WatchAdvert(play);
    Settle(play, .3);
    play.Check(name + " by " + how + ": the booster runs", booster->isActivated);
    CheckTickets(play, name + " by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    if (name == InGameBonuses::kRollerSkates) {
        PlayerUpgradesShopTrigger* stall = Stall(play, true);
        TakeableItemTriggerZone* ring = stall ? RingUnder(stall->GetObject()) : nullptr;
        play.Check("the upgrade stall is shut while the skates run",
                   ring && !ring->GetObject().ActiveInHierarchy());
    }
    const bool ended = play.WaitFor([&] { return !booster->isActivated; }, booster->duration + 5);
    play.Check(name + ": it ends after its time", ended);
}

// --- Minigames -------------------------------------------------------------------------------------------

int WheelPrizeCash(const Prize& prize) {
    if (!prize || prize->name.rfind("Cash", 0) != 0) return 0;
    for (const content::WheelPrize& row : content::Minigames().prizes)
        if (row.kind == content::WheelPrizeKind::Cash && prize->name == fmt::format("Cash{}", row.amount))
            return row.amount / content::WheelPileMoney(row.amount) * content::WheelPileMoney(row.amount);
    return -1;
}

void Wheel(Playtest& play, Player& player, const std::string& how) {
    FortuneWheelMinigame* wheel = nullptr;
    for (FortuneWheelMinigame* w : AllInScenes<FortuneWheelMinigame>(play.World())) wheel = w;
    if (!play.Check("wheel: the hall has one", wheel != nullptr)) return;
    const engine::Ref<FortuneWheelMinigame> ref(wheel);
    if (!play.Check("wheel " + how + ": its ring starts it", StartMinigame(play, player, *wheel))) return;
    if (!play.Check("wheel " + how + ": the spin window", WaitShown(play, "WheelOfFortuneOverlay", 5)))
        return;
    Settle(play, .5);
    play.Shot("wheel-" + how);
    if (how == "abandoned") {
        TapOn(play, "WheelOfFortuneOverlay", "WheelCloseButton");
        play.Check("wheel abandoned: the camera comes back", play.WaitFor(DoctorMayAct, 5));
        play.Check("wheel abandoned: no prize", !ref->LastBonus());
        LeaveMinigame(play, player, *ref);
        return;
    }
    const int tickets = Tickets();
    if (how == "advert") {
        playtest::FailRewardedLoads(1);
        TapOn(play, "WheelOfFortuneOverlay", "SpinButton");
        playtest::SkipAdvert(play);
        Settle(play, .3);
        play.Check("wheel: a skipped advert spins nothing",
                   Shown(play, "WheelOfFortuneOverlay") && !ref->_wheelController->IsSpinning());
        play.Check("wheel with no advert ready: the toast", TapWhileNoAdvert(play, [&] {
                       return TapOn(play, "WheelOfFortuneOverlay", "SpinButton");
                   }));
        playtest::AdvertReady(play);
        TapOn(play, "WheelOfFortuneOverlay", "SpinButton");
        playtest::WatchAdvert(play);
    } else {
        TapOn(play, "WheelOfFortuneOverlay", "SpinButton");
    }
    CheckTickets(play, "wheel by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    play.Frames(120);
    play.Shot("wheel-spinning");
    const bool won =
        play.WaitFor([&] { return ref && ref->LastBonus() && Shown(play, "WheelOfFortuneOverlay"); },
                     content::Minigames().maxSpinTime + 3);
    if (!play.Check("wheel by " + how + ": the spin stops on a prize", won)) return;
    Settle(play, .5);
    play.Shot("wheel-prize");
    const Prize prize = ref->LastBonus();
    play.Report("wheel_prize_" + how, prize->name);
    PileWatch watch(play, ThrownFrom(ref->GetObject()));
    TapOn(play, "WheelOfFortuneOverlay", "ClaimButton");
    play.WaitFor(DoctorMayAct, 5);
    Settle(play, 1);
    const int expected = WheelPrizeCash(prize);
    if (expected > 0) {
        const int paid = watch.Collect(player);
        play.Check("wheel: the cash prize reaches the wallet in piles", paid == expected,
                   fmt::format("{} paid, {} won", paid, expected));
    } else if (InGameBonus* booster = Booster(prize->name)) {
        play.Check("wheel: the booster prize runs", booster->isActivated);
    }
    LeaveMinigame(play, player, *ref);
}

/// The miniGamesReward row of the room, as cash piles of one each.
int MinigameReward(const std::string& roomName) {
    return RowOf(Costs().miniGamesReward, roomName);
}

/// Buys the room's areas, one pad after the other, as a player does who wants what stands in the last one.
void BuyAreas(Playtest& play, Player& player, const std::string& roomName) {
    RoomLinkHub* room = Room(play, roomName);
    if (!play.Check(roomName + ": the room has its areas", room && !room->sectorsZonesActivators.empty()))
        return;
    bool bought = true;
    for (const engine::Ref<BuyableTriggerZone>& pad : room->sectorsZonesActivators) {
        play.WaitFor([&] { return pad && pad->GetObject().ActiveInHierarchy(); }, 3);
        bought = bought && pad && player.StandInZone(*pad, [] { return false; });
    }
    play.Check(roomName + ": its areas are bought", bought);
}

void Seams(Playtest& play, Player& player) {
    SeamsMinigame* seams = nullptr;
    for (SeamsMinigame* s : AllInScenes<SeamsMinigame>(play.World())) seams = s;
    if (!play.Check("seams: a spot in " + std::string(kThirdRoom), seams != nullptr)) return;
    const engine::Ref<SeamsMinigame> ref(seams);
    const auto wound = [&] { return ref->physicsButton->GetObject().Position(); };
    // Once abandoned halfway through the thread, once played to the end.
    for (const bool abandon : {true, false}) {
        const std::string run = abandon ? "seams abandoned" : "seams won";
        if (!play.Check(run + ": its ring starts it", StartMinigame(play, player, *ref))) return;
        play.Check(run + ": the minigame window", WaitShown(play, "MinigamesOverlay", 5));
        play.WaitFor([&] { return ref->physicsButton->GetObject().ActiveInHierarchy(); }, 5);
        Settle(play, ref->showSeamFadeDuration + .3);
        play.Shot(abandon ? "seams" : "seams-again");
        PileWatch watch(play, ThrownFrom(ref->GetObject()));
        play.Press(playtest::OnScreen(wound()));
        Settle(play, abandon ? ref->threadsAppearanceDuration * .5 : ref->threadsAppearanceDuration + .3);
        play.Release();
        Settle(play, .3);
        if (abandon) {
            play.Shot("seams-thread");
            TapOn(play, "MinigamesOverlay", "MinigameCloseButton");
            play.Check(run + ": the camera comes back", play.WaitFor(DoctorMayAct, 5));
            Settle(play, 1);
            const int paid = watch.Collect(player);
            play.Check(run + ": pays nothing", paid == 0, fmt::format("{} paid", paid));
            LeaveMinigame(play, player, *ref);
            continue;
        }
        play.Tap(playtest::OnScreen(wound()));
        Settle(play, .5);
        play.Shot("seams-pulled");
        play.Check(run + ": the camera comes back",
                   play.WaitFor(DoctorMayAct, ref->seamAnimationDuration + 6));
        Settle(play, 1);
        const int paid = watch.Collect(player);
        play.Check(run + ": the room's reward reaches the wallet in piles",
                   paid == MinigameReward(kThirdRoom),
                   fmt::format("{} paid, the table gives {}", paid, MinigameReward(kThirdRoom)));
        LeaveMinigame(play, player, *ref);
    }
}

/// How the finger slides to steer the syringe: a share of the way left on the screen each frame, at most
/// so many pixels, and how far from its hold before it takes a fresh one.
constexpr float kSyringeGain = .25f, kSyringeSlide = 10, kSyringeReach = 120;

void Syringe(Playtest& play, Player& player) {
    SyringeMinigame* syringe = nullptr;
    for (SyringeMinigame* s : AllInScenes<SyringeMinigame>(play.World())) syringe = s;
    if (!play.Check("syringe: a spot in " + std::string(kSecondRoom), syringe != nullptr)) return;
    const engine::Ref<SyringeMinigame> ref(syringe);
    for (const bool abandon : {true, false}) {
        const std::string run = abandon ? "syringe abandoned" : "syringe won";
        if (!play.Check(run + ": its ring starts it", StartMinigame(play, player, *ref))) return;
        play.Check(run + ": the minigame window", WaitShown(play, "MinigamesOverlay", 5));
        Settle(play, .5);
        play.Shot(abandon ? "syringe" : "syringe-again");
        PileWatch watch(play, ThrownFrom(ref->GetObject()));
        // The syringe follows the finger's drag, not where the finger rests: the finger keeps sliding
        // toward where the spot shows above its tip, and takes a fresh hold near the middle when it has
        // slid far.
        const glm::vec2 grip{play.ScreenSize().x * .5f, play.ScreenSize().y * .25f};
        SyringeObject& body = *ref->syringeObject;
        engine::Object* target = nullptr;
        ref->GetObject().ForEachInTree([&](engine::Object& o) {
            if (!target && o.CompareTag(body.targetTag)) target = &o;
        });
        if (!play.Check(run + ": the arm has its spot", target != nullptr)) return;
        glm::vec2 finger = grip;
        play.Press(finger);
        play.Frames(1);
        const double limit = abandon ? 4 : 40;
        for (double t = 0; t < limit && ref->GameStarted(); t += 1.0 / 60) {
            const glm::vec2 tip = playtest::OnScreen(body.raycastOrigin->Position());
            const glm::vec2 goal = playtest::OnScreen(target->Position()) + glm::vec2(0, 6);
            glm::vec2 slide = (goal - tip) * kSyringeGain;
            if (glm::length(slide) > kSyringeSlide) slide *= kSyringeSlide / glm::length(slide);
            if (glm::length(finger + slide - grip) > kSyringeReach) {
                play.Release();
                play.Frames(1);
                finger = grip;
                play.Press(finger);
                play.Frames(1);
                continue;
            }
            finger += slide;
            play.MoveTo(finger);
            play.Frames(1);
            if (abandon && ref->GameProgress() > .1f) break;
        }
        play.Shot(abandon ? "syringe-in" : "syringe-done");
        play.Release();
        if (abandon) {
            TapOn(play, "MinigamesOverlay", "MinigameCloseButton");
            play.Check(run + ": the camera comes back", play.WaitFor(DoctorMayAct, 5));
            Settle(play, 1);
            const int paid = watch.Collect(player);
            play.Check(run + ": pays nothing", paid == 0, fmt::format("{} paid", paid));
            LeaveMinigame(play, player, *ref);
            continue;
        }
        play.Check(run + ": the camera comes back", play.WaitFor(DoctorMayAct, 10));
        Settle(play, 1);
        const int paid = watch.Collect(player);
        play.Check(run + ": the room's reward reaches the wallet in piles",
                   paid == MinigameReward(kSecondRoom),
                   fmt::format("{} paid, the table gives {}", paid, MinigameReward(kSecondRoom)));
        LeaveMinigame(play, player, *ref);
    }
}

// --- The review prompt, when the third room opens --------------------------------------------------------

void OpenThirdRoom(Playtest& play, Player& player) {
    RoomLinkHub* room = Room(play, kThirdRoom);
    BuyableTriggerZone* zone = room ? room->sectorOpenZone.Get() : nullptr;
    if (!play.Check("the third room has its pad", zone != nullptr)) return;
    player.StandInZone(*zone, [] { return false; });
    play.Check("the third room is bought", zone->IsBought());
    const bool prompt = WaitShown(play, "InAppReviewOverlay", 8);
    if (!play.Check("the review prompt comes when the third room opens", prompt)) return;
    Settle(play, 3.5);  // "maybe later" pops in after 3 s
    play.Shot("review");
    TapOn(play, "InAppReviewOverlay", "Star 5");
    Settle(play, .6);
    play.Shot("review-rated");
    TapOn(play, "InAppReviewOverlay", "RateButton");
    play.Check("rating closes the prompt", WaitHidden(play, "InAppReviewOverlay", 3));
    play.Check("a rating of five goes on to the store",
               InAppReview::Instance() && InAppReview::Instance()->LastRating() == 5);
    StepAway(player, zone->GetObject().Position(), 3);
}

// --- The money case --------------------------------------------------------------------------------------

/// A case lying on the floor, dropped by a cured VIP patient.
VIPCaseController* LyingCase(Playtest& play) {
    for (VIPCaseController* found : AllInScenes<VIPCaseController>(play.World())) return found;
    return nullptr;
}

/// The VIP patient, known by the crown on its head, waiting for the doctor with a bunk free for it.
PatientController* VipWaiting(Playtest& play, Player& player) {
    for (PatientController* patient : AllInScenes<PatientController>(play.World()))
        if (patient->GetObject().FindDescendant("Crown") && patient->State() == PatientState::WaitDoctor &&
            player.FreeBunk(*patient))
            return patient;
    return nullptr;
}

/// A bunk where the VIP patient lies waiting for medicine.
BunkController* VipBunk(Playtest& play) {
    for (BunkController* bunk : AllInScenes<BunkController>(play.World())) {
        const PatientController* patient = bunk->Patient().Get();
        if (patient && patient->GetObject().FindDescendant("Crown") &&
            patient->State() == PatientState::WaitMedicine && !patient->ActivatedStatuses().empty())
            return bunk;
    }
    return nullptr;
}

/// What a player does while waiting for something: cures the patients of the open rooms, the VIP first
/// (the room's staff keep other bunks busy for ever), and picks up cash.
void CureUntil(Playtest& play, Player& player, const std::function<bool()>& done, double seconds) {
    PlayerInventory* inventory = player.Inventory();
    const double until = play.World().GetTime().time + seconds;
    const auto lift = [&](PatientController& patient) {
        const engine::Ref<PatientController> ref(patient);
        if (player.LiftPatient(*ref) && ref && inventory)
            if (BunkController* free = player.FreeBunk(*ref)) player.LayOnBunk(*free);
    };
    while (!done() && play.World().GetTime().time < until) {
        const double before = play.World().GetTime().time;
        if (PatientController* vip = VipWaiting(play, player)) {
            lift(*vip);
        } else if (BunkController* bunk = VipBunk(play) ? VipBunk(play) : player.BunkToTreat()) {
            player.Treat(*bunk);
        } else if (PatientController* patient = player.WaitingPatient()) {
            lift(*patient);
        } else if (CashController* pile = player.NearestPile()) {
            player.Collect(*pile);
        }
        // A chore that could not start waits a moment, so that the time goes on.
        if (play.World().GetTime().time - before < .4) play.Frames(30);
    }
}

void MoneyCase(Playtest& play, Player& player, const std::string& how) {
    VIPCaseController* found = nullptr;
    CureUntil(
        play, player, [&] { return (found = LyingCase(play)) != nullptr; }, 400);
    if (!play.Check("money case " + how + ": one lies in the level", found != nullptr)) return;
    const engine::Ref<VIPCaseController> ref(found);
    player.WalkUntil([&] { return ref ? ref->GetObject().Position() : player.Position(); },
                     [&] { return Shown(play, "MoneyCaseOverlay"); }, 30, .1f);
    if (!play.Check("money case " + how + ": picking it up opens its window",
                    WaitShown(play, "MoneyCaseOverlay", 2)))
        return;
    Settle(play, .4);
    play.Shot("money-case-" + how);
    const std::vector<int>& sums = Costs().vipPatientsAdReward;
    const int rooms = PlayerStaticData::GetOpenedRoomsCount();
    const int sum = sums[static_cast<size_t>(std::min<int>(rooms, static_cast<int>(sums.size()) - 1))];
    const Purse cash;
    const int tickets = Tickets();
    TapOn(play, "MoneyCaseOverlay", "MoneyCaseAdButton");
    if (how == "advert") playtest::WatchAdvert(play);
    Settle(play, .5);
    CheckPaid(play, "money case by " + how + " pays the rooms' sum", cash, sum);
    CheckTickets(play, "money case by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    play.Check("money case: paid, the window closes", WaitHidden(play, "MoneyCaseOverlay", 2));
}

// --- The days ---------------------------------------------------------------------------------------------

/// The daily reward, claimed plain or by the offer (paid by a ticket or an advert, or the advert skipped).
void DailyReward(Playtest& play, const std::string& how) {
    if (!play.Check("daily " + how + ": the strip opens two seconds after the level",
                    WaitShown(play, "DailyRewardOverlay", 4)))
        return;
    Settle(play, 1);
    play.Shot("daily-" + how);
    const int day = PlayerStaticData::GetDailyRewardsGained() + 1;
    const StringInt reward = Tuning().dailyRewardsByDays[static_cast<size_t>(day)];
    const int multiplier = how == "plain" || how == "skipped" ? 1 : Tuning().dailyRewardsBaseRvMultiplier;
    const int amount = how == "skipped" ? 0 : reward.value * multiplier;
    const Purse cash;
    const int tickets = Tickets(), keys = PlayerKeys::Keys();
    TapOn(play, "DailyRewardOverlay", how == "plain" ? "DailyClaimButton" : "DailyAdButton");
    if (how == "advert") playtest::WatchAdvert(play);
    if (how == "skipped") playtest::SkipAdvert(play);
    Settle(play, 3);
    const std::string what = fmt::format("daily day {} by {}", day, how);
    play.Report("daily_day_" + how, fmt::format("{} {} {}", day, reward.key, reward.value));
    const int spent = how == "ticket" ? 1 : 0;
    CheckPaid(play, what + ": cash", cash, reward.key == "cash" ? amount : 0);
    CheckTickets(play, what + ": tickets", tickets, (reward.key == "ticket" ? amount : 0) - spent);
    play.Check(what + ": keys", PlayerKeys::Keys() - keys == (reward.key == "key" ? amount : 0));
    play.Check(what + ": the day is counted", PlayerStaticData::GetDailyRewardsGained() == day);
    play.Check(what + ": the strip closes", WaitHidden(play, "DailyRewardOverlay", 2));
}

/// The offline income for a day away, taken plain, by the offer (ticket or advert), or the advert skipped.
void OfflineIncome(Playtest& play, const std::string& how) {
    if (!play.Check("offline " + how + ": the window opens", WaitShown(play, "OfflineIncomeOverlay", 4)))
        return;
    Settle(play, 2.2);  // "no thanks" slides in
    play.Shot("offline-" + how);
    const std::vector<int>& perRooms = Tuning().offlineIncomePerRooms;
    const int rooms = PlayerStaticData::GetOpenedRoomsCount();
    const int r = perRooms[static_cast<size_t>(std::min<int>(rooms, static_cast<int>(perRooms.size()) - 1))];
    const int x = static_cast<int>(Tuning().offlineIncomeRvMultiplier * static_cast<float>(r));
    const Purse cash;
    const int tickets = Tickets();
    if (how == "none ready") {
        play.Check("offline with no advert ready: the toast", TapWhileNoAdvert(play, [&] {
                       return TapOn(play, "OfflineIncomeOverlay", "OfflineAdButton");
                   }));
        play.Check("offline with no advert ready: the window stays", Shown(play, "OfflineIncomeOverlay"));
        Settle(play, 2.5);  // the toast goes
    }
    TapOn(play, "OfflineIncomeOverlay",
          how == "plain" || how == "none ready" ? "OfflineNoThanksButton" : "OfflineAdButton");
    if (how == "advert") playtest::WatchAdvert(play);
    if (how == "skipped") playtest::SkipAdvert(play);
    Settle(play, 1);
    const int expected = how == "ticket" || how == "advert" ? x : r;
    play.Report("offline_" + how, fmt::format("{} rooms: {} or {}", rooms, r, x));
    CheckPaid(play, "offline by " + how + " pays the table's income", cash, expected);
    CheckTickets(play, "offline by " + how + ": tickets", tickets, how == "ticket" ? -1 : 0);
    play.Check("offline by " + how + ": the window closes", WaitHidden(play, "OfflineIncomeOverlay", 2));
}

/// Quits, and comes back after a day and an hour: the quests start afresh.
bool ADayLater(Playtest& play, Player& player) {
    play.RestartAfter(kDay + kHour);
    const bool in = player.EnterPlay();
    play.Check("back a day later: in play", in);
    return in;
}

void QuestsStartAfresh(Playtest& play) {
    QuestsManager* quests = QuestsManager::i();
    bool fresh = quests != nullptr;
    if (quests)
        for (const auto& quest : quests->Quests())
            fresh = fresh && quest->CurrentValue() == 0 && !quest->IsClaimed;
    play.Check("a day later the quests start afresh", fresh);
}

void Features(Playtest& play) {
    play.Watch([&play] { PickedUp().Scan(play.World()); });
    Prepare(play);
    Player player(play);
    play.Check("in play on the prepared profile", player.EnterPlay());
    Settle(play, 3);
    play.Check("the first start opens no reward window",
               !Shown(play, "DailyRewardOverlay") && !Shown(play, "OfflineIncomeOverlay"));
    play.Check("the tutorial is over",
               !LevelLinkHub::i() || !LevelLinkHub::i()->GetModule<TutorialScenarioController>() ||
                   LevelLinkHub::i()->GetModule<TutorialScenarioController>()->IsEnded());
    Quests(play, "start");

    // Paying by cash and by ticket, while the tickets last.
    UpgradeShop(play, player, true);
    SkinShop(play, player, "ticket");
    Staff(play, player, kFirstRoom, true);
    IdleStation(play, player, kFirstRoom, true);
    UseBooster(play, InGameBonuses::kRollerSkates, "ticket");
    Wheel(play, player, "ticket");

    // The third room: the review prompt, and the quests for a hire and a room done.
    OpenThirdRoom(play, player);
    ClaimQuests(play);
    // The treatment spots stand in the rooms' last areas.
    BuyAreas(play, player, kThirdRoom);
    Seams(play, player);
    Syringe(play, player);
    Wheel(play, player, "abandoned");
    // Last, as it takes the longest: the VIP patient cured until it drops its case.
    MoneyCase(play, player, "ticket");
    SpendTickets(play, player, kFirstRoom);
    play.Check("the tickets are spent", Tickets() == 0, fmt::format("{} left", Tickets()));

    // A day later: the daily reward's advert closed early, and the loads after it fail, so the income's
    // offer finds none ready; then the offers by advert.
    if (!ADayLater(play, player)) return;
    QuestsStartAfresh(play);
    // Three loads fail in a row: the retries wait 2, 4 and 8 s, longer than the strip takes to close and
    // the income's window to open.
    playtest::FailRewardedLoads(3);
    DailyReward(play, "skipped");
    OfflineIncome(play, "none ready");
    Quests(play, "day-2");
    UpgradeShop(play, player, false);
    SkinShop(play, player, "advert");
    Staff(play, player, kSecondRoom, false);
    IdleStation(play, player, kSecondRoom, false);
    UseBooster(play, InGameBonuses::kVipDay, "advert");
    Wheel(play, player, "advert");
    MoneyCase(play, player, "advert");

    // The rest of the week: each day's reward and the income for the day away, taken every way.
    struct Day {
        const char* reward;
        const char* income;
    };
    for (const Day day : {Day{"plain", "ticket"}, Day{"advert", "advert"}, Day{"plain", "skipped"},
                          Day{"plain", "plain"}, Day{"plain", "ticket"}, Day{"ticket", "plain"}}) {
        if (!ADayLater(play, player)) return;
        DailyReward(play, day.reward);
        OfflineIncome(play, day.income);
    }
    play.Check("the week's rewards are all taken", PlayerStaticData::IsDailyRewardsCollected());
    if (!ADayLater(play, player)) return;
    Settle(play, 3);
    play.Check("after the seventh day no strip opens", !Shown(play, "DailyRewardOverlay"));
    OfflineIncome(play, "plain");
    play.Report("cash", std::to_string(Cash()));
    play.Report("tickets", std::to_string(Tickets()));
    play.Report("keys", std::to_string(PlayerKeys::Keys()));
}

playtest::Register features("features", Features);

}  // namespace
