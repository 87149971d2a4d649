#pragma once
// Everything bought in the world (a room, an area, a bunk, a staff desk, a teleport) is bought by standing in
// one of these. After a short wait it drains the wallet into its remaining price at a rate that ramps up to a
// maximum, and raises onBought when nothing is left. The remaining price lives in the first integer key of
// the object's SaveKeys, in standard balance (before the cost multiplier), and is set there at every payment,
// so quitting inside a zone loses nothing. A zone whose saved remainder is 0 raises onBought when it starts:
// that is how every purchase comes back at load.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "hospital/wallet/money_type.h"

namespace engine {
class Collider;
class Image;
class Text;
}  // namespace engine
class PlayerMovement;
class SaveKeys;
class TutorialTargetController;

class BuyableTriggerZone : public engine::Behaviour {
public:
    static constexpr float kMarkSwapSeconds = 0.25f;

    // Set by the scene.
    engine::Event<> onBought;
    MoneyType currency = MoneyType::Money;
    /// Above 0; owners replace it through SetCost once they start.
    int startCost = 100;
    bool isLocked = false;
    float spendPerSecond = 20;
    float timeToGetMaxSpendSpeed = 1;
    engine::Ref<engine::Text> currentCostText;
    engine::Ref<engine::Text> currencyIcon;
    engine::Ref<engine::Object> lockedUI, unlockedUI;
    /// Cleared when the zone is bought.
    engine::Ref<TutorialTargetController> tutorialTarget;
    int maxFramesForUpdateCanvases = 2;

    /// The owner's maximum rate and ramp time.
    void Initialize(float spendPerSecond, float rampSeconds);
    /// The owner's price in current prices; what was paid so far is kept.
    void SetCost(int cost);
    /// Marks the zone bought, stores 0 and raises onBought; nothing when already bought.
    void Buy();
    void ChangeLockState(bool locked);
    void SwitchLockState() { ChangeLockState(!isLocked); }
    /// The saved remainder was 0 when the object woke.
    bool IsBoughtInSaves();
    SaveKeys* SafeSaveKeys();

    bool IsBought() const { return _isBought; }
    bool IsLocked() const { return isLocked; }
    bool IsActivated() const { return _isActivated; }
    /// Remaining price in current prices, as shown.
    int CurrentCost() const { return _currentCost; }
    /// Remaining price in standard balance, as stored.
    int CurrentCostWithStandartBalance() const { return _currentCostWithStandartBalance; }
    MoneyType Currency() const { return currency; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Start() override;
    void Update() override;

    void ConfigureByConfigs();
    /// One frame of spending while the player may act.
    void UpdateSPS(float dt);
    /// Advances the label counter; true on the frame it reaches its maximum.
    bool IsCanvasAvailableToUpdateText();
    void ShowCost();
    /// Standard balance from the current remainder; never 0 while something is left to pay.
    void RecomputeStandardBalance();
    void SaveRemainder();
    engine::Routine SwapMarks(engine::Ref<engine::Object> hide, engine::Ref<engine::Object> show);
    PlayerMovement* Movement() const;

    int _currentCost = 0;
    int _currentCostWithStandartBalance = 0;
    float _currentCostDamage = 0;
    float _currentSpendPerSecondMultiplier = 0;
    bool _isActivated = false;
    bool _isBought = false;
    bool _costLoaded = false;
    bool _isSpendingMoney = false;
    bool _spendInLastTurn = false;
    double _timeToStartSpendMoney = 0;
    float _timeToWaitBeforeSpendMoney = 1;
    int _framesForUpdateCanvases = 0;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<SaveKeys> _saveKeys;
    bool _saveKeysLooked = false;
    engine::RoutineHandle _unlockAnimation;
};
