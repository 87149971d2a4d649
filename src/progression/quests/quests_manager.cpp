/*
 * Ties the daily quests to hospital events, the store, the quests window and the HUD. Initialize
 * settles the reset first, then loads each quest, then subscribes and configures it; the later
 * steps rely on the earlier ones. From then on an event adds 1 to its quests, and a quest that
 * reaches its target comes back through OnQuestProgress to be stored and shown. Claims from the
 * window are marked in the store before the reward is sent flying. A quest's index in _dailyQuests
 * is also its row in the window, so both must keep the same order.
 */
#include "progression/quests/quests_manager.h"

#include "engine/core/console.h"
#include "engine/core/run_state.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/player/player_inventory.h"
#include "hospital/rooms/model_container.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "progression/calendar/player_static_data.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/daily_quests_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/overlays/reward_flight.h"
#include "ui/screens/tkgui.h"

namespace {
struct Current {
    engine::Ref<QuestsManager> manager;
};

constexpr int kCashIcons = 15;
constexpr float kReady = 0.99f;
constexpr double kSecondsPerHour = 3600;

engine::PrefsStore& Store() {
    return engine::World::Current().Prefs();
}

engine::Event<>& EventOf(QuestType type) {
    switch (type) {
        case QuestType::HealPatients:
            return PlayerInventory::onPatientHealed();
        case QuestType::UnlockBunks:
            return BunkController::onBunkUnlocked();
        case QuestType::UnlockAssitants:
            return AssistantsManager::onAssitantHired();
        case QuestType::UnlockRooms:
            return RoomBuyTriggerController::onRoomBought();
    }
    // Reached only by a value outside the four enumerators, for instance one cast from bad scene
    // data; such a quest counts healed patients.
    return PlayerInventory::onPatientHealed();
}
}  // namespace

QuestsManager* QuestsManager::i() {
    return engine::RunState<Current>().manager.Get();
}

void QuestsManager::Awake() {
    engine::RunState<Current>().manager = *this;
}

void QuestsManager::Start() {
    Initialize();
}

