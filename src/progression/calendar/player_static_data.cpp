/*
 * Turns stored dates and counts into reward windows. InitializeOffline starts a chain in which a
 * Show function answers at once whether its step was scheduled; if it was, the step's callback
 * moves the chain on later, and if not, the caller must do so itself. The windows open from
 * delayed calls, which look up the screens only when they run. The dates and counts live in the
 * current world's preferences store, while staff and patient figures are gathered from the level's
 * room hubs.
 */
#include "progression/calendar/player_static_data.h"

#include <array>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/delayed/zel_delayed.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/rooms/room_model.h"
#include "hospital/staff/assistants_manager.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/daily_reward_overlay.h"
#include "ui/overlays/offline_income_overlay.h"
#include "ui/screens/tkgui.h"

namespace {

// Awake overwrites this reference, so i() answers the calendar that woke last.
struct Current {
    engine::Ref<PlayerStaticData> calendar;
};

// Each name is joined to the room key prefix to form a store key, so a changed spelling would make
// a bought room count as closed.
constexpr std::array<const char*, 12> kRooms = {"Trauma",        "Infection", "Surgery", "Mutant",
                                                "Weird",         "Zombie",    "Seasons", "Extremal Surgery",
                                                "Skin Diseases", "Sculpture", "Plague",  "Siren"};
constexpr float kFirstWindowDelay = 2;
constexpr float kOfflineAfterDailyDelay = 0.5f;
constexpr double kSecondsPerDay = 86400;
constexpr float kStaffShare = 0.06f;
constexpr double kTeleportShare = 0.3;

engine::PrefsStore& Store() {
    return engine::World::Current().Prefs();
}

// Null while there are no configs; callers must test the answer each time, and none keeps the
// pointer across a delay.
const GameLevelConfig* Tuning() {
    GameConfigs* configs = GameConfigs::i();
    return configs ? configs->GetGameConfig() : nullptr;
}

// The level's table comes first; the game-wide one serves when there is no level hub or the hub
// holds no costs.
const CostsConfig* Costs() {
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (std::shared_ptr<CostsConfig> costs = hub->GetParameters<CostsConfig>()) return costs.get();
    GameConfigs* configs = GameConfigs::i();
    return configs ? configs->GetCostsConfig() : nullptr;
}

Torvik::UI::TKGUI* Screens() {
    return Torvik::UI::TKGUI::i();
}

// Applies no filter for open or active rooms: one caller keeps the active ones, the other the
// bought ones.
std::vector<RoomLinkHub*> LevelRooms() {
    std::vector<RoomLinkHub*> rooms;
    LevelLinkHub* hub = LevelLinkHub::i();
    if (!hub) return rooms;
    if (const LevelLinkHub::MultitonTable* table = hub->GetAllMultitonInstances<RoomLinkHub>())
        for (const auto& [key, instance] : *table)
            if (auto* room = static_cast<RoomLinkHub*>(instance.Get())) rooms.push_back(room);
    return rooms;
}

}  // namespace

PlayerStaticData* PlayerStaticData::i() {
    return engine::RunState<Current>().calendar.Get();
}

void PlayerStaticData::SaveCurrentTime(const std::string& key) {
    SaveDateTime(key, player_dates::Now());
}

void PlayerStaticData::SaveDateTime(const std::string& key, PlayerDate date) {
    Store().SetString(key, player_dates::ToText(date));
}

std::optional<PlayerDate> PlayerStaticData::LoadDateTime(const std::string& key) {
    if (!Store().HasKey(key)) return std::nullopt;
    std::optional<PlayerDate> date = player_dates::FromText(Store().GetString(key));
    // A date after now was written by a clock that has since been set back: it counts as missing, so that
    // nothing waits for it once the clock is right. Now is taken in the stored form's precision, as the
    // stored form rounds: a date stored this very moment is not after it.
    const std::optional<PlayerDate> now = player_dates::FromText(player_dates::ToText(player_dates::Now()));
    if (date && now && date->utc > now->utc) return std::nullopt;
    return date;
}

void PlayerStaticData::Awake() {
    engine::RunState<Current>().calendar = *this;
    // LoadDateTime also answers none for a date that does not parse or lies after now, so such a
    // first start is replaced as well.
    if (!LoadDateTime(kFirstStartDate)) SaveCurrentTime(kFirstStartDate);
    _lastQuitAtWake = LoadDateTime(kLastQuitTime);
}

void PlayerStaticData::OnDestroy() {
    if (_levelChangedSubscribed) GameParametersHub::onLevelChanged().Unsubscribe(_levelChanged);
    _levelChangedSubscribed = false;
}

