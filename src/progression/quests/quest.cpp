/*
 * Counts one quest's events towards a target and keeps the count in the store. LoadProgress must
 * come before ConfigureByConfig: loading clears the ready flag, and configuring sets it again when
 * the loaded count already meets the target. Below the target a count is saved silently; reaching
 * it raises both events instead.
 */
#include "progression/quests/quest.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/numbers.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/config/game_level_config.h"

namespace {
engine::PrefsStore& Store() {
    return engine::World::Current().Prefs();
}
}  // namespace

void Quest::ConfigureByConfig(const GameLevelConfig& config, int openedSectors) {
    const std::vector<DailyQuestsByRoomData>& rows = config.dailyQuestsByRoomsCount;
    // std::clamp needs a lower bound no greater than the upper one, and an empty table would give
    // 0 and -1. The quest then keeps the target and reward it has.
    if (rows.empty()) return;
    // With five rows, 7 opened rooms use the last one, index 4.
    const DailyQuestsByRoomData& row =
        rows[static_cast<size_t>(std::clamp(openedSectors, 0, static_cast<int>(rows.size()) - 1))];
    int target = 1;
    switch (_questType) {
        case QuestType::HealPatients:
            target = row.healPatients;
            break;
        case QuestType::UnlockBunks:
            target = row.unlockBeds;
            break;
        case QuestType::UnlockAssitants:
            target = row.hireDoctors;
            break;
        case QuestType::UnlockRooms:
            target = row.openRooms;
            break;
    }
    // A target of 0 would leave the progress undefined.
    _targetValue = std::max(1, target);
    // The cash reward is the product in single precision, as the multiplier is kept.
    const float reward = _questType == QuestType::UnlockRooms
                             ? _rewardMultiplier
                             : _rewardMultiplier * static_cast<float>(row.baseCashReward);
    // With multiplier 2 and a base of 50 the reward is 100, but for UnlockRooms it is 2, as there
    // the multiplier is the amount itself. A negative product pays 0.
    _rewardValue = std::max(0, engine::SaturatingCast(static_cast<double>(reward)));
    // A count stored at its target is ready as it stands: later events add nothing to a finished quest.
    if (_currentValue >= _targetValue) {
        _currentValue = _targetValue;
        _rewardIsReady = true;
    }
}

void Quest::AddToCurrentValue(int addToValue) {
    if (_rewardIsReady) return;
    _currentValue += addToValue;
    if (_currentValue < _targetValue) {
        SaveProgress();
        return;
    }
    // An overshoot is cut off: 2 plus 5 with target 3 ends at 3. This path does not save;
    // QuestsManager does so when it hears onProgressChanged.
    _currentValue = _targetValue;
    _rewardIsReady = true;
    onRewardReady.Raise();
    onProgressChanged.Raise();
}

void Quest::LoadProgress() {
    _currentValue = std::max(0, Store().GetInt(_saveKey + "_progress", 0));
    _rewardIsReady = false;
    engine::Console::Info("[" + _saveKey + "]LoadProgress: " + std::to_string(_currentValue));
}

void Quest::SaveProgress() const {
    Store().SetInt(_saveKey + "_progress", _currentValue);
    engine::Console::Info("[" + _saveKey + "]SaveProgress: " + std::to_string(_currentValue));
}

// Leaves the store alone, as ResetQuests writes the zero itself. Clearing the ready flag lets
// AddToCurrentValue count again.
void Quest::SetCurrentValue(int value) {
    _currentValue = std::max(0, value);
    _rewardIsReady = false;
}
