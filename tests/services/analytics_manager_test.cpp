// The progress module's debug lines: one for each report and milestone, in the order they are reached,
// written through the game's logger when the module is asked to, and only at the verbose level otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/scene/object.h"
#include "framework/logger/z.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "hospital/zones/room_zone_buy_trigger_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/level/level_link_hub.h"
#include "support/world_fixture.h"

namespace {

// The world is built by hand from the few objects the reports read: a hub that holds the sector
// names, the manager under test, and one room and one area as owners. Each printed line is caught
// through the console sink, so a test can compare the full output in order.
class ProgressLines : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The sink is shared by the whole process and captures this fixture, so TearDown has to
        // take it out again before the fixture is destroyed. The level is ignored: whatever
        // reaches the console is kept.
        engine::Console::SetSink([this](engine::ConsoleLevel, const std::string& line,
                                        const engine::Tracked*) { lines.push_back(line); });
        engine::Object* hubObject = scene->CreateRoot("LevelLinkHub");
        // The hub stays inactive until its parameters are filled in, so whatever runs on its
        // activation finds the sector names in place.
        hubObject->SetActive(false);
        auto& hub = hubObject->AddComponent<LevelLinkHub>();
        auto names = std::make_shared<GameNamesAndIndexesData>();
        names->sectors = {{"Trauma", 0}, {"Infection", 1}};
        hub.parameters = {names};
        hubObject->SetActive(true);
        analytics = &scene->CreateRoot("Analytics")->AddComponent<AnalyticsManager>();
        // With a single scene, finishing scene 0 also finishes the game. That is why the expected
        // output below has each scene line followed by one for the whole game.
        analytics->gameSceneCounts = 1;
        analytics->debugLogAlways = true;
        engine::Object* held = scene->CreateRoot("Zones");
        held->SetActive(false);  // the owners are only what the reports read
        room = &held->AddComponent<RoomBuyTriggerController>();
        room->roomName = "Infection";
        area = &held->AddComponent<RoomZoneBuyTriggerController>();
        area->roomName = "Infection";
        area->roomZoneIndex = 2;
        Seconds(3.1);  // past the grace of replayed purchases
        analytics->analyticsConnected = true;
        // Lines printed during the setup are dropped, so a test sees only what its own calls
        // cause.
        lines.clear();
    }
    void TearDown() override {
        engine::Console::SetSink(nullptr);
        WorldTest::TearDown();
    }

    AnalyticsManager* analytics = nullptr;
    RoomBuyTriggerController* room = nullptr;
    RoomZoneBuyTriggerController* area = nullptr;
    std::vector<std::string> lines;
};

TEST_F(ProgressLines, EachReportAndMilestonePrintsItsEventLineOnceInOrder) {
    analytics->OnTutorialStageComplete(4);
    analytics->OnRoomZoneBought(*area);
    // The level's only room, with no bunks and no staff: every milestone follows at once.
    analytics->OnRoomBought(*room);
    // These two calls repeat what has already been reported. The comparison is with the complete
    // list, so one repeated line would fail it.
    analytics->CheckForHardEvents();
    analytics->OnTutorialStageComplete(4);

    const std::vector<std::string> expected = {"Event: TutorialStage_4",
                                               "Event: unlockZone_Infection_2",
                                               "Event: roomUnlocked_1",
                                               "Event: unlockAllZones on scene 0",
                                               "Event: unlockAllZones",
                                               "Event: unlockAllZonesFull for scene 0",
                                               "Event: unlockAllZonesFull",
                                               "Check assistance upgrades start 0",
                                               "Event: unlockAllGame for scene 0",
                                               "Event: unlockAllGame"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ProgressLines, WithoutTheSwitchTheLinesAreVerbose) {
    analytics->debugLogAlways = false;
    // At the verbosity in force before it is raised, the report prints nothing.
    analytics->OnTutorialStageComplete(5);
    EXPECT_TRUE(lines.empty());
    const Verbosity before = Z::GetVerbosity();
    Z::SetVerbosity(Verbosity::Verbose);
    // A new stage number is needed: stage 5 was reported above, and a stage that has been reported
    // is not printed again.
    analytics->OnTutorialStageComplete(6);
    // The verbosity is shared state, so it is put back before the check and a failing test cannot
    // leave it raised for later ones.
    Z::SetVerbosity(before);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                // The text is searched for inside the line and not compared as a
                                // whole, so anything the logger puts around it, or other verbose
                                // lines, does not matter.
                                return line.find("Event: TutorialStage_6") != std::string::npos;
                            }),
              1);
}

}  // namespace
