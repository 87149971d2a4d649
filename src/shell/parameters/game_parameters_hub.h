#pragma once
// Game-wide runtime parameters and game-wide events. A static interface; its state belongs to the run.

#include <map>
#include <string>

#include "engine/core/event.h"
#include "progression/boosters/in_game_bonus.h"

class GameParametersHub {
public:
    // Events.
    static engine::Event<>& onNeedToStopMoving();
    static engine::Event<>& onRemoteConfigUpdated();
    static engine::Event<>& onLanguageChanged();
    static engine::Event<>& onRollersStart();
    static engine::Event<>& onRollersEnd();
    /// The player left level `current` for level `next`.
    static engine::Event<int, int>& onLevelChanged();
    static engine::Event<>& onWatchedIS();
    static engine::Event<>& onBonusTicketsCountChanged();

    static void NeedToStopMoving() { onNeedToStopMoving().Raise(); }
    static void LanguageChanged() { onLanguageChanged().Raise(); }
    static void RollersStart() { onRollersStart().Raise(); }
    static void RollersEnd() { onRollersEnd().Raise(); }
    static void LevelChanged(int current, int next) { onLevelChanged().Raise(current, next); }
    static void ApplyRemoteConfig() { onRemoteConfigUpdated().Raise(); }

    // Properties.
    static int BonusTickets();
    /// Raises the change event, then stores the count and saves the store at once.
    static void SetBonusTickets(int count);
    /// Read from the store on first use.
    static int WatchedIS();
    static void SetWatchedIS(int count);
    static bool IsWatchingAd();
    static void SetIsWatchingAd(bool watching);
    static bool UseRewardedInterstitial();
    static void SetUseRewardedInterstitial(bool use);
    static float TimeBetweenInterstitials();
    static void SetTimeBetweenInterstitials(float seconds);
    static int StartTutorStageIndexToShowIS();
    static void SetStartTutorStageIndexToShowIS(int stage);

    // Booster timings by name.
    static void AddIngameBonus(const InGameBonus& bonus);
    /// The record of that name, or null.
    static const InGameBonus* GetIngameBonus(const std::string& name);

    /// The plain fields, read and written directly.
    struct Fields {
        bool AssistantsSeePlayersPatients = false;
        float moneyMultiplier = 0;
        float magnetForceMultiplier = 1;
        float playerSpeedMultiplier = 1;
        float pickupSpeedMultiplier = 1;
        float ingameBonus_rollerSkatersSpeedMultiplier = 0;
        float ingameBonus_vipDay_speedMultiplier = 0;
        float ingameBonus_vipDay_pickupSpeedMultiplier = 0;
        float ingameBonus_vipDay_patientsSpeedMultiplier = 0;
    };
    static Fields& Values();
};
