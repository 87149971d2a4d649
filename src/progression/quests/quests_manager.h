#pragma once
// Owns the daily quests: counts the hospital's events into them, resets them a tuning number of hours after
// the last reset with targets for the rooms opened then, and pays claims from the daily quests window.

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "progression/calendar/player_dates.h"
#include "progression/quests/quest.h"

class GameLevelConfig;
class DailyQuestsOverlay;

class QuestsManager : public engine::Behaviour {
public:
    static constexpr const char* kLastReset = "lastDailyQuestsReset";
    static constexpr const char* kLastOpenedRooms = "lastOpenedRooms";

    // Set by the scene.
    std::vector<std::shared_ptr<Quest>> _dailyQuests;

    static QuestsManager* i();

    /// Refreshes the window, then shows it; the HUD's quest button.
    void ShowQuestsWindow();
    void ClaimQuest(int index);
    void ClaimAll();

    const std::vector<std::shared_ptr<Quest>>& Quests() const { return _dailyQuests; }
    int ReadyToClaimCount() const;
    int CompletedCount() const;
    int OpenedRooms() const { return _openedRooms; }
    int LastOpenedRooms() const { return _lastOpenedRooms; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Initialize();
    void ResetQuests();
    void StoreQuest(const Quest& quest) const;
    void OnQuestProgress(Quest& quest);
    void Claim(Quest& quest, int row);
    void UpdateVisualQuests();
    DailyQuestsOverlay* Window() const;

    PlayerDate _lastDailyQuestsReset;
    const GameLevelConfig* _config = nullptr;
    int _openedRooms = 1;
    int _lastOpenedRooms = 1;
    bool _initialized = false;
};
