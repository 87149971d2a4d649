/*
 * Runs the wheel as a minigame, adding a prize to the base class's intro, play and outro. The
 * intro clears the last game's state, hides the doctor and shuffles the prizes onto the segments;
 * once play begins, the overlay's buttons drive DoSpin and StopGame. The prize drawn waits in
 * _lastBonus and its action is raised only after the outro. The order of the prize list must not
 * change between FillSegments and the end of the spin, because it ties each label to an angle.
 */
#include "progression/minigames/fortune_wheel_minigame.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "framework/delayed/zel_delayed.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "progression/boosters/in_game_bonuses.h"
#include "shell/level/level_link_hub.h"
#include "ui/overlays/wheel_of_fortune_overlay.h"
#include "ui/screens/tkgui.h"

namespace {
constexpr float kCashForce = 400;

// One row of the pile table, read from the top: the first row whose upTo is not below the amount
// decides the pile's value. The last row's limit is the largest int, so each amount finds a row.
struct PileSize {
    int upTo;
    int money;
};
/// Larger prizes come in larger piles.
constexpr PileSize kPiles[] = {{100, 5}, {500, 10}, {3000, 20}, {INT32_MAX, 100}};

PlayerInventory* Inventory() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<PlayerInventory>() : nullptr;
}
InGameBonuses* Boosters() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<InGameBonuses>() : nullptr;
}
}  // namespace

FortuneWheelMinigame::FortuneWheelMinigame() {
    // Without the shared minigame UI the base class neither shows its overlay nor listens to its
    // close button; closing comes from the wheel's own overlay.
    showMinigameUI = false;
    tutorialType = TutorialType::None;
}

void FortuneWheelMinigame::OnEnable() {
    onEnable.Raise();
}

WheelOfFortuneOverlay* FortuneWheelMinigame::Overlay() const {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    WheelOfFortuneOverlay* overlay = nullptr;
    if (screens) screens->Get(overlay);
    return overlay;
}

void FortuneWheelMinigame::PlayIntro(Callback callback) {
    Minigame::PlayIntro(std::move(callback));
    _spun = false;
    _lastBonus.reset();
    // The doctor steps out of the picture; patients in his arms are set down first.
    PlayerInventory* inventory = Inventory();
    // The doctor cannot vanish with patients in his arms, so in that case hiding him is left to
    // AllPatientsDroppedHandler.
    if (inventory && inventory->PatientOnHands()) {
        // Subscribed before the drop is asked for, so the event is caught even if it is raised
        // during that call.
        _droppedSubscription =
            inventory->onAllPatientsDropped.Subscribe(this, [this] { AllPatientsDroppedHandler(); });
        inventory->TryDropAllFromHands();
    } else if (inventory) {
        inventory->GetObject().SetActive(false);
    }
    if (canvas) canvas->SetActive(true);
    FillSegments();
    if (_wheelController) _wheelController->ResetValues();
}

void FortuneWheelMinigame::AllPatientsDroppedHandler() {
    if (PlayerInventory* inventory = Inventory()) {
        // The handler serves once per game; 0 stands for no subscription, which PlayOutro tests
        // too.
        if (_droppedSubscription != 0) inventory->onAllPatientsDropped.Unsubscribe(_droppedSubscription);
        _droppedSubscription = 0;
    }
    if (PlayerMovement* movement = Movement()) movement->GetObject().SetActive(false);
}

void FortuneWheelMinigame::FillSegments() {
    // The list itself is shuffled before the labels are written, so label i and prize i agree, and
    // DoSpin later passes the same order to the wheel.
    Zelmora::Utils::ProbabiltyRandom::RandomizeCollection(bonuses);
    if (!_wheelController) return;
    const auto& segments = _wheelController->segments;
    for (size_t i = 0; i < bonuses.size() && i < segments.size(); ++i)
        if (FortuneWheelSegment* segment = segments[i].Get())
            segment->SetText(bonuses[i]->ShownDescription()).SetIcon(bonuses[i]->spriteName);
}

void FortuneWheelMinigame::OnIntroComplete() {
    // The base call comes first because it sets the Playing phase, without which DoSpin ignores
    // taps.
    Minigame::OnIntroComplete();
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    if (!screens) return;
    WheelOfFortuneOverlay& overlay = screens->ShowUI<WheelOfFortuneOverlay>();
    overlay.ShowSpinWindow();
    Subscribe(overlay);
}

void FortuneWheelMinigame::Subscribe(WheelOfFortuneOverlay& overlay) {
    // Earlier handlers are dropped first, so a button never calls this game twice for one tap.
    Unsubscribe();
    _overlaySubscriptions = {overlay.onSpinButtonTap.Subscribe(this, [this] { DoSpin(); }),
                             overlay.onClaimButtonTap.Subscribe(this, [this] { StopGame(); }),
                             overlay.onCloseButtonTap.Subscribe(this, [this] { StopGame(); })};
}

