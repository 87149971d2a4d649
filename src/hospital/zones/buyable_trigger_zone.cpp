/*
 * Turns time spent in the trigger into payments. Entering starts a wait, Update then calls
 * UpdateSPS each frame, whole units move from the wallet into the price, and Buy ends it by
 * raising onBought. Two prices run side by side: _currentCost is shown and paid, while its
 * standard-balance twin is what the saves hold, so a changed multiplier rescales the rest. Start
 * and SetCost may come in either order, because SetCost also replaces startCost.
 */
#include "hospital/zones/buyable_trigger_zone.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "framework/utils/coroutines_helper.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/effects/confetti_generator.h"
#include "hospital/player/player_movement.h"
#include "hospital/saves/save_keys.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {
/// Current prices from the standard balance. Something left to pay never reads as nothing.
int ToCurrent(int standard, MoneyType currency) {
    if (currency != MoneyType::Money) return standard;
    const int current =
        engine::SaturatingCast<int>(static_cast<float>(standard) * EconomicManager::GlobalCostMultiplier());
    return standard > 0 ? std::max(current, 1) : current;
}

int ToStandard(int current, MoneyType currency) {
    if (currency != MoneyType::Money) return current;
    const int standard =
        engine::SaturatingCast<int>(static_cast<float>(current) / EconomicManager::GlobalCostMultiplier());
    // A stored 0 means bought, so 1 left under a multiplier of 4 is kept as 1 and not cast from
    // 0.25 to 0.
    return current > 0 ? std::max(standard, 1) : standard;
}
}  // namespace

void BuyableTriggerZone::Initialize(float maxSpendPerSecond, float rampSeconds) {
    spendPerSecond = maxSpendPerSecond;
    timeToGetMaxSpendSpeed = rampSeconds;
}

SaveKeys* BuyableTriggerZone::SafeSaveKeys() {
    // The component is searched for once, even when there is none, so a SaveKeys added after the
    // first look is not found.
    if (!_saveKeysLooked) {
        _saveKeysLooked = true;
        _saveKeys = GetComponent<SaveKeys>();
    }
    return _saveKeys.Get();
}

bool BuyableTriggerZone::IsBoughtInSaves() {
    SaveKeys* keys = SafeSaveKeys();
    // A 0 means bought only when the key is initialized; otherwise a fresh zone could pass for a
    // paid one.
    return keys && keys->IsFirstIntKeyInitialized() && keys->GetFirstIntKey() == 0;
}

void BuyableTriggerZone::ConfigureByConfigs() {
    _timeToWaitBeforeSpendMoney = LevelConfig().timeToWaitBeforeSpendMoney;
}

PlayerMovement* BuyableTriggerZone::Movement() const {
    if (PlayerMovement* movement = _playerMovement.Get()) return movement;
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<PlayerMovement>() : nullptr;
}

void BuyableTriggerZone::Start() {
    ConfigureByConfigs();
    _currentCost = startCost;
    if (SaveKeys* keys = SafeSaveKeys(); keys && keys->IsFirstIntKeyInitialized()) {
        _currentCostWithStandartBalance = keys->GetFirstIntKey();
        _currentCost = ToCurrent(_currentCostWithStandartBalance, currency);
        _costLoaded = true;
    }
    ShowCost();
    if (currencyIcon) currencyIcon->SetText(EconomicManager::GetCurrencyIcon(currency));
    if (lockedUI) lockedUI->SetLocalScale(isLocked ? 1.f : 0.f);
    if (unlockedUI) unlockedUI->SetLocalScale(isLocked ? 0.f : 1.f);
    // The zone's own handlers are subscribed before the restore below raises onBought, so a
    // restored zone clears its tutorial marker as well.
    onBought.Subscribe(this, [this] {
        if (TutorialTargetController* marker = tutorialTarget.Get()) marker->DeactivateTarget();
    });
    onBought.Subscribe(this, [this] {
        if (LevelLinkHub* hub = LevelLinkHub::i())
            if (ConfettiGenerator* confetti = hub->GetModule<ConfettiGenerator>())
                confetti->ActivateOnPosition(GetObject().Position());
    });
    if (LevelLinkHub* hub = LevelLinkHub::i()) _playerMovement = hub->GetModule<PlayerMovement>();
    if (!_isBought && _currentCost <= 0) {
        // Restored from the saves (or priced at nothing): bought again, with nothing to store.
        _isBought = true;
        _currentCost = 0;
        onBought.Raise();
    }
}

void BuyableTriggerZone::SetCost(int cost) {
    startCost = cost;
    if (_isBought) return;  // a bought zone keeps 0 whatever the prices do
    // With 40 left in standard balance and a multiplier of 1.5 the zone asks for 60, whatever the
    // new cost is; that only goes into startCost.
    if (_costLoaded) {
        // What is left is known in standard balance: the price follows the multiplier, what was paid stays
        // paid.
        _currentCost = ToCurrent(_currentCostWithStandartBalance, currency);
        _currentCostWithStandartBalance = ToStandard(_currentCost, currency);
    } else {
        _currentCost = cost;
    }
    ShowCost();
}

void BuyableTriggerZone::Buy() {
    if (_isBought) return;
    // Set before onBought is raised, so a handler that calls Buy or SetCost again changes no
    // remaining price.
    _isBought = true;
    _currentCost = 0;
    _currentCostWithStandartBalance = 0;
    _currentCostDamage = 0;
    if (SaveKeys* keys = SafeSaveKeys()) keys->SaveFirstKey(0);
    ShowCost();
    onBought.Raise();
}