void PlayerStaticData::OnApplicationPause(bool paused) {
    // A phone may end a paused app without any quit call, so the time is stamped here as well as
    // on quitting.
    if (paused) SaveCurrentTime(kLastQuitTime);
}

void PlayerStaticData::OnApplicationQuit() {
    // Quit and destruction can both come for one calendar; the flag lets only the first of them
    // unsubscribe.
    if (_levelChangedSubscribed) GameParametersHub::onLevelChanged().Unsubscribe(_levelChanged);
    _levelChangedSubscribed = false;
    SaveCurrentTime(kLastQuitTime);
}

void PlayerStaticData::InitializeOffline() {
    if (_isInitialized) return;
    _isInitialized = true;
    _levelChanged =
        GameParametersHub::onLevelChanged().Subscribe(this, &PlayerStaticData::OnLevelChangedHandler);
    _levelChangedSubscribed = true;
    // Clears the leave times of levels 0 to 8 from the run before, so that a teleport pays only
    // for a level left since this point.
    for (int level = 0; level < kLevelsWithQuitTime; ++level)
        Store().SetString(kSceneQuitTimePrefix + std::to_string(level), "-1");
    // Must come before the sequence starts: with neither window scheduled, the event is raised
    // inside this very call and the flag would stay false.
    onAllStartWindowsClosed.Subscribe(this, [this] { _allStartWindowsClosed = true; });

    // The callbacks run later, perhaps after this calendar is gone, so they hold a reference they
    // can test instead of a bare pointer.
    engine::Ref<PlayerStaticData> self(this);
    const bool daily = ShowDailyRewardWindow(kFirstWindowDelay, [self] {
        if (self) self->AfterDailyReward();
    });
    // The daily window's callback now carries the chain on through AfterDailyReward; going further
    // here would open the offline window twice.
    if (daily) return;
    // False means the callback will not be called, so the sequence has to be ended here.
    if (!ShowOfflineIncomeWindow(kFirstWindowDelay, [self] {
            if (self) self->AllStartWindowsClosed();
        }))
        AllStartWindowsClosed();
}

void PlayerStaticData::AfterDailyReward() {
    engine::Ref<PlayerStaticData> self(this);
    if (!ShowOfflineIncomeWindow(kOfflineAfterDailyDelay, [self] {
            if (self) self->AllStartWindowsClosed();
        }))
        AllStartWindowsClosed();
}

void PlayerStaticData::AllStartWindowsClosed() {
    onAllStartWindowsClosed.Raise();
}

int PlayerStaticData::GetDailyRewardsGained() {
    // A count below 0 is none.
    return std::max(0, Store().GetInt(kGainedDailyRewards, 0));
}

void PlayerStaticData::SaveDailyRewardGained() {
    Store().SetInt(kGainedDailyRewards, GetDailyRewardsGained() + 1);
    SaveCurrentTime(kLastDailyRewardDate);
    // At once: a reward granted and then lost in a crash must not be offered again.
    Store().Save();
}

double PlayerStaticData::GetDaysFromLastDailyReward() {
    const std::optional<PlayerDate> last = LoadDateTime(kLastDailyRewardDate);
    if (!last) {
        // The wait starts with the first ask, so the first reward falls due a full day after it. A
        // last date that lies after now restarts the wait in the same way.
        SaveCurrentTime(kLastDailyRewardDate);
        return 0;
    }
    return (player_dates::Now().utc - last->utc) / kSecondsPerDay;
}

bool PlayerStaticData::IsDailyRewardsCollected() {
    const GameLevelConfig* tuning = Tuning();
    if (!tuning) return true;
    // Row 0 of the table is no reward day: 8 rows hold days 1 to 7, and all are collected once the
    // count is 7. With no table rows the limit is -1, which any count meets.
    return GetDailyRewardsGained() >= static_cast<int>(tuning->dailyRewardsByDays.size()) - 1;
}

int PlayerStaticData::GetOpenedRoomsCount() {
    // The count starts at 1, so it is never 0: with Trauma and Surgery bought the answer is 3, and
    // with all twelve bought it is 13.
    int opened = 1;
    for (const char* room : kRooms)
        opened += IsRoomOpened(std::string(RoomModel::kRoomKeyPrefix) + room) ? 1 : 0;
    return opened;
}

bool PlayerStaticData::IsRoomOpened(const std::string& roomKey) {
    // Only a stored 0 means bought; a missing key or any other number reads as closed.
    return Store().HasKey(roomKey) && Store().GetInt(roomKey, 1) == 0;
}

