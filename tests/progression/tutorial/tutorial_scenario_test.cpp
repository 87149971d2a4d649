// The tutorial's rules on a small level: markers on plain targets, a held-back pad and stand, the doctor and
// the camera rig. Stages clear when their markers do, the stage in progress survives a restart, and the end
// (reached, forced or skipped) unlocks what was held and allows the automatic interstitials.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <vector>

#include "content/scenes/buy_pad.h"
#include "content/scenes/treatment.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/hospital_fixture.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/saves/save_keys.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/tutorial/tutorial_player_target_searcher.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "services/ads/inter_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

constexpr const char* kStageKey = TutorialScenarioController::kStageKey;
// Gives the pad a save key, so that a purchase comes back from the profile after a restart.
constexpr const char* kZoneKey = "Zone_Tutorial";
/// The pad's marker, listed in a stage by this number.
constexpr int kPad = 9;

// Builds a small level around the real tutorial, ads and analytics modules, and records which
// stages were cleared or loaded. Begin starts the level on the current profile, and Restart does
// the same after a proper quit, so that a test can follow a stored stage from one run to the next.
class Tutorial : public testing_support::HospitalTest {
protected:
    struct Level {
        /// The markers of each stage, by number: 0 to 2 are plain targets, kPad the pad's.
        std::vector<std::vector<int>> stages = {{0, 1}, {1}, {2}};
        bool skip = false;
        // With three stages, 10 is out of reach, so by default the interstitials wait for the end
        // of the tutorial.
        int interstitialsFromStage = 10;
    };

    void SetUp() override {
        // mkdtemp writes the directory's name over the X's, so it needs a writable array and not a
        // literal. Each test gets a profile of its own.
        char pattern[] = "/tmp/bedside-tutorial-XXXXXX";
        profile = mkdtemp(pattern);
        HospitalTest::SetUp();
        // The prefs can be opened only after the base SetUp, since they belong to the world it
        // makes.
        world->Prefs().Open(profile);
    }
    void TearDown() override {
        // The world goes first and the directory after it, so that nothing still open loses its
        // files.
        HospitalTest::TearDown();
        std::filesystem::remove_all(profile);
    }

    void Begin(const Level& level) {
        _level = level;
        // Set before the level is built, because the tutorial already decides about interstitials
        // while it starts.
        GameParametersHub::SetStartTutorStageIndexToShowIS(level.interstitialsFromStage);
        // All records are emptied before StartLevel, since building fills the markers and the
        // first stage may raise its events during the start. The counts therefore describe the
        // latest start alone.
        markers.clear();
        cleared.clear();
        loaded.clear();
        before = ended = 0;
        StartLevel([this](engine::Object& stage, LevelLinkHub& hub) { Build(stage, hub); });
    }
    /// Quits as the app does and starts the same level again on the same profile.
    void Restart() {
        // Saving and quitting come before the teardown, so the stage reaches the disk. The base
        // class's TearDown is called by name, because this fixture's own would delete the profile
        // that the next start reads.
        world->Prefs().Save();
        world->Quit();
        HospitalTest::TearDown();
        HospitalTest::SetUp();
        world->Prefs().Open(profile);
        Begin(_level);
    }

