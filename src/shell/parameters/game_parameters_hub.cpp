/*
 * Keeps the game's shared parameters, events and booster records in one HubState held by
 * engine::RunState, so the static methods have no data of their own. The event accessors give
 * references into that state, for subscribing as well as raising. The ticket count and the
 * WatchedIS count are also written to the preferences and announce their changes; the other values
 * are not stored.
 */
#include "shell/parameters/game_parameters_hub.h"

#include "engine/core/run_state.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "services/ads/inter_controller.h"

namespace {

constexpr const char* kBonusTicketsKey = "BonusTickets";
constexpr const char* kWatchedIsKey = "WatchedIS";

struct HubState {
    engine::Event<> needToStopMoving, remoteConfigUpdated, languageChanged, rollersStart, rollersEnd,
        watchedISChanged, bonusTicketsCountChanged;
    engine::Event<int, int> levelChanged;
    bool useRewardedInterstitial = false;
    float timeBetweenInterstitials = 90;
    int watchedIS = -1;  // not read yet
    int bonusTickets = 0;
    int startTutorStageIndexToShowIS = 10;
    bool isWatchingAd = false;
    GameParametersHub::Fields fields;
    std::map<std::string, InGameBonus> bonuses;
};

HubState& State() {
    return engine::RunState<HubState>();
}
// Asked of the current world at each use, so no reference to an earlier world's store is kept.
engine::PrefsStore& Prefs() {
    return engine::World::Current().Prefs();
}

}  // namespace

engine::Event<>& GameParametersHub::onNeedToStopMoving() {
    return State().needToStopMoving;
}
engine::Event<>& GameParametersHub::onRemoteConfigUpdated() {
    return State().remoteConfigUpdated;
}
engine::Event<>& GameParametersHub::onLanguageChanged() {
    return State().languageChanged;
}
engine::Event<>& GameParametersHub::onRollersStart() {
    return State().rollersStart;
}
engine::Event<>& GameParametersHub::onRollersEnd() {
    return State().rollersEnd;
}
engine::Event<int, int>& GameParametersHub::onLevelChanged() {
    return State().levelChanged;
}
engine::Event<>& GameParametersHub::onWatchedIS() {
    return State().watchedISChanged;
}
engine::Event<>& GameParametersHub::onBonusTicketsCountChanged() {
    return State().bonusTicketsCountChanged;
}

int GameParametersHub::BonusTickets() {
    return State().bonusTickets;
}

void GameParametersHub::SetBonusTickets(int count) {
    // The state changes before the event, so a listener calling BonusTickets gets the new count,
    // though the store does not have it yet.
    State().bonusTickets = count;
    onBonusTicketsCountChanged().Raise();
    Prefs().SetInt(kBonusTicketsKey, count);
    Prefs().Save();
}

int GameParametersHub::WatchedIS() {
    HubState& s = State();
    // The first call replaces the -1 with the stored count, or with 0 when there is none; later
    // calls skip the store. A count set beforehand also replaces the -1, and the store is then not
    // read.
    if (s.watchedIS == -1) s.watchedIS = Prefs().GetInt(kWatchedIsKey, 0);
    return s.watchedIS;
}

void GameParametersHub::SetWatchedIS(int count) {
    State().watchedIS = count;
    Prefs().SetInt(kWatchedIsKey, count);
    Prefs().Save();
    // Raised last, after both the state and the preferences have been given the new count.
    onWatchedIS().Raise();
}

bool GameParametersHub::IsWatchingAd() {
    return State().isWatchingAd;
}
void GameParametersHub::SetIsWatchingAd(bool watching) {
    State().isWatchingAd = watching;
    // Every advert restarts the automatic interstitials' wait, when it starts and when it ends; the shell
    // between two levels has no scheduler, and the flag alone changes.
    if (InterController* scheduler = InterController::i()) scheduler->UpdateLastUsedTime();
}
bool GameParametersHub::UseRewardedInterstitial() {
    return State().useRewardedInterstitial;
}
// Like the other plain setters below, this raises no event; a reader that keeps a copy has to be
// told separately, for instance through onRemoteConfigUpdated.
void GameParametersHub::SetUseRewardedInterstitial(bool use) {
    State().useRewardedInterstitial = use;
}
float GameParametersHub::TimeBetweenInterstitials() {
    return State().timeBetweenInterstitials;
}
void GameParametersHub::SetTimeBetweenInterstitials(float seconds) {
    State().timeBetweenInterstitials = seconds;
}
int GameParametersHub::StartTutorStageIndexToShowIS() {
    return State().startTutorStageIndexToShowIS;
}
void GameParametersHub::SetStartTutorStageIndexToShowIS(int stage) {
    State().startTutorStageIndexToShowIS = stage;
}

void GameParametersHub::AddIngameBonus(const InGameBonus& bonus) {
    auto& bonuses = State().bonuses;
    // emplace leaves an existing entry as it is, so without the erase a second bonus of the same
    // name would be ignored. The erase also ends the old record, and with it any pointer
    // GetIngameBonus gave out for that name; pointers to other names stay valid.
    bonuses.erase(bonus.name);
    bonuses.emplace(bonus.name, bonus);
}

const InGameBonus* GameParametersHub::GetIngameBonus(const std::string& name) {
    auto& bonuses = State().bonuses;
    auto it = bonuses.find(name);
    return it == bonuses.end() ? nullptr : &it->second;
}

// A live reference: a written field counts for the next reader at once, and no event tells of it.
GameParametersHub::Fields& GameParametersHub::Values() {
    return State().fields;
}
