/*
 * Puts three root objects into the shell scene: the calendar, the daily quests and the local
 * notifications. Quests and notifications are filled in at once from fixed entries. The calendar
 * only gets its component here and is started later, when three separate events have each come in
 * at least once, in whatever order. Those events share one small set of flags, which the
 * subscribed callbacks keep alive after the build function has returned.
 */
#include "content/scenes/rewards.h"

#include <memory>

#include "content/screens/screen_kit.h"
#include "engine/canvas/button.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "progression/calendar/player_static_data.h"
#include "progression/notifications/push_event_functions.h"
#include "progression/notifications/push_manager.h"
#include "progression/quests/quests_manager.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"

namespace content {

namespace {

struct QuestLook {
    QuestType type;
    const char* caption;
    const char* key;
    RewardType reward;
    const char* icon;
    float multiplier;
};

/// The cash quests pay their multiplier times the table's base reward; the rooms quest pays its multiplier.
constexpr QuestLook kQuests[] = {
    {QuestType::HealPatients, "dailyQuests_heal", "dailyQuest_heal", RewardType::Cash, "🩹", 1},
    {QuestType::UnlockBunks, "dailyQuests_bunks", "dailyQuest_bunks", RewardType::Cash, "🛏️", 1.5f},
    {QuestType::UnlockAssitants, "dailyQuests_staff", "dailyQuest_staff", RewardType::Cash, "🩺", 2},
    {QuestType::UnlockRooms, "dailyQuests_rooms", "dailyQuest_rooms", RewardType::Tickets, "🚪", 2},
};

// Turns each row of the table into its own Quest, in table order. A `screens` tree without a
// QuestsButton, or one whose object has no Button, still gets its quests; only the click that
// opens their window is left out.
void AddQuests(engine::Object& object, engine::Object& screens) {
    auto& quests = object.AddComponent<QuestsManager>();
    for (const QuestLook& look : kQuests) {
        auto quest = std::make_shared<Quest>();
        quest->_questType = look.type;
        quest->_description = look.caption;
        quest->_saveKey = look.key;
        quest->_rewardType = look.reward;
        quest->_icon = look.icon;
        quest->_rewardMultiplier = look.multiplier;
        quests._dailyQuests.push_back(std::move(quest));
    }
    if (engine::Object* button = screens.FindDescendant("QuestsButton"))
        if (auto* press = button->GetComponent<engine::Button>())
            press->onClick.Subscribe(&quests, &QuestsManager::ShowQuestsWindow);
}

// Adds the component that handles one kind of push to `object` and returns the entry that points
// at it. The entry holds a plain pointer, so the component has to stay on its object for as long
// as the entry is used.
template <class Kind>
PushEventData Push(engine::Object& object, const char* uid, const char* title, const char* text) {
    Kind& kind = object.AddComponent<Kind>();
    return {.uid = uid,
            .enabled = true,
            .title = screens::Tr(title),
            .text = screens::Tr(text),
            .eventClass = &kind};
}

void AddNotifications(engine::Object& object) {
    object.AddComponent<TimeRespectsManager>();
    auto& manager = object.AddComponent<PushManager>();
    // A braced list is evaluated from left to right, so the three handler components join the
    // object in the order written here.
    manager._pushes = {
        Push<DailyRewardPushEventFunctions>(object, "dailyReward", "push_dailyReward_title",
                                            "push_dailyReward_text"),
        Push<EmergencyCallPushEventFunctions>(object, "emergencyCall", "push_emergency_title",
                                              "push_emergency_text"),
        Push<GetYourIncomePushEventFunctions>(object, "getYourIncome", "push_income_title",
                                              "push_income_text"),
    };
    object.AddComponent<PushManagerActivator>()._autoActivateOnStart = true;
}

}  // namespace

void BuildRewards(engine::Scene& shell, Kelvane::Game& game, LevelManager& levels, engine::Object& screens) {
    engine::Object* calendar = shell.CreateRoot("Calendar");
    auto& dates = calendar->AddComponent<PlayerStaticData>();
    // The start-up windows wait for the level to be played (the lobby gone, not over it) and for the remote
    // settings, which may switch the daily rewards off or change their multiplier.
    struct Gate {
        bool loaded = false, played = false, remote = false;
    };
    // Shared rather than local, because the callbacks below run long after this function has
    // returned and must all see the same flags.
    auto gate = std::make_shared<Gate>();
    auto open = [gate, target = engine::Ref<PlayerStaticData>(&dates)] {
        // Each event sets its own flag and then tries here. If play starts first and loading ends
        // second, nothing happens until the remote settings arrive as the third. The flags stay
        // set, so a later event of the three calls InitializeOffline again.
        if (gate->loaded && gate->played && gate->remote && target) target->InitializeOffline();
    };
    levels.EventFinishLoading.Subscribe(&dates, [gate, open] {
        gate->loaded = true;
        open();
    });
    game.onPlayStarted.Subscribe(&dates, [gate, open] {
        gate->played = true;
        open();
    });
    GameParametersHub::onRemoteConfigUpdated().Subscribe(&dates, [gate, open] {
        gate->remote = true;
        open();
    });
    AddQuests(*shell.CreateRoot("Quests"), screens);
    AddNotifications(*shell.CreateRoot("Notifications"));
}

}  // namespace content
