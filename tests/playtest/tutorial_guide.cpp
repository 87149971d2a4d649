/*
 * Plays the tutorial one stage at a time: the loop reads the stage number, finds the object under
 * the first waiting marker, lets Act choose a deed from the component that object carries, and
 * then waits for the number to change. Nothing but the count of cleared stages is carried from one
 * stage to the next. The hub and the tutorial are looked up anew at each use, since either may be
 * absent, and a restart can come between two stages. The deeds let game time pass, so refs guard
 * patients and pads that may be gone when a call returns.
 */
#include "playtest/tutorial_guide.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "shell/level/level_link_hub.h"

namespace playtest {

namespace {

// Game seconds allowed for buying one pad, and the limit given to the walk to a medicine stand.
constexpr double kStageSeconds = 120;
// Ends the loop of FollowTheMarkers even if the tutorial never reports its end.
constexpr int kMostStages = 20;

// A missing hub or movement module counts as "not yet", so this can be polled while a level is
// still loading.
bool DoctorMayAct() {
    LevelLinkHub* hub = LevelLinkHub::i();
    PlayerMovement* movement = hub ? hub->GetModule<PlayerMovement>() : nullptr;
    return movement && movement->Enabled();
}

/// The object the stage's first marker hangs over.
engine::Object* MarkedTarget() {
    // Null covers no tutorial, no waiting marker, a marker that has gone and a marker without a
    // parent; the caller turns each into a failed check.
    TutorialScenarioController* tutorial = Tutorial();
    if (!tutorial || tutorial->WaitingTargets().empty()) return nullptr;
    const TutorialTargetController* marker = tutorial->WaitingTargets().front().Get();
    return marker ? marker->GetObject().Parent() : nullptr;
}

/// What a player short of money does: picks up cash, or cures a patient of the room.
void Earn(Playtest& play, Player& player) {
    // Does one deed per call, the first that applies, so that Buy can look at the wallet again
    // between deeds.
    PlayerInventory* inventory = player.Inventory();
    if (player.CloseWindow()) {
        return;
    } else if (CashController* pile = player.NearestPile()) {
        player.Collect(*pile);
    } else if (BunkController* bunk = player.BunkToTreat()) {
        player.Treat(*bunk);
    } else if (PatientController* patient = player.WaitingPatient()) {
        const engine::Ref<PatientController> ref(patient);
        if (player.LiftPatient(*ref) && ref && inventory)
            if (BunkController* free = player.FreeBunk(*ref)) player.LayOnBunk(*free);
    } else {
        // Lets game time move on when there is nothing to do; Buy's time limit is measured on that
        // clock and would not be reached without it.
        play.Frames(30);  // waiting for a patient
    }
}

/// Pays for the zone, earning what the wallet lacks.
bool Buy(Playtest& play, Player& player, BuyableTriggerZone& zone, int stage) {
    const engine::Ref<BuyableTriggerZone> ref(zone);
    // A stage that changes by itself, or a tutorial that goes away, ends the purchase even though
    // the pad is not bought.
    const auto moved = [stage] { return !Tutorial() || Tutorial()->CurrentState() != stage; };
    for (double start = play.World().GetTime().time;
         play.World().GetTime().time - start < kStageSeconds && ref && !ref->IsBought() && !moved();) {
        // The price is read on each pass, because it is the current cost that the wallet has to
        // cover.
        if (PlayerMoney::Money() >= ref->CurrentCost()) {
            player.StandInZone(*ref, moved);
            continue;
        }
        Earn(play, player);
    }
    // A pad that has vanished counts as not bought.
    return ref && ref->IsBought();
}

/// Does what the stage's marker asks.
bool Act(Playtest& play, Player& player, engine::Object& target, int stage) {
    PlayerInventory* inventory = player.Inventory();
    // The components are tried in this order and the first one found decides the deed.
    if (auto* patient = target.GetComponent<PatientController>()) {
        // It walks in and sits down first.
        const engine::Ref<PatientController> ref(patient);
        play.WaitFor([ref] { return !ref || ref->State() == PatientState::WaitDoctor; }, 30);
        return ref && player.LiftPatient(*ref);
    }
    // The same bunk marker means two things: lay down the patient being carried, or, with empty
    // hands, treat the one in it.
    if (auto* bunk = target.GetComponent<BunkController>())
        return inventory && inventory->PatientOnHands() ? player.LayOnBunk(*bunk) : player.Treat(*bunk);
    if (auto* stand = target.GetComponent<MedicineStandController>()) {
        // The position is copied, so the walk does not need the stand again.
        const glm::vec3 zone = stand->takeZone->GetObject().Position();
        return player.WalkUntil([zone] { return zone; },
                                [inventory] { return inventory && !inventory->TakenItems().empty(); },
                                kStageSeconds);
    }
    if (auto* zone = target.GetComponent<BuyableTriggerZone>()) return Buy(play, player, *zone, stage);
    return false;
}

}  // namespace

TutorialScenarioController* Tutorial() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<TutorialScenarioController>() : nullptr;
}

// A failed check leaves the loop at once, so the result counts only the stages cleared before it.
int FollowTheMarkers(Playtest& play, Player& player, const std::string& run, bool restartEveryStage) {
    int stages = 0;
    while (Tutorial() && !Tutorial()->IsEnded() && stages < kMostStages) {
        if (restartEveryStage) {
            play.Restart();
            player.EnterPlay();
            // The restart may leave no running tutorial, and the next line would dereference null.
            if (!Tutorial() || Tutorial()->IsEnded()) break;
        }
        const int stage = Tutorial()->CurrentState();
        engine::Object* target = MarkedTarget();
        if (!play.Check(fmt::format("{}: stage {} marks a target", run, stage), target != nullptr)) break;
        // The camera shows the new target first, and the doctor waits for it to come back.
        play.WaitFor([] { return DoctorMayAct(); }, 15);
        // The result of the deed is not used: the stage passes only if its number changes or the
        // tutorial ends.
        Act(play, player, *target, stage);
        const bool cleared = play.WaitFor(
            [stage] { return !Tutorial() || Tutorial()->IsEnded() || Tutorial()->CurrentState() != stage; },
            5);
        if (!play.Check(fmt::format("{}: stage {} clears", run, stage), cleared)) break;
        ++stages;
    }
    return stages;
}

}  // namespace playtest
