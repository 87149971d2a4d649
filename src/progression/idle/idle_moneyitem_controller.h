#pragma once
// An idle income station in a room: it fills with money units over time up to a capacity, and the doctor
// empties it by standing in its take zone (a few units as thrown cash piles, the rest straight into the
// wallet). Its levels raise the capacity and the fill rate; only the level is saved.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "hospital/config/costs_config.h"

namespace engine {
class Text;
}
class CashGenerator;
class PlayerMovement;
class SaveKeys;
class TakeableItemTriggerZone;

class IdleMoneyitemController : public engine::Behaviour {
public:
    /// At most this many units of a payout are thrown as piles.
    static constexpr int kMaxPiles = 5;

    // Set by the scene.
    std::string _roomName;
    engine::Ref<engine::Text> _countText;
    engine::Ref<TakeableItemTriggerZone> _takeZone;
    engine::Event<> _onTakeItem;
    /// Colour codes of the count when empty and when not.
    std::string _redColorCode = "ffffffff", _whiteColorCode = "ffffffff";

    const std::string& RoomName() const { return _roomName; }
    int CurrCount() const { return _currCount; }
    void SetCurrCount(int count);
    int MaxCount() const { return _maxCount; }
    float RestoreProgress() const { return _restoreProgress; }
    int CurrentUpgradeLevel() const { return _currUpgradeLevel; }
    int MaxUpgradeLevel() const { return static_cast<int>(_upgradesData.upgradeData.size()) - 1; }
    int CurrentUpgradeCost() const;
    bool CanUpgradeLevel() const { return _currUpgradeLevel < MaxUpgradeLevel(); }
    int MoneyUpgradeReward() const { return _upgradesData.moneyUpgradeReward; }
    const std::string& SpriteIconName() const { return _upgradesData.iconSpriteName; }
    /// The counter's text as shown.
    std::string CountLabel() const;

    /// Wired to the take zone's completion.
    void TryTakeItemByPlayer() { TryTakeItem(true); }
    void TryTakeItem(bool invokeByPlayer);
    void UpdateLevel();
    /// The next level for its price, reported; false at the top level or when the wallet is short. Every
    /// window of the station buys through here.
    bool BuyLevel();
    /// Wired to the station's button: shows the station window for this station.
    void OpenMenu();
    /// Takes the economy's prices again, after a change of its cost multiplier.
    void UpdateUpgradesCosts();
    /// Level i's price of the next level becomes price i; levels beyond the list keep theirs.
    void SetUpgradesCostsValues(const std::vector<int>& prices);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void InitializeByConfig();
    void ReloadLevelData();
    void RedrawCount();

    int _maxCount = 0;
    int _currCount = 0;
    float _restoreDuration = 0;
    int _currUpgradeLevel = 0;
    IdlePointData _upgradesData;
    engine::Ref<SaveKeys> _saveKeys;
    engine::Ref<CashGenerator> _cashGenerator;
    float _restoreProgress = 0;
    engine::Ref<PlayerMovement> _playerMovement;
};