    void Build(engine::Object& stage, LevelLinkHub& hub) {
        hub.modules.emplace_back(stage.CreateChild("Ads")->AddComponent<InterController>());
        analytics = &stage.CreateChild("Analytics")->AddComponent<AnalyticsManager>();
        hub.modules.emplace_back(analytics);
        for (int i = 0; i < 3; ++i) {
            engine::Object* target = stage.CreateChild(fmt::format("Target {}", i));
            // The targets stand at x = 3, 5 and 7 on one line, so arrows to different targets
            // point different ways.
            target->SetPosition({3.f + 2.f * static_cast<float>(i), 0, 4});
            markers.push_back(&Marker(*target));
        }
        zone =
            &content::AddBuyPad(stage, {.at = {-4, 0, 4}, .price = 50, .saveKey = kZoneKey, .locked = true});
        TutorialTargetController& padMarker = Marker(zone->GetObject());
        // The pad also knows its marker, so that a purchase can clear the target.
        zone->tutorialTarget = &padMarker;
        engine::Object& standObject = content::AddMedicineStand(stage, MedicineType::Bandage, {-4, 0, -4}, 0);
        stand = standObject.GetComponent<MedicineStandController>();
        // Pad and stand both start locked. The tutorial gets them in its two lists below and must
        // release them when it ends.
        stand->isLocked = true;

        engine::Object& object = *stage.CreateChild("Tutorial");
        searcher = &object.AddComponent<TutorialPlayerTargetSearcher>();
        // The searcher is given a prefab that adds nothing, so the arrows are bare objects and the
        // tests can still read their number, position and direction.
        searcher->arrowPrefab = [](engine::Object&) {};
        searcher->arrowParent = doctor;
        hub.modules.emplace_back(searcher);
        tutorial = &object.AddComponent<TutorialScenarioController>();
        tutorial->skipTutorial = _level.skip;
        tutorial->bunksTargets = {zone};
        tutorial->standsTargets = {stand};
        for (size_t s = 0; s < _level.stages.size(); ++s) {
            ScenarioStageData& data = tutorial->AddStage(fmt::format("Stage {}", s));
            for (int m : _level.stages[s])
                data.targets.emplace_back(m == kPad ? &padMarker : markers[static_cast<size_t>(m)]);
            // The stage number is captured by value, because the callback runs long after the loop
            // has ended.
            data.onStageCleared.Subscribe([this, s] { cleared.push_back(static_cast<int>(s)); });
            data.onLoadFromSaveActions.Subscribe([this, s] { loaded.push_back(static_cast<int>(s)); });
        }
        tutorial->actionsBeforeStartScenario.Subscribe([this] { ++before; });
        // Despite its name, this event is raised by every kind of end the tests try: the last
        // stage cleared, EndTutorial and the skip.
        tutorial->actionsOnSkipScenario.Subscribe([this] { ++ended; });
        hub.modules.emplace_back(tutorial);
        // Added after the stages are built, which puts the pad's marker at position 3, where M
        // looks for kPad.
        markers.push_back(&padMarker);
    }

    static TutorialTargetController& Marker(engine::Object& target) {
        engine::Object& object = *target.CreateChild("TutorialMarker");
        // The arrow hangs under a parent of its own, and the bobbing is read from that parent. It
        // starts switched off, so an arrow that shows was switched on by the marker.
        engine::Object& arrow = *object.CreateChild("Lift")->CreateChild("Arrow");
        arrow.SetActive(false);
        auto& marker = object.AddComponent<TutorialTargetController>();
        marker.arrow = &arrow;
        return marker;
    }
    TutorialTargetController& M(int i) { return *markers[static_cast<size_t>(i == kPad ? 3 : i)]; }
    // -100 stands for a missing key. It differs from every stage the tests store, the negative one
    // included.
    int Stored() const { return world->Prefs().GetInt(kStageKey, -100); }
    bool Allowed() const { return InterController::i()->CanShowAd(); }
    // Counts the pad's marker along with the three plain ones.
    int Live() const {
        int n = 0;
        for (auto* m : markers) n += m->IsActivated() ? 1 : 0;
        return n;
    }
    /// Past the analytics module's grace, with reports stored.
    void ConnectAnalytics() {
        // The grace has to pass before the connection is set. A restart creates a new manager, so
        // a test that restarts must call this again.
        Seconds(AnalyticsManager::kGraceSeconds + .5);
        analytics->analyticsConnected = true;
    }

    std::filesystem::path profile;
    std::vector<TutorialTargetController*> markers;
    BuyableTriggerZone* zone = nullptr;
    MedicineStandController* stand = nullptr;
    TutorialPlayerTargetSearcher* searcher = nullptr;
    TutorialScenarioController* tutorial = nullptr;
    AnalyticsManager* analytics = nullptr;
    std::vector<int> cleared, loaded;
    int before = 0, ended = 0;

private:
    Level _level;
};