void FortuneWheelMinigame::Unsubscribe() {
    WheelOfFortuneOverlay* overlay = Overlay();
    // The ids are matched to the events by position, so this order must stay that of the list
    // built in Subscribe.
    if (overlay && _overlaySubscriptions.size() == 3) {
        overlay->onSpinButtonTap.Unsubscribe(_overlaySubscriptions[0]);
        overlay->onClaimButtonTap.Unsubscribe(_overlaySubscriptions[1]);
        overlay->onCloseButtonTap.Unsubscribe(_overlaySubscriptions[2]);
    }
    _overlaySubscriptions.clear();
}

std::vector<int> FortuneWheelMinigame::DoTest() {
    std::vector<int> counts = FortuneWheelController::TestRandom(bonuses, kTestDraws);
    std::string tally;
    for (size_t i = 0; i < bonuses.size(); ++i)
        tally += fmt::format("{}{} {:.0f}%: {}", i ? ", " : "", bonuses[i]->name,
                             100 * bonuses[i]->probability, counts[i]);
    engine::Console::Info(fmt::format("[FortuneWheel] {} test draws: {}", kTestDraws, tally), this);
    return counts;
}

void FortuneWheelMinigame::DoSpin() {
    if (_spun || CurrentPhase() != Phase::Playing || !_wheelController) return;
    // Set before the wheel starts and cleared only by the next intro, so it also blocks a second
    // spin after the first has stopped.
    _spun = true;
    engine::Ref<FortuneWheelMinigame> self(this);
    _wheelController->Spin(bonuses, _minSpinTime, _maxSpinTime, _minTurns, _maxTurns, [self](Prize prize) {
        if (self) self->SpinCompleteHandler(std::move(prize));
    });
}

void FortuneWheelMinigame::SpinCompleteHandler(Prize prize) {
    // The prize is only kept and shown here; the claim button stops the game, and OnOutroComplete
    // gives it.
    _lastBonus = std::move(prize);
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    if (!screens || !_lastBonus) return;
    screens->ShowUI<WheelOfFortuneOverlay>()
        .ShowRewardWindow()
        .SetRewardIcon(_lastBonus->spriteName)
        .SetRewardDescription(_lastBonus->ShownDescription());
}

void FortuneWheelMinigame::PlayOutro(Callback callback) {
    Minigame::PlayOutro(std::move(callback));
    // The doctor is back in the picture halfway through the flight.
    engine::Ref<PlayerMovement> movement(Movement());
    engine::Ref<PlayerInventory> inventory(Inventory());
    // Both objects are switched on because the intro hides the doctor through either one,
    // depending on whether he carried patients. The Refs are tested since the level's objects may
    // be gone when the delay ends.
    Zelmora::Core::ZelDelayed::Call(this, cameraAnimationDuration * .5f, [movement, inventory] {
        if (movement) movement->GetObject().SetActive(true);
        if (inventory) inventory->GetObject().SetActive(true);
    });
    Unsubscribe();
    // If the patients were still not all set down, a late event would hide the doctor again after
    // his return, so the subscription ends here.
    if (inventory && _droppedSubscription != 0)
        inventory->onAllPatientsDropped.Unsubscribe(_droppedSubscription);
    _droppedSubscription = 0;
}

void FortuneWheelMinigame::OnOutroComplete() {
    // The base class first gives back the camera and the doctor's movement, so the prize's action
    // runs in normal play.
    Minigame::OnOutroComplete();
    if (canvas) canvas->SetActive(false);
    // A game closed before its spin has no prize.
    if (Prize prize = std::move(_lastBonus)) prize->bonusAction.Raise();
    _lastBonus.reset();
}

void FortuneWheelMinigame::Bonus_GiveCash(int amount) {
    for (const PileSize& pile : kPiles)
        if (amount <= pile.upTo) {
            // 250 falls in the second row and gives 25 piles of 10; 104 gives 10 such piles. An
            // amount below one pile, zero or negative gives none.
            if (cashGenerator && amount / pile.money > 0)
                cashGenerator->GenerateCash(amount / pile.money, kCashForce, pile.money);
            return;
        }
}

void FortuneWheelMinigame::Bonus_ActivateVipDay() {
    if (InGameBonuses* boosters = Boosters()) boosters->ForceApplyBonus(InGameBonuses::kVipDay);
}

void FortuneWheelMinigame::Bonus_ActivateRS() {
    if (InGameBonuses* boosters = Boosters()) boosters->ForceApplyBonus(InGameBonuses::kRollerSkates);
}