int PlayerStaticData::GetHiredAssistantsCount(const std::string& roomName) {
    LevelLinkHub* hub = LevelLinkHub::i();
    RoomLinkHub* room = hub ? hub->GetMultitonInstance<RoomLinkHub>(roomName) : nullptr;
    AssistantsManager* staff = room ? room->CoreAssistantManager() : nullptr;
    // A missing level, room or staff manager all count as nobody hired.
    return staff ? staff->LastBoughtAssistantsFromeSave() : 0;
}

int PlayerStaticData::GetAllHiredAssistants() {
    int hired = 0;
    for (RoomLinkHub* room : LevelRooms())
        if (room->GetObject().ActiveInHierarchy())
            if (AssistantsManager* staff = room->CoreAssistantManager())
                hired += staff->LastBoughtAssistantsFromeSave();
    return hired;
}

double PlayerStaticData::GetAveragePatientReward() {
    const CostsConfig* costs = Costs();
    double sum = 0;
    int bought = 0;
    for (RoomLinkHub* room : LevelRooms()) {
        // The store decides here, not whether the room's object is active, so this may cover other
        // rooms than GetAllHiredAssistants does.
        if (!IsRoomOpened(std::string(RoomModel::kRoomKeyPrefix) + room->RoomName())) continue;
        ++bought;
        // A bought room with no price row still counts in the divisor: rooms paying 10 and 20 and
        // a third without a row average 10, not 15.
        if (!costs) continue;
        for (const StringInt& row : costs->patientReward)
            if (row.key == room->RoomName()) {
                sum += row.value;
                break;
            }
    }
    // NaN keeps "no bought room" apart from a true average of 0; TeleportIncome turns it into no
    // income.
    return bought == 0 ? std::nan("") : sum / bought;
}

bool PlayerStaticData::ShowDailyRewardWindow(float delay, Callback onClosed) {
    const GameLevelConfig* tuning = Tuning();
    if (!tuning) return false;
    const std::vector<StringInt>& days = tuning->dailyRewardsByDays;
    // Also the row of the day's reward: with none gained yet it is row 1. With 8 rows and 7 gained
    // it is 8, past the table, and no window is due.
    const int currentDay = GetDailyRewardsGained() + 1;
    if (currentDay >= static_cast<int>(days.size())) return false;
    if (tuning->dailyRewardsEnabled != 1) return false;
    // Tested last because the call may write: while rewards are switched off or used up, no
    // waiting time gets started.
    if (GetDaysFromLastDailyReward() < 1.0) return false;

    // The window reads the tuning when it opens: the remote settings may have come in meanwhile.
    Zelmora::Core::ZelDelayed::Call(this, delay, [currentDay, onClosed = std::move(onClosed)] {
        const GameLevelConfig* tuning = Tuning();
        Torvik::UI::TKGUI* screens = Screens();
        // A window that cannot open takes no day, but the sequence behind it goes on.
        if (!tuning || !screens || currentDay >= static_cast<int>(tuning->dailyRewardsByDays.size())) {
            if (onClosed) onClosed();
            return;
        }
        const std::vector<StringInt>& table = tuning->dailyRewardsByDays;
        const int multiplier = tuning->dailyRewardsBaseRvMultiplier;
        const int showNext = tuning->dailyRewardsShowNextRewards;
        DailyRewardOverlay& window = screens->ShowUI<DailyRewardOverlay>();
        // Cards are made for rows 1 onwards, so card indices run one behind the days: day 3 is row
        // 3 and card 2.
        for (size_t d = 1; d < table.size(); ++d)
            window.SpawnCard(table[d].key, table[d].value, multiplier, static_cast<int>(d));
        const StringInt& today = table[static_cast<size_t>(currentDay)];
        // Both handlers below share this flag and keep it alive, so whichever runs first counts
        // the day and the other leaves the count alone.
        auto counted = std::make_shared<bool>(false);
        window.SetCurrentCardIndex(currentDay - 1)
            .SetPreviousCardsState(tuning->dailyRewardsShowPreviousRewards == 1)
            .SetNextCardsAnonimous(showNext == 0   ? 0
                                   : showNext == 1 ? 2
                                                   : 99999)
            .SetCurrentReward(today.key, today.value, multiplier)
            // The day is taken with the claim, before the first of its reward lands; a window closed without
            // a claim (an advert skipped) takes it when it has hidden.
            .OnDayTaken([counted] {
                if (*counted) return;
                *counted = true;
                SaveDailyRewardGained();
            })
            .OnClosed([counted, onClosed] {
                if (!*counted) {
                    *counted = true;
                    SaveDailyRewardGained();
                }
                // Comes after the day has been counted and saved, so the next step of the sequence
                // starts from a settled state.
                if (onClosed) onClosed();
            });
    });
    return true;
}