TEST_F(Tutorial, EachStageClearsWithItsLastTargetAndTheEndUnlocksEverything) {
    Begin({});
    EXPECT_EQ(before, 1);
    // A stored 0 differs from no stored value: a game left during the first stage resumes it and
    // does not count as new.
    EXPECT_EQ(Stored(), 0) << "stored as soon as the first stage starts";
    EXPECT_EQ(searcher->Arrows().size(), 2u);
    EXPECT_TRUE(M(0).IsActivated() && M(1).IsActivated());
    ConnectAnalytics();

    // The stage has two targets, so the first one takes away an arrow and nothing else.
    M(0).DeactivateTarget();
    EXPECT_EQ(tutorial->CurrentState(), 0) << "one target still waits";
    EXPECT_EQ(searcher->Arrows().size(), 1u) << "the last arrow goes";
    EXPECT_FALSE(M(0).IsActivated());
    EXPECT_TRUE(M(1).IsActivated());
    M(1).DeactivateTarget();
    EXPECT_EQ(cleared, std::vector<int>{0});
    EXPECT_EQ(tutorial->CurrentState(), 1);
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(world->Prefs().GetInt("TutorialStage_0", 0), 1) << "the cleared stage is reported";
    // Marker 1 belongs to stages 0 and 1. Switching off the old stage's markers has to come before
    // switching on the new ones, or this marker would be left dead and the tutorial stuck.
    EXPECT_TRUE(M(1).IsActivated()) << "listed again in the next stage, the marker is live again";
    EXPECT_TRUE(zone->IsLocked() && stand->IsLocked());
    EXPECT_FALSE(Allowed());

    // The first call clears stage 1, which brings marker 2 to life; the second then clears the
    // last stage.
    M(1).DeactivateTarget();
    M(2).DeactivateTarget();
    EXPECT_EQ(cleared, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(tutorial->IsEnded());
    EXPECT_EQ(Stored(), 3) << "past the last stage, so later starts end at once";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(zone->IsLocked() || stand->IsLocked());
    EXPECT_TRUE(Allowed());
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(searcher->Arrows().empty());
    M(2).DeactivateTarget();
    EXPECT_EQ(cleared.size(), 3u) << "a cleared marker clears nothing more";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Tutorial, ARestartResumesTheStageInProgressWithItsLoadActions) {
    Begin({});
    M(0).DeactivateTarget();
    M(1).DeactivateTarget();
    ASSERT_EQ(tutorial->CurrentState(), 1);

    Restart();
    EXPECT_EQ(before, 0) << "not a new game";
    // The load actions run for the resumed stage alone, not for the stages before it.
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_EQ(tutorial->CurrentState(), 1);
    EXPECT_TRUE(M(1).IsActivated());
    EXPECT_FALSE(M(0).IsActivated());
    ConnectAnalytics();
    M(1).DeactivateTarget();
    EXPECT_EQ(world->Prefs().GetInt("TutorialStage_1", 0), 1) << "the resumed stage reports when it clears";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Tutorial, AStoredStageBelowTheFirstIsTheFirstAndOnePastTheLastIsTheEnd) {
    struct Case {
        int stored, stage;
        std::vector<int> loaded;
        bool ended;
    };
    // -4 is raised to stage 0 and still counts as a resume, so the load actions of stage 0 run. 3
    // is the number of stages and already means the end. 40 is kept as it is, not cut to 3.
    for (const Case& c :
         {Case{-4, 0, {0}, false}, Case{2, 2, {2}, false}, Case{3, 3, {}, true}, Case{40, 40, {}, true}}) {
        SCOPED_TRACE(c.stored);
        world->Prefs().SetInt(kStageKey, c.stored);
        Begin({});
        EXPECT_EQ(tutorial->CurrentState(), c.stage);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(tutorial->IsEnded(), c.ended);
        EXPECT_EQ(zone->IsLocked(), !c.ended);
        EXPECT_EQ(Allowed(), c.ended);
        // Cleared twice on purpose: before the restart, so that it begins as a new game, and after
        // it, because that new game has stored a stage of its own.
        world->Prefs().DeleteAll();
        Restart();  // a clean level for the next case
        world->Prefs().DeleteAll();
    }
}

TEST_F(Tutorial, InterstitialsAreAllowedFromTheRemotelySetStage) {
    struct Case {
        int fromStage;
        int resumeAt;  // -1: a new game
        bool atStart;
        bool afterFirstStage;
    };
    // Clearing a stage moves to the next, so with fromStage 2 a new game reaches stage 1 and still
    // shows none, while a game resumed at 1 reaches 2 and does. Resumed at 2, they are allowed
    // from the start.
    for (const Case& c : {Case{0, -1, true, true}, Case{1, -1, false, true}, Case{2, -1, false, false},
                          Case{2, 2, true, true}, Case{2, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.fromStage << ", resumed at " << c.resumeAt);
        world->Prefs().DeleteAll();
        if (c.resumeAt >= 0) world->Prefs().SetInt(kStageKey, c.resumeAt);
        Begin({.stages = {{0}, {1}, {2}}, .interstitialsFromStage = c.fromStage});
        EXPECT_EQ(Allowed(), c.atStart);
        // Each stage here holds the one marker with its own number, so the current stage's number
        // also finds its marker, and one call clears the stage.
        M(tutorial->CurrentState()).DeactivateTarget();
        EXPECT_EQ(Allowed(), c.afterFirstStage);
        Restart();
    }
}

TEST_F(Tutorial, APadAlreadyBoughtWhenItsStageStartsOrResumesCountsAsCleared) {
    Begin({.stages = {{0}, {kPad}, {2}}});
    // At this point stage 0 is still running, so the purchase clears nothing yet.
    zone->Buy();  // bought somehow before its stage
    // Ends stage 0 and starts the pad's stage. Nobody can buy the pad a second time, so that stage
    // must clear itself on the spot, which gives {0, 1} from one call.
    M(0).DeactivateTarget();
    EXPECT_EQ(cleared, (std::vector<int>{0, 1}));
    EXPECT_EQ(tutorial->CurrentState(), 2);

    // Turns the stored stage back to the pad's, with the pad still bought. The same rule is then
    // tried on a resume: the load actions run and the stage clears at once.
    world->Prefs().SetInt(kStageKey, 1);
    Restart();  // the pad comes back bought from the saves
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_EQ(cleared, std::vector<int>{1});
    EXPECT_EQ(tutorial->CurrentState(), 2);
    EXPECT_TRUE(M(2).IsActivated());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Tutorial, EndTutorialEndsItFromAStageInTheMiddle) {
    Begin({});
    M(0).DeactivateTarget();
    M(1).DeactivateTarget();
    ASSERT_EQ(tutorial->CurrentState(), 1);
    tutorial->EndTutorial();
    // The end in the middle must leave the same state as the natural one: no live markers, no
    // arrows, the pad released and interstitials allowed.
    EXPECT_TRUE(tutorial->IsEnded());
    EXPECT_EQ(cleared, std::vector<int>{0}) << "ending clears no stage";
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(searcher->Arrows().empty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(zone->IsLocked());
    EXPECT_TRUE(Allowed());
    tutorial->EndTutorial();
    EXPECT_EQ(ended, 1) << "once";

    Restart();
    // The end has to be stored by EndTutorial itself, otherwise the restart would resume stage 1.
    EXPECT_TRUE(tutorial->IsEnded()) << "a restart does not take it up again";
    EXPECT_TRUE(loaded.empty());
}

TEST_F(Tutorial, SkippedItUnlocksEverythingAtOnceAndStoresNothing) {
    Begin({.skip = true});
    EXPECT_TRUE(tutorial->IsEnded());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(zone->IsLocked() || stand->IsLocked());
    EXPECT_TRUE(Allowed());
    // Skipping is a setting of the level and not progress of the player. With nothing stored, a
    // later start without the setting begins the tutorial as a new game.
    EXPECT_FALSE(world->Prefs().HasKey(kStageKey));
    EXPECT_EQ(Live(), 0);
}

TEST_F(Tutorial, ArrowsShowWhileLiveBobOverTheTargetAndPointFromTheDoctor) {
    // Targets 0 and 2 are live together, so there are two arrows with different directions to
    // check.
    Begin({.stages = {{0, 2}, {1}}});
    Seconds(1.3);
    engine::Object& arrow = *M(0).arrow;
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_FALSE(M(1).arrow->ActiveSelf());
    const float bob = arrow.Parent()->LocalPosition().y;
    // The height follows the sine of the world's time, times kBobHeight. The tolerance leaves room
    // for the time of the frame in which it was last set.
    EXPECT_NEAR(bob, TutorialTargetController::kBobHeight * std::sin(world->GetTime().time), 0.05);
    Seconds(.5);
    EXPECT_NE(arrow.Parent()->LocalPosition().y, bob);

    ASSERT_EQ(searcher->Arrows().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // The arrows and the active targets are matched by index, so arrow 0 has to point at the
        // first live target.
        engine::Object& pointer = *searcher->Arrows()[static_cast<size_t>(i)];
        glm::vec3 to =
            searcher->ActiveTargets()[static_cast<size_t>(i)]->GetObject().Position() - pointer.Position();
        // The height is dropped before comparing, because the arrows turn in the horizontal plane
        // only.
        to.y = 0;
        // For two vectors of length 1 the dot product is the cosine of the angle, so .999 allows
        // about 2.5 degrees.
        EXPECT_GT(glm::dot(pointer.Forward(), glm::normalize(to)), .999f) << "arrow " << i;
        EXPECT_NEAR(pointer.Forward().y, 0, 1e-4);
    }
    M(0).DeactivateTarget();
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(Tutorial, AMarkerInALevelWithoutATutorialSwitchesItselfOff) {
    TutorialTargetController* marker = nullptr;
    // StartLevel is called with a builder of its own instead of Begin, so the level holds one
    // marker and no tutorial to drive it.
    StartLevel(
        [&marker](engine::Object& stage, LevelLinkHub&) { marker = &Marker(*stage.CreateChild("Target")); });
    EXPECT_FALSE(marker->GetObject().ActiveSelf());
}

}  // namespace
