/*
 * Refills a station's stock over time and pays all of it out when it is taken. Start loads the
 * configuration before the saved level, because stock limit and refill time are derived from the
 * station's copy of the upgrade table at that level. The economy overwrites the prices in that
 * copy through a registered callback, while capacity and rate stay as configured. BuyLevel charges
 * the player and then has UpdateLevel raise and save the level and derive the figures again.
 */
#include "progression/idle/idle_moneyitem_controller.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/canvas/text.h"
#include "engine/core/console.h"
#include "engine/scene/world.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/player/player_movement.h"
#include "hospital/saves/save_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/idle/idle_station_overlay.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/level/level_link_hub.h"
#include "ui/screens/tkgui.h"

void IdleMoneyitemController::SetCurrCount(int count) {
    _currCount = count;
    // The take zone follows the stock, so changes to the count should go through here; the label
    // is left to the caller.
    if (_takeZone) _takeZone->SetCanTake(count > 0);
}

int IdleMoneyitemController::CurrentUpgradeCost() const {
    const auto& levels = _upgradesData.upgradeData;
    if (levels.empty()) return 0;
    // The price is read from the row of the current level, not the one being bought.
    return levels[static_cast<size_t>(std::clamp(_currUpgradeLevel, 0, MaxUpgradeLevel()))].cost;
}

void IdleMoneyitemController::Start() {
    _saveKeys = GetComponent<SaveKeys>();
    _cashGenerator = GetComponent<CashGenerator>();
    if (LevelLinkHub* hub = LevelLinkHub::i()) _playerMovement = hub->GetModule<PlayerMovement>();
    InitializeByConfig();
    RedrawCount();
    if (SaveKeys* keys = _saveKeys.Get()) {
        // A stored level outside the table reads as the nearest level it has.
        _currUpgradeLevel = std::clamp(keys->GetFirstIntKey(), 0, std::max(0, MaxUpgradeLevel()));
        // InitializeByConfig derived the limit and refill time before the saved level was known,
        // so both are derived again.
        ReloadLevelData();
        RedrawCount();
    }
}

void IdleMoneyitemController::OnDestroy() {
    // The registration holds this object and method, so it has to be dropped before the object
    // goes.
    EconomicManager::UnregisterCostCallback(this, &IdleMoneyitemController::UpdateUpgradesCosts);
}

void IdleMoneyitemController::InitializeByConfig() {
    const GameLevelConfig& tuning = LevelConfig();
    if (_takeZone) _takeZone->Initialize(tuning.itemsTakeDuration, tuning.itemsTakeUIHideShowDuration);
    const CostsConfig& costs = LevelCosts();
    const auto row = std::find_if(costs.idlePointUpgradeCosts.begin(), costs.idlePointUpgradeCosts.end(),
                                  [this](const IdlePointData& r) { return r.roomName == _roomName; });
    if (row == costs.idlePointUpgradeCosts.end()) {
        engine::Console::Error(
            fmt::format("no idle station row for the room \"{}\"; add it to the costs table", _roomName),
            this);
        return;
    }
    _upgradesData = *row;  // the station's own copy
    // The table is copied first because the prices are written into its rows.
    SetUpgradesCostsValues(EconomicManager::RegisterEconomicScriptWithListAndCallback(
        EconomicScriptWithCallback::IdlePointUprade, _roomName, 0, this,
        &IdleMoneyitemController::UpdateUpgradesCosts));
    ReloadLevelData();
}

void IdleMoneyitemController::UpdateUpgradesCosts() {
    SetUpgradesCostsValues(EconomicManager::GetActualCostsForEconomicScriptWithCallback(
        EconomicScriptWithCallback::IdlePointUprade, _roomName, 0));
}

void IdleMoneyitemController::SetUpgradesCostsValues(const std::vector<int>& prices) {
    // Prices pair with levels by position: with 5 levels and 3 prices, levels 0 to 2 change and
    // the others keep their cost. Surplus prices are ignored.
    for (size_t i = 0; i < _upgradesData.upgradeData.size() && i < prices.size(); ++i)
        _upgradesData.upgradeData[i].cost = prices[i];
}

