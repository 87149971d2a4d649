#pragma once
// The player calendar: the dates the game keeps across runs (first start, last quit, last daily reward, the
// time each level was left), the count of daily rewards taken, and the start-up sequence of reward windows:
// the daily reward, then the offline income, then onAllStartWindowsClosed. It also offers income on a
// teleport back to a level left earlier in this run.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "progression/calendar/player_dates.h"

class CostsConfig;
class GameLevelConfig;

class PlayerStaticData : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kFirstStartDate = "firstStartDate";
    static constexpr const char* kLastQuitTime = "lastQuitTime";
    static constexpr const char* kGainedDailyRewards = "gainedDailyRewards";
    static constexpr const char* kLastDailyRewardDate = "lastDailyRewardDate";
    static constexpr const char* kSceneQuitTimePrefix = "sceneQuitTime_";
    static constexpr int kLevelsWithQuitTime = 9;

    /// Raised once per start-up sequence, when the reward windows are done.
    engine::Event<> onAllStartWindowsClosed;
    bool IsAllStartWindowsClosed() const { return _allStartWindowsClosed; }

    /// The live calendar, or null.
    static PlayerStaticData* i();

    static void SaveCurrentTime(const std::string& key);
    static void SaveDateTime(const std::string& key, PlayerDate date);
    /// None when the entry is missing, does not parse, or lies after now (a clock that was set back).
    static std::optional<PlayerDate> LoadDateTime(const std::string& key);

    /// Runs the start-up sequence, once per calendar.
    void InitializeOffline();
    bool IsInitialized() const { return _isInitialized; }

    static int GetDailyRewardsGained();
    static void SaveDailyRewardGained();
    /// Fractional days since the last daily reward; stamps now and answers 0 when there is none.
    static double GetDaysFromLastDailyReward();
    static bool IsDailyRewardsCollected();

    /// 1 and the bought rooms among the twelve.
    static int GetOpenedRoomsCount();
    static bool IsRoomOpened(const std::string& roomKey);
    static int GetHiredAssistantsCount(const std::string& roomName);
    /// Staff hired in the active rooms of the current level.
    static int GetAllHiredAssistants();
    /// The mean patient reward over the bought rooms of the current level; NaN when none is bought.
    static double GetAveragePatientReward();

    /// Opens the daily reward window after the delay when it is due; answers whether it is.
    bool ShowDailyRewardWindow(float delay, Callback onClosed);
    /// With a last quit time known, decides after the delay: the window when the absence was long enough, or
    /// onClosed at once. Answers whether a last quit time is known.
    bool ShowOfflineIncomeWindow(float delay, Callback onClosed);
    /// The window with the income earned since the level was left; answers whether it will open.
    bool ShowOfflineIncomeWindowFromTeleport(float delay, int sceneIndex);
    /// The income a teleport back to a level left that many seconds ago pays.
    static int TeleportIncome(double secondsAway, int hiredAssistants, double averagePatientReward);

    void OnLevelChangedHandler(int current, int next);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void AllStartWindowsClosed();
    void AfterDailyReward();

    bool _isInitialized = false;
    bool _allStartWindowsClosed = false;
    bool _levelChangedSubscribed = false;
    /// The last quit time as it stood when the calendar woke: a pause behind the daily window stamps a new
    /// one, which must not shorten this absence.
    std::optional<PlayerDate> _lastQuitAtWake;
    engine::SubscriptionId _levelChanged{};
};