void QuestsManager::Initialize() {
    // A second run would subscribe everything again, and each event would then count twice.
    if (_initialized) return;
    _initialized = true;
    GameConfigs* configs = GameConfigs::i();
    _config = configs ? configs->GetGameConfig() : nullptr;
    if (DailyQuestsOverlay* window = Window()) {
        window->onClaimAllPressed.Subscribe(this, &QuestsManager::ClaimAll);
        window->onManuallyClaimed.Subscribe(this, &QuestsManager::ClaimQuest);
    }
    // Keeps the live room count up to date after the starting value is read below. It feeds the
    // next reset, not the targets of the quests now running.
    RoomBuyTriggerController::onRoomBought().Subscribe(this, [this] { ++_openedRooms; });

    const ModelContainer* model = configs ? configs->GetGameModel() : nullptr;
    // The loaded model is preferred; the saved player data stands in when there is no model.
    _openedRooms = model ? model->gameModel.OpenedRoomsCount() : PlayerStaticData::GetOpenedRoomsCount();
    const int rows = _config ? static_cast<int>(_config->dailyQuestsByRoomsCount.size()) : 1;
    // Keeps a row index inside the table, which may be shorter than the one an earlier stored
    // value was made for. With no rows the upper bound is held at 0, so std::clamp still gets a
    // valid range.
    const auto clampRow = [rows](int row) { return std::clamp(row, 0, std::max(0, rows - 1)); };

    if (std::optional<PlayerDate> last = PlayerStaticData::LoadDateTime(kLastReset)) {
        _lastDailyQuestsReset = *last;
        // Targets come from the rooms opened at the last reset. A player who had 2 rooms then and
        // opens a third keeps the targets of row 2 until the next reset, so a quest does not grow
        // harder while it is being played.
        _lastOpenedRooms = clampRow(Store().GetInt(kLastOpenedRooms, _openedRooms));
    } else {
        // On a first start the period begins now, so the check below finds about 0 hours and
        // resets nothing.
        _lastDailyQuestsReset = player_dates::Now();
        PlayerStaticData::SaveDateTime(kLastReset, _lastDailyQuestsReset);
        _lastOpenedRooms = clampRow(_openedRooms);
        Store().SetInt(kLastOpenedRooms, _lastOpenedRooms);
    }
    // Example: a difference of 90000 seconds is 25 hours, which exceeds a period of 24 and resets.
    // Exactly 24 hours does not, and a clock set back gives a negative number that does not
    // either. The check is made once per manager, here.
    const double hours = (player_dates::Now().utc - _lastDailyQuestsReset.utc) / kSecondsPerHour;
    const double period = _config ? _config->hoursBetweenQuestsReset : 24.0;
    // Must stay ahead of the loading loop: the reset writes zeros to the store, and LoadProgress
    // then reads those instead of yesterday's counts.
    if (hours > period) ResetQuests();

    for (const std::shared_ptr<Quest>& quest : _dailyQuests) {
        engine::Console::Info("Loading data for: " + quest->SaveKey());
        quest->LoadProgress();
        const std::string claimed = quest->SaveKey() + "_claimed";
        // A quest without a stored claim counts as unclaimed.
        quest->IsClaimed = Store().HasKey(claimed) && Store().GetInt(claimed) == 1;
    }
    for (const std::shared_ptr<Quest>& quest : _dailyQuests) {
        Quest* q = quest.get();
        // The raw pointer stays valid only while _dailyQuests holds the quest, so a quest must not
        // be removed from the list while these subscriptions live.
        EventOf(q->GetQuestType()).Subscribe(this, [q] { q->AddToCurrentValue(1); });
        q->onProgressChanged.Subscribe(this, [this, q] { OnQuestProgress(*q); });
        // Comes after LoadProgress, since it compares the loaded count with the target to decide
        // whether the quest is ready. Without a config the target stays at its default of 1.
        if (_config) q->ConfigureByConfig(*_config, _lastOpenedRooms);
    }
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) {
        InGameScreen* hud = nullptr;
        if (screens->Get(hud)) hud->SetQuestsCount(ReadyToClaimCount());
    }
}

void QuestsManager::ResetQuests() {
    _lastDailyQuestsReset = player_dates::Now();
    PlayerStaticData::SaveDateTime(kLastReset, _lastDailyQuestsReset);
    const int rows = _config ? static_cast<int>(_config->dailyQuestsByRoomsCount.size()) : 1;
    // Takes the live count, so rooms opened since the last reset now raise the row used for
    // targets.
    _lastOpenedRooms = std::clamp(_openedRooms, 0, std::max(0, rows - 1));
    Store().SetInt(kLastOpenedRooms, _lastOpenedRooms);
    for (const std::shared_ptr<Quest>& quest : _dailyQuests) {
        // Both the store and the object are cleared; SetCurrentValue writes nothing by itself.
        Store().SetInt(quest->SaveKey() + "_progress", 0);
        Store().SetInt(quest->SaveKey() + "_claimed", 0);
        quest->IsClaimed = false;
        quest->SetCurrentValue(0);
    }
}

void QuestsManager::OnDestroy() {
    for (const std::shared_ptr<Quest>& quest : _dailyQuests) {
        // Writes the final count and claim of each quest while the list is still there.
        StoreQuest(*quest);
        quest->onRewardReady.Clear();
    }
    if (i() == this) engine::RunState<Current>().manager = nullptr;
}

void QuestsManager::StoreQuest(const Quest& quest) const {
    Store().SetInt(quest.SaveKey() + "_claimed", quest.IsClaimed ? 1 : 0);
    quest.SaveProgress();
}

// Runs when a quest reaches its target, not on every count: below the target Quest saves by itself
// and raises no event.
void QuestsManager::OnQuestProgress(Quest& quest) {
    StoreQuest(quest);
    UpdateVisualQuests();
}

