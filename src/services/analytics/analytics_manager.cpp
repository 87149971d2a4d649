/*
 * Turns purchases and tutorial steps into analytics events, with preferences keys to keep one from
 * going out twice. The purchase and tutorial handlers leave early during the grace period, then
 * build a key and stop if it is already stored. Milestones climb in order, from unlockAllZones to
 * unlockAllZonesFull to unlockAllGame, and a level is tested for one only once its flag for the
 * one before is stored. A milestone key with a level index at its end belongs to that level; the
 * bare key stands for the whole game.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistant_inventory.h"
#include "hospital/staff/assistant_movement.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/level/level_link_hub.h"
#include "shell/save/save_box_loader.h"

namespace {

using Kelvane::StatsWrapper;
using Kelvane::TrackId;

// These strings are the stored keys or their beginnings. Changing one leaves the flags of existing
// installs unread, so events already sent could go out again.
constexpr const char* kTutorialStage = "TutorialStage_";
constexpr const char* kRoomUnlocked = "roomUnlocked_";
constexpr const char* kUnlockZone = "unlockZone_";
constexpr const char* kUnlockAllZones = "unlockAllZones";
constexpr const char* kUnlockAllZonesFull = "unlockAllZonesFull";
constexpr const char* kUnlockAllGame = "unlockAllGame";

struct Events {
    engine::Event<int> sectorOpened;
};

engine::PrefsStore& Prefs() {
    return engine::World::Current().Prefs();
}

bool Has(const std::string& key) {
    return Prefs().HasKey(key);
}

// Unset references are passed over, and an empty list counts as all bought.
template <class T>
bool AllBought(const std::vector<engine::Ref<T>>& items) {
    for (const auto& item : items)
        if (item && !item->IsBought()) return false;
    return true;
}

}  // namespace

engine::Event<int>& AnalyticsManager::onSectorOpened() {
    return engine::RunState<Events>().sectorOpened;
}

void AnalyticsManager::Awake() {
    _scriptLoadTime = GetWorld().GetTime().time;
    // Flattened from allAssistantsManagers, which must therefore be filled before the wake;
    // FillAllObjects refills the managers but leaves this list as it is.
    _allAssistantsList.clear();
    for (const auto& manager : allAssistantsManagers)
        if (manager)
            for (const auto& assistant : manager->Assistants()) _allAssistantsList.emplace_back(assistant);
    analyticsConnected = Kelvane::StatsWrapper::Current() != nullptr;
}

void AnalyticsManager::Start() {
    // The per-level keys are built from this index, which stays 0 until Start has run.
    _currentSceneIndex = Kelvane::SaveBoxLoader::Load().levelIndex;
}

void AnalyticsManager::Update() {
    // Tested before this frame's time is added, so with a delay of 5 the flush comes on the update
    // after the sum reaches 5. The excess is dropped, not carried over.
    if (_elapsedTime >= bufferedSendDelay) {
        _elapsedTime = 0;
        engine::device::Device::Buffered().SendBufferNow();
    }
    _elapsedTime += GetWorld().GetTime().deltaTime;
}

void AnalyticsManager::OnApplicationQuit() {
    // Sends what has gathered since the last timed flush.
    engine::device::Device::Buffered().SendBufferNow();
}

bool AnalyticsManager::InGrace() const {
    // The end is inclusive: after a wake at 10.0, reports up to and including 13.0 are dropped.
    return GetWorld().GetTime().time <= _scriptLoadTime + kGraceSeconds;
}

// The first entry with a matching name wins. Callers take a negative result as a reason to stop
// before anything is stored or sent.
int AnalyticsManager::SectorIndex(const std::string& roomName) const {
    LevelLinkHub* hub = LevelLinkHub::i();
    auto names = hub ? hub->GetParameters<GameNamesAndIndexesData>() : nullptr;
    if (names)
        for (const StringInt& sector : names->sectors)
            if (sector.key == roomName) return sector.value;
    engine::Console::Warning(
        fmt::format("the level's GameNamesAndIndexesData lists no sector for the room \"{}\"; add one so "
                    "that its purchase is reported under its own number",
                    roomName),
        this);
    return -1;
}

void AnalyticsManager::StoreFlag(const std::string& key) const {
    Prefs().SetInt(key, 1);
    Prefs().Save();
}

void AnalyticsManager::DebugLine(const std::string& line) const {
    if (debugLogAlways)
        Z::LogForce(line, {}, this);
    else
        Z::Verbose(line, {}, this);
}

bool AnalyticsManager::AllLevelsHave(const std::string& prefix) const {
    // With gameSceneCounts at 3 and the prefix unlockAllZones, this looks for unlockAllZones0,
    // unlockAllZones1 and unlockAllZones2. A count of 0 leaves nothing to look for and gives true.
    for (int level = 0; level < gameSceneCounts; ++level)
        if (!Has(prefix + std::to_string(level))) return false;
    return true;
}

void AnalyticsManager::OnTutorialStageComplete(int completedStage) {
    if (InGrace()) return;
    const std::string key = kTutorialStage + std::to_string(completedStage);
    if (Has(key)) return;
    DebugLine(fmt::format("Event: TutorialStage_{}", completedStage));
    // Leaving before StoreFlag keeps the stage open, so a later call for it can still send the
    // event once analytics is connected.
    if (!analyticsConnected) return;
    StoreFlag(key);
    StatsWrapper::Track(TrackId::TutorialStage, "_", completedStage);
}

void AnalyticsManager::OnRoomBought(const RoomBuyTriggerController& room) {
    if (InGrace()) return;
    // The key holds the room's name while the event carries its sector number, so renumbering the
    // names table does not report the room again.
    const std::string key = kRoomUnlocked + room.RoomName();
    if (Has(key)) return;
    const int sector = SectorIndex(room.RoomName());
    if (sector < 0) return;
    DebugLine(fmt::format("Event: roomUnlocked_{}", sector));
    if (analyticsConnected) StoreFlag(key);
    StatsWrapper::Track(TrackId::UnlockSector, "sector", sector);
    // Raised with or without a connection; AttributionAnalyticsManager counts its opened sections
    // from it.
    onSectorOpened().Raise(sector);

    // From here on the purchase is judged for the whole level. The bare key means that all counted
    // levels are done, which leaves nothing more to record here.
    if (Has(kUnlockAllZones) || !AllBought(allRooms)) return;
    const std::string level = std::to_string(_currentSceneIndex);
    if (analyticsConnected) {
        // On scene 1 this writes unlockAllZones1, the flag CheckForUnlockAllZonesFull requires
        // before it looks at the bunks.
        Prefs().SetInt(kUnlockAllZones + level, 1);
        DebugLine(fmt::format("Event: unlockAllZones on scene {}", _currentSceneIndex));
        Prefs().Save();
    }
    if (!AllLevelsHave(kUnlockAllZones)) return;
    DebugLine("Event: unlockAllZones");
    if (analyticsConnected) {
        StoreFlag(kUnlockAllZones);
        StatsWrapper::Track(TrackId::UnlockAllSectors);
    }
    CheckForHardEvents();
}

void AnalyticsManager::OnRoomZoneBought(const RoomZoneBuyTriggerController& zone) {
    if (InGrace()) return;
    const int sector = SectorIndex(zone.RoomName());
    if (sector < 0) return;
    // Sector 4 and area 2 give unlockZone_4_2. Unlike a room's key this one holds the sector
    // number, so renumbering the table makes a new key.
    const std::string key = fmt::format("{}{}_{}", kUnlockZone, sector, zone.RoomZoneIndex());
    if (Has(key)) return;
    DebugLine(fmt::format("Event: unlockZone_{}_{}", zone.RoomName(), zone.RoomZoneIndex()));
    if (!analyticsConnected) return;
    StoreFlag(key);
    StatsWrapper::Track(TrackId::UnlockLine,
                        StatsWrapper::Pairs{{"sector", std::to_string(sector)},
                                            {"line", std::to_string(zone.RoomZoneIndex())}});
}

void AnalyticsManager::OnBunkBought() {
    if (!InGrace()) CheckForHardEvents();
}

void AnalyticsManager::OnAssistantBought() {
    if (!InGrace()) CheckForHardEvents();
}

// The order lets one purchase complete both: the first check stores the level flag that the second
// requires. When the first has already run the second itself, the repeat ends at the flag just
// stored.
void AnalyticsManager::CheckForHardEvents() {
    CheckForUnlockAllZonesFull();
    CheckForUnlockAllGame();
}

void AnalyticsManager::CheckForUnlockAllZonesFull() {
    const std::string level = std::to_string(_currentSceneIndex);
    // Ends for a level already recorded, and for one whose rooms are not all recorded as bought.
    if (Has(kUnlockAllZonesFull + level) || !Has(kUnlockAllZones + level)) return;
    if (!AllBought(allBunks)) return;
    if (ReachMilestone({.flag = kUnlockAllZonesFull,
                        .levelLine = "Event: unlockAllZonesFull for scene ",
                        .gameLine = "Event: unlockAllZonesFull",
                        .gameWide = TrackId::UnlockAllSectorsFull}))
        CheckForUnlockAllGame();
}

void AnalyticsManager::CheckForUnlockAllGame() {
    const std::string level = std::to_string(_currentSceneIndex);
    if (Has(kUnlockAllGame + level) || !Has(kUnlockAllZonesFull + level)) return;
    // An assistant counts as hired when its object is active.
    for (const auto& assistant : _allAssistantsList)
        if (assistant && !assistant->GetObject().ActiveSelf()) return;
    DebugLine("Check assistance upgrades start " + level);
    // Every manager must have no speed upgrade left and assistants that can take money.
    for (const auto& manager : allAssistantsManagers)
        if (manager && (manager->CanUpgradeSpeed() || !manager->AssistantsCanTakeMoney())) return;
    ReachMilestone({.flag = kUnlockAllGame,
                    .levelLine = "Event: unlockAllGame for scene ",
                    .gameLine = "Event: unlockAllGame",
                    .gameWide = TrackId::UnlockAllGame});
}

// Callers check the level's own flag first; this method does not. With 3 counted levels and flags
// for 0 and 2 stored, finishing level 1 stores its flag, finds all three, then stores the bare key
// and sends the event. An earlier level stores its flag but sends nothing. Without a connection
// nothing is written, so the result rests on flags stored before.
bool AnalyticsManager::ReachMilestone(const Milestone& milestone) {
    const std::string level = std::to_string(_currentSceneIndex);
    if (analyticsConnected) {
        StoreFlag(milestone.flag + level);
        DebugLine(milestone.levelLine + level);
    }
    if (!AllLevelsHave(milestone.flag)) return false;
    DebugLine(milestone.gameLine);
    if (analyticsConnected) {
        StoreFlag(milestone.flag);
        StatsWrapper::Track(milestone.gameWide);
    }
    return true;
}

void AnalyticsManager::SendUserRatedApp(int rating) {
    // Each call sends: no stored flag, grace period or connection check applies here.
    StatsWrapper::Track(TrackId::AppRating, "fakeRating", rating);
}

void AnalyticsManager::FillAllObjects() {
    // Emptied first, so that a repeated call does not list the same objects twice.
    allBunks.clear();
    allAssistantsManagers.clear();
    allRooms.clear();
    allRoomsZones.clear();
    for (const auto& scene : GetWorld().Scenes().Loaded())
        for (int r = 0; r < scene->RootCount(); ++r) {
            engine::Object* root = scene->Root(r);
            for (auto* bunk : root->GetComponentsInChildren<BunkController>(true))
                allBunks.emplace_back(*bunk);
            for (auto* room : root->GetComponentsInChildren<RoomBuyTriggerController>(true))
                allRooms.emplace_back(*room);
            for (auto* zone : root->GetComponentsInChildren<RoomZoneBuyTriggerController>(true))
                allRoomsZones.emplace_back(*zone);
            for (auto* manager : root->GetComponentsInChildren<AssistantsManager>(true))
                allAssistantsManagers.emplace_back(*manager);
        }
}
