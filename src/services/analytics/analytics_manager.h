#pragma once
// A level's progress reports: tutorial stages, bought rooms and areas, and three milestones it checks itself
// (every room of a level bought, every bunk as well, every assistant hired with every upgrade), each sent
// once in the life of the install. Once-only rests on integer flags of 1 in the preferences store, saved at
// once. Purchases replayed at load come in the module's first seconds and are not reported. It also flushes
// the buffered event service every few seconds and when the app quits.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "services/analytics/track_ids.h"

class AssistantsManager;
class BunkController;
class RoomBuyTriggerController;
class RoomZoneBuyTriggerController;

class AnalyticsManager : public engine::Behaviour {
public:
    /// Reports within this much game time of the module's wake are replays of the saves.
    static constexpr double kGraceSeconds = 3;

    /// The sector index of every room reported bought.
    static engine::Event<int>& onSectorOpened();

    // Set by the scene.
    /// Writes the "Event: ..." lines whatever the logger's level; otherwise they are verbose lines.
    bool debugLogAlways = false;
    float bufferedSendDelay = 5;
    /// Level scenes 0 to this minus 1 must all reach a milestone before the game-wide one is sent.
    int gameSceneCounts = 0;
    std::vector<engine::Ref<BunkController>> allBunks;
    std::vector<engine::Ref<AssistantsManager>> allAssistantsManagers;
    std::vector<engine::Ref<RoomBuyTriggerController>> allRooms;
    std::vector<engine::Ref<RoomZoneBuyTriggerController>> allRoomsZones;

    /// Flags are stored, and most events sent, only while this holds; the level's controller sets it when
    /// the level starts.
    bool analyticsConnected = false;

    void OnTutorialStageComplete(int completedStage);
    void OnRoomBought(const RoomBuyTriggerController& room);
    void OnRoomZoneBought(const RoomZoneBuyTriggerController& zone);
    void OnBunkBought();
    void OnAssistantBought();
    /// The two hard checks, with no grace: the staff screens call it after a purchase.
    void CheckForHardEvents();
    void SendUserRatedApp(int rating);
    /// Fills the four lists with every bunk, staff manager and room and area buy zone of the open scenes,
    /// inactive ones included.
    void FillAllObjects();

    int CurrentSceneIndex() const { return _currentSceneIndex; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    bool InGrace() const;
    /// The room's number in analytics, from the level's names table; -1 for a room it does not list.
    int SectorIndex(const std::string& roomName) const;
    void CheckForUnlockAllZonesFull();
    void CheckForUnlockAllGame();
    /// A milestone reached per level and, once every counted level has it, for the whole game.
    struct Milestone {
        const char* flag;
        /// The debug line of one level, before the level's index.
        const char* levelLine;
        const char* gameLine;
        Kelvane::TrackId gameWide;
    };
    /// Records the milestone for this level and, once every counted level has it, for the game, which
    /// sends its event; true when the game has it.
    bool ReachMilestone(const Milestone& milestone);
    /// Every counted level has the flag `prefix` + its index.
    bool AllLevelsHave(const std::string& prefix) const;
    void StoreFlag(const std::string& key) const;
    void DebugLine(const std::string& line) const;

    std::vector<engine::Ref<engine::Behaviour>> _allAssistantsList;
    double _elapsedTime = 0;
    double _scriptLoadTime = 0;
    int _currentSceneIndex = 0;
};