int QuestsManager::ReadyToClaimCount() const {
    int ready = 0;
    // Claimed quests are left out here because the HUD shows what can still be collected;
    // CompletedCount keeps them in.
    for (const std::shared_ptr<Quest>& quest : _dailyQuests)
        ready += !quest->IsClaimed && quest->Progress() > kReady;
    return ready;
}

int QuestsManager::CompletedCount() const {
    int completed = 0;
    for (const std::shared_ptr<Quest>& quest : _dailyQuests) completed += quest->Progress() > kReady;
    return completed;
}

DailyQuestsOverlay* QuestsManager::Window() const {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    DailyQuestsOverlay* window = nullptr;
    return screens && screens->Get(window) ? window : nullptr;
}

void QuestsManager::UpdateVisualQuests() {
    DailyQuestsOverlay* window = Window();
    if (window) {
        // Existing rows are updated in place by index; an empty window is filled from the list in
        // the same order, which ClaimQuest relies on.
        if (window->HasQuests()) {
            for (size_t q = 0; q < _dailyQuests.size(); ++q)
                window->UpdateQuest(static_cast<int>(q), *_dailyQuests[q]);
        } else {
            window->ClearQuests();
            for (const std::shared_ptr<Quest>& quest : _dailyQuests) window->AddQuest(*quest);
        }
    }
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) {
        InGameScreen* hud = nullptr;
        if (screens->Get(hud)) hud->SetQuestsCount(ReadyToClaimCount());
    }
    if (window) window->UpdateQuestsCounter(CompletedCount(), static_cast<int>(_dailyQuests.size()));
}

void QuestsManager::ShowQuestsWindow() {
    UpdateVisualQuests();
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<DailyQuestsOverlay>();
}

void QuestsManager::ClaimQuest(int index) {
    // The index comes from the pressed row and is checked before it is used on the vector.
    if (index < 0 || index >= static_cast<int>(_dailyQuests.size())) return;
    Quest& quest = *_dailyQuests[static_cast<size_t>(index)];
    // A claimed quest pays once, whatever presses its row.
    if (static_cast<double>(quest.Progress()) < 0.99 || quest.IsClaimed) return;
    Claim(quest, index);
    UpdateVisualQuests();
}

void QuestsManager::ClaimAll() {
    for (size_t q = 0; q < _dailyQuests.size(); ++q) {
        Quest& quest = *_dailyQuests[q];
        if (quest.Progress() > kReady && !quest.IsClaimed) Claim(quest, static_cast<int>(q));
    }
    UpdateVisualQuests();
}

void QuestsManager::Claim(Quest& quest, int row) {
    // Store and flag are set before the flight starts, so a second press during the animation
    // finds the quest claimed and pays nothing more.
    Store().SetInt(quest.SaveKey() + "_claimed", 1);
    // The claim reaches the disk with the frame, before any of the reward lands.
    Store().Save();
    quest.IsClaimed = true;
    // Without a window the icons start from the origin and the reward is still paid.
    const glm::vec2 from = Window() ? Window()->GetQuestIconPosistion(row) : glm::vec2(0);
    // Copied into the callbacks, which therefore do not depend on the quest once the icons are
    // under way.
    const int amount = quest.Reward().value;
    switch (quest.Reward().type) {
        case RewardType::Cash:
            // Cash flies a fixed number of icons whatever the sum: a reward of 500 shows 15 icons,
            // while 3 tickets or keys show 3.
            FlyRewardToCounter(RewardCounter::Cash, kCashIcons, from, nullptr,
                               [amount] { PlayerMoney::AddMoney(amount); });
            break;
        case RewardType::Tickets:
            FlyRewardToCounter(RewardCounter::Tickets, amount, from, nullptr, [amount] {
                GameParametersHub::SetBonusTickets(GameParametersHub::BonusTickets() + amount);
            });
            break;
        case RewardType::Keys:
            FlyRewardToCounter(RewardCounter::Keys, amount, from, nullptr,
                               [amount] { PlayerKeys::AddKeys(amount); });
            break;
    }
    UpdateVisualQuests();
}