bool PlayerStaticData::ShowOfflineIncomeWindow(float delay, Callback onClosed) {
    if (!_lastQuitAtWake) return false;
    // A copy, so that the delayed call still measures this absence if the member is reset before
    // it runs.
    const PlayerDate lastQuit = *_lastQuitAtWake;
    Zelmora::Core::ZelDelayed::Call(this, delay, [lastQuit, onClosed = std::move(onClosed)] {
        const GameLevelConfig* tuning = Tuning();
        Torvik::UI::TKGUI* screens = Screens();
        // Measured when the call runs, so the delay and any time spent behind the daily window
        // count as time away.
        const double away = player_dates::Now().utc - lastQuit.utc;
        // The absence must exceed the threshold; one that just equals it pays nothing.
        if (!tuning || !screens || tuning->offlineIncomePerRooms.empty() ||
            away <= tuning->offlineSecondsToGetIncome) {
            if (onClosed) onClosed();
            return;
        }
        const auto rows = static_cast<int>(tuning->offlineIncomePerRooms.size());
        // The count of opened rooms picks the row, and the last row serves all higher counts: of 5
        // rows, 3 opened rooms take row 3 and 13 take row 4.
        const int index = std::min(GetOpenedRoomsCount(), rows - 1);
        screens->ShowUI<OfflineIncomeOverlay>()
            .SetRVMultiplier(tuning->offlineIncomeRvMultiplier)
            .SetBaseReward(tuning->offlineIncomePerRooms[static_cast<size_t>(index)])
            // One absence pays once: the income taken, the absence ends now, also for a later crash.
            .OnClaimed([] {
                SaveCurrentTime(kLastQuitTime);
                // The stamp alone would not do, as the offer is made from the value read at wake;
                // clearing it stops a second offer in this run.
                if (PlayerStaticData* calendar = i()) calendar->_lastQuitAtWake.reset();
                Store().Save();
            })
            .OnceHidden(onClosed);
    });
    return true;
}

int PlayerStaticData::TeleportIncome(double secondsAway, int hiredAssistants, double averagePatientReward) {
    // Written as a negated comparison so that a NaN time fails too, along with zero and negative
    // ones.
    if (!(secondsAway > 0) || std::isnan(averagePatientReward)) return 0;
    const float staff = static_cast<float>(hiredAssistants) * kStaffShare;
    // For 1000 seconds away, 5 assistants and an average reward of 10, staff is 0.3 and the income
    // about 1000 * 0.3 * 10 * 0.3 = 900.
    const double income = secondsAway * static_cast<double>(staff) * averagePatientReward * kTeleportShare;
    return std::max(0, engine::SaturatingCast(income));
}

bool PlayerStaticData::ShowOfflineIncomeWindowFromTeleport(float delay, int sceneIndex) {
    // The "-1" stored at start-up gives none here as well: its masked ticks come to 2^62 - 1,
    // which is past the last allowed tick.
    const std::optional<PlayerDate> left = LoadDateTime(kSceneQuitTimePrefix + std::to_string(sceneIndex));
    if (!left) return false;
    const double away = player_dates::Now().utc - left->utc;
    const int income = TeleportIncome(away, GetAllHiredAssistants(), GetAveragePatientReward());
    if (income < 1) return false;
    const GameLevelConfig* tuning = Tuning();
    const float multiplier = tuning ? tuning->offlineIncomeTeleportRvMultiplier : 2.f;
    // Unlike the start-up windows, this one fixes its amount and multiplier before the delay, so
    // later changes to the staff or tuning do not alter the offer.
    Zelmora::Core::ZelDelayed::Call(this, delay, [income, multiplier] {
        if (Torvik::UI::TKGUI* screens = Screens())
            screens->ShowUI<OfflineIncomeOverlay>()
                .SetRVMultiplier(multiplier)
                .SetBaseReward(income)
                .OnClaimed(nullptr);
    });
    return true;
}

void PlayerStaticData::OnLevelChangedHandler(int current, int next) {
    SaveCurrentTime(kSceneQuitTimePrefix + std::to_string(current));
    // Anything but "-1" means a stored leave time, so a first visit to a level offers nothing.
    if (Store().GetString(kSceneQuitTimePrefix + std::to_string(next), "-1") != "-1")
        ShowOfflineIncomeWindowFromTeleport(kOfflineAfterDailyDelay, next);
}