void IdleMoneyitemController::ReloadLevelData() {
    const auto& levels = _upgradesData.upgradeData;
    if (levels.empty()) return;
    const UpgradeFloatData& level =
        levels[static_cast<size_t>(std::clamp(_currUpgradeLevel, 0, MaxUpgradeLevel()))];
    _maxCount = level.capacity;
    // The table gives units per second: 0.5 makes one unit take 2 seconds. A rate of 0 or less
    // gives 0, which Update takes as no refill.
    _restoreDuration = level.value > 0 ? 1 / level.value : 0;
}

void IdleMoneyitemController::Update() {
    if (_currCount >= _maxCount || _restoreDuration <= 0) return;
    // With a duration of 2 and frames of 0.5 seconds each frame adds 0.25; the unit comes on the
    // fifth frame, at 1.25, and 0.25 is left over.
    _restoreProgress += static_cast<float>(GetWorld().GetTime().deltaTime) / _restoreDuration;
    if (_restoreProgress <= 1) return;
    // At most one unit a frame; the rest of the progress carries over.
    SetCurrCount(_currCount + 1);
    _restoreProgress -= 1;
    // A full stock keeps no leftover, so refilling starts from zero after the next take.
    if (_currCount >= _maxCount) _restoreProgress = 0;
    RedrawCount();
}

std::string IdleMoneyitemController::CountLabel() const {
    return fmt::format("<color=#{}>{}</color> / {}", _currCount > 0 ? _whiteColorCode : _redColorCode,
                       _currCount, _maxCount);
}

void IdleMoneyitemController::RedrawCount() {
    if (_countText) _countText->SetText(CountLabel());
}

void IdleMoneyitemController::TryTakeItem(bool invokeByPlayer) {
    if (_currCount <= 0) return;
    // A disabled player blocks taking, but a level without a player module does not.
    if (const PlayerMovement* movement = _playerMovement.Get(); movement && !movement->IsActiveAndEnabled())
        return;
    const int count = _currCount;
    ResourceEventsManager::RewardOnCollectIdlePoint(count);
    const int piles = std::min(count, kMaxPiles);
    if (CashGenerator* cash = _cashGenerator.Get())
        cash->GenerateCash(piles);
    else
        PlayerMoney::AddMoney(piles);
    // What exceeds the pile limit goes straight to the wallet: if the limit were 20, a stock of 50
    // would send 20 through piles and 30 here.
    if (count > piles) PlayerMoney::AddMoney(count - piles);
    SetCurrCount(0);
    if (invokeByPlayer) RedrawCount();
    // Raised last, so listeners find the stock already at zero.
    _onTakeItem.Raise();
}

void IdleMoneyitemController::UpdateLevel() {
    if (!CanUpgradeLevel()) return;
    ++_currUpgradeLevel;
    ReloadLevelData();
    if (SaveKeys* keys = _saveKeys.Get()) keys->SaveFirstKey(_currUpgradeLevel);
    RedrawCount();
}

bool IdleMoneyitemController::BuyLevel() {
    // Read before UpdateLevel moves to the next row, so the amount reported below is the one paid.
    const int price = CurrentUpgradeCost();
    // The level test comes first, so no money is spent when there is nothing left to buy.
    if (!CanUpgradeLevel() || !PlayerMoney::TrySpendMoney(price)) return false;
    ResourceEventsManager::OnUnlockUpgradeIdlePoint(price);
    UpdateLevel();
    Kelvane::StatsWrapper::Track(Kelvane::TrackId::IdleUpgrade, "sector",
                                 std::to_string(SectorIndexOf(_roomName)));
    return true;
}

void IdleMoneyitemController::OpenMenu() {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    if (!screens) return;
    screens->ShowUI<IdleStationOverlay>().SetActiveIdlePoint(this);
}