void BuyableTriggerZone::ChangeLockState(bool locked) {
    if (locked == isLocked) return;
    isLocked = locked;
    engine::Ref<engine::Object> hide = locked ? unlockedUI : lockedUI;
    engine::Ref<engine::Object> show = locked ? lockedUI : unlockedUI;
    if (GetObject().ActiveInHierarchy()) {
        // A swap still running is stopped first, or two routines would scale the same marks in
        // opposite directions.
        StopRoutine(_unlockAnimation);
        _unlockAnimation = StartRoutine(SwapMarks(hide, show));
        return;
    }
    if (hide) hide->SetLocalScale(0.f);
    if (show) show->SetLocalScale(1.f);
}

engine::Routine BuyableTriggerZone::SwapMarks(engine::Ref<engine::Object> hide,
                                              engine::Ref<engine::Object> show) {
    // One mark shrinks fully before the other grows, about half a second in all.
    if (hide) co_await CoroutinesHelper::AnimateLocalScale(hide, glm::vec3(0), kMarkSwapSeconds);
    if (show) co_await CoroutinesHelper::AnimateLocalScale(show, glm::vec3(1), kMarkSwapSeconds);
}

void BuyableTriggerZone::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    _isActivated = true;
    _timeToStartSpendMoney = GetWorld().GetTime().time + _timeToWaitBeforeSpendMoney;
}

void BuyableTriggerZone::OnTriggerExit(engine::Collider& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    _isActivated = false;
    // Leaving drops the accrued charge that was not yet taken from the wallet, and the next visit
    // ramps up from 0 again.
    _currentSpendPerSecondMultiplier = 0;
    _currentCostDamage = 0;
    if (isLocked || _isBought) return;
    // The standard price is still 0 on a zone that was never paid into; without this step the exit
    // would store 0 and the next load would take the zone for bought.
    if (_currentCostWithStandartBalance == 0) RecomputeStandardBalance();
    ShowCost();
    SaveRemainder();
}

void BuyableTriggerZone::Update() {
    if (GameParametersHub::IsWatchingAd() || !_isActivated) return;
    const double now = GetWorld().GetTime().time;
    PlayerMovement* movement = Movement();
    const bool playerMayAct = movement && movement->Enabled();
    if (isLocked) return;
    if (!playerMayAct) {
        // A camera flight or a minigame holds the doctor: the wait starts again when it ends.
        _timeToStartSpendMoney = now + _timeToWaitBeforeSpendMoney;
        return;
    }
    if (now > _timeToStartSpendMoney && !_isBought)
        UpdateSPS(static_cast<float>(GetWorld().GetTime().deltaTime));
}

void BuyableTriggerZone::UpdateSPS(float dt) {
    if (_currentCost < 1) {
        Buy();
        return;
    }
    if (EconomicManager::GetMoneyValue(currency) <= 0) {
        // With an empty wallet the ramp and the accrued charge stand still. The label is redrawn
        // once, on the first such frame, because throttled payments may have left it behind.
        if (_spendInLastTurn) {
            _spendInLastTurn = false;
            ShowCost();
        }
        return;
    }
    // Halfway through a ramp of 1 second, a maximum of 20 gives a rate of 10 per second.
    if (_currentSpendPerSecondMultiplier < 1) _currentSpendPerSecondMultiplier += dt / timeToGetMaxSpendSpeed;
    if (_currentSpendPerSecondMultiplier > 1) _currentSpendPerSecondMultiplier = 1;
    // Frames add fractions: at a full rate of 20, frames of 0.02 seconds add 0.4 each, so 0.4 and
    // 0.8 wait, 1.2 pays 1 and 0.2 carries over.
    _currentCostDamage += dt * spendPerSecond * _currentSpendPerSecondMultiplier;
    if (_currentCostDamage <= 1) {
        if (!IsCanvasAvailableToUpdateText()) ShowCost();
        return;
    }
    const int amount = std::min(static_cast<int>(std::floor(_currentCostDamage)), _currentCost);
    if (EconomicManager::TrySpendMoney(currency, amount)) {
        _isSpendingMoney = true;
        _currentCostDamage -= static_cast<float>(amount);
        _currentCost -= amount;
        // Must come before SaveRemainder, which stores the standard price and would otherwise
        // write the one from before this payment.
        RecomputeStandardBalance();
        SaveRemainder();
        if (IsCanvasAvailableToUpdateText()) ShowCost();
    } else if (_isSpendingMoney) {
        // The wallet ran short mid-streak: take what is left in it.
        _isSpendingMoney = false;
        // A wallet holding 2 against an amount of 5 gives its 2, and the price drops by the same
        // 2.
        const int rest = EconomicManager::GetMoneyValue(currency);
        _currentCost -= rest;
        RecomputeStandardBalance();
        EconomicManager::TrySpendMoney(currency, rest);
        ShowCost();
        SaveRemainder();
    }
    if (_currentCost <= 0) Buy();
    _spendInLastTurn = true;
}

// With a maximum of 2 the counter runs 1, 2, 0, so one call in three returns true.
bool BuyableTriggerZone::IsCanvasAvailableToUpdateText() {
    ++_framesForUpdateCanvases;
    if (_framesForUpdateCanvases > maxFramesForUpdateCanvases) _framesForUpdateCanvases = 0;
    return _framesForUpdateCanvases == maxFramesForUpdateCanvases;
}

void BuyableTriggerZone::RecomputeStandardBalance() {
    _currentCostWithStandartBalance = ToStandard(_currentCost, currency);
    // From here on SetCost rescales the remainder; setting the full price again would forget what
    // was paid.
    _costLoaded = true;
}

void BuyableTriggerZone::SaveRemainder() {
    if (SaveKeys* keys = SafeSaveKeys()) keys->SaveFirstKey(_isBought ? 0 : _currentCostWithStandartBalance);
}

void BuyableTriggerZone::ShowCost() {
    if (currentCostText) currentCostText->SetText(std::to_string(_currentCost));
}
