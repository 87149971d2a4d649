#pragma once
// One daily quest: it counts one kind of hospital event up to a target from the tuning table, then waits to
// be claimed. Its count and claim are kept in the store under its key.

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

class GameLevelConfig;

enum class QuestType { HealPatients = 0, UnlockBunks = 1, UnlockAssitants = 2, UnlockRooms = 3 };
enum class RewardType { Cash = 0, Tickets = 1, Keys = 2 };

struct QuestReward {
    RewardType type = RewardType::Cash;
    int value = 0;
};

class Quest {
public:
    // Set by the scene.
    QuestType _questType = QuestType::HealPatients;
    /// The caption's translation term.
    std::string _description;
    std::string _saveKey;
    RewardType _rewardType = RewardType::Cash;
    /// The row's icon glyph.
    std::string _icon;
    float _rewardMultiplier = 1;

    engine::Event<> onRewardReady;
    engine::Event<> onProgressChanged;
    bool IsClaimed = false;

    const std::string& SaveKey() const { return _saveKey; }
    QuestReward Reward() const { return {_rewardType, _rewardValue}; }
    const std::string& Description() const { return _description; }
    const std::string& Icon() const { return _icon; }
    int TargetValue() const { return _targetValue; }
    int CurrentValue() const { return _currentValue; }
    QuestType GetQuestType() const { return _questType; }
    float Progress() const { return static_cast<float>(_currentValue) / static_cast<float>(_targetValue); }
    float CashRewardMultiplier() const { return _rewardMultiplier; }
    bool RewardIsReady() const { return _rewardIsReady; }

    /// Takes the target and reward from the table's row for that many opened rooms (clamped to the table).
    void ConfigureByConfig(const GameLevelConfig& config, int openedSectors);
    /// Counts events; each count is stored at once. At the target the quest is ready and counts no more.
    void AddToCurrentValue(int addToValue);
    void LoadProgress();
    void SaveProgress() const;
    /// Starts the count afresh after a reset.
    void SetCurrentValue(int value);

private:
    int _targetValue = 1;
    int _rewardValue = 0;
    int _currentValue = 0;
    bool _rewardIsReady = false;
};

template <>
struct engine::EnumNames<QuestType> {
    using E = QuestType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> values = {
        {{E::HealPatients, "HealPatients"},
         {E::UnlockBunks, "UnlockBunks"},
         {E::UnlockAssitants, "UnlockAssitants"},
         {E::UnlockRooms, "UnlockRooms"}}};
};
