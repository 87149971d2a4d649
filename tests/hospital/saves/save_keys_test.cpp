// An object's saved keys are read once when it wakes: the first key of each format answers with the value it
// held then and whether it existed; saving sets the entry without changing what the object remembers.

#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/config/costs_config.h"
#include "hospital/saves/bunk_save_key_filler.h"
#include "hospital/saves/save_keys.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "shell/level/level_link_hub.h"
#include "support/world_fixture.h"

namespace {

// Wake can be called twice in one test, which puts two objects in the same world: the later one
// reads the preferences as they stand after the earlier one's test steps.
class SavedKeys : public testing_support::WorldTest {
protected:
    // The list is filled in by the callback given to Instantiate, so it is there when the
    // component wakes; rows assigned to the returned object afterwards would come too late to be
    // read.
    SaveKeys& Wake(std::vector<SaveKeyData> keys) {
        engine::Object* o = world->Instantiate(
            [&](engine::Object& root) { root.AddComponent<SaveKeys>().keys = std::move(keys); });
        return *o->GetComponent<SaveKeys>();
    }
    /// The console's lines while the action runs.
    template <class Action>
    std::vector<std::string> ConsoleLines(Action action) {
        std::vector<std::string> lines;
        engine::Console::SetSink([&lines](engine::ConsoleLevel, const std::string& line,
                                          const engine::Tracked*) { lines.push_back(line); });
        action();
        // The sink holds a reference to the local vector, so it has to go before this function
        // returns; a line logged later would otherwise be pushed into a destroyed object.
        engine::Console::SetSink(nullptr);
        return lines;
    }
};

TEST_F(SavedKeys, AKeyThatNeverExistedReadsAsZeroAndNotInitialised) {
    SaveKeys& keys = Wake({{"Room_Infection", PlayerPrefsFormats::Int}});
    EXPECT_FALSE(keys.IsFirstIntKeyInitialized());
    EXPECT_EQ(keys.GetFirstIntKey(), 0);
    // Storing 0 leaves the value the same as for a missing entry, so just the flag can tell the
    // two apart. It takes a second object to see the change, because the first has already done
    // its reading.
    world->Prefs().SetInt("Room_Infection", 0);
    SaveKeys& again = Wake({{"Room_Infection", PlayerPrefsFormats::Int}});
    EXPECT_TRUE(again.IsFirstIntKeyInitialized()) << "a saved 0 means bought";
}

TEST_F(SavedKeys, TheFirstKeyOfAFormatIsItsEarliestRow) {
    world->Prefs().SetInt("Desk_Price", 70);
    world->Prefs().SetFloat("Desk_Speed", 1.5);
    world->Prefs().SetInt("Desk_Hires", 2);
    // Two Int rows stand around a Float row, so the first Int is row 0 (70) and the first Float is
    // row 1 (1.5). Desk_Name is listed but has no entry, which makes its format present yet not
    // initialised.
    SaveKeys& keys = Wake({{"Desk_Price", PlayerPrefsFormats::Int},
                           {"Desk_Speed", PlayerPrefsFormats::Float},
                           {"Desk_Hires", PlayerPrefsFormats::Int},
                           {"Desk_Name", PlayerPrefsFormats::String}});
    EXPECT_EQ(keys.GetFirstIntKey(), 70);
    EXPECT_FLOAT_EQ(keys.GetFirstFloatKey(), 1.5f);
    EXPECT_FALSE(keys.IsFirstStringKeyInitialized());
    // The postfix reaches the third row, which GetFirstIntKey passes over: "Desk_Hires" ends in
    // "_Hires" and answers 2, while "_Nothing" matches no row and counts as not initialised.
    EXPECT_EQ(keys.GetIntKeyPostfix("_Hires"), 2);
    EXPECT_TRUE(keys.IsIntKeyPostfixInitialized("_Hires"));
    EXPECT_FALSE(keys.IsIntKeyPostfixInitialized("_Nothing"));
}

TEST_F(SavedKeys, SavingSetsTheEntryButTheObjectKeepsWhatItReadAtWake) {
    world->Prefs().SetInt("Room_Surgery", 300);
    SaveKeys& keys = Wake({{"Room_Surgery", PlayerPrefsFormats::Int}});
    // Both calls reach the same entry, one by position and one by postfix, so the store goes from
    // 300 to 0 to 5 while the object goes on answering 300.
    keys.SaveFirstKey(0);
    keys.SaveKeyPostfix("_Surgery", 5);
    EXPECT_EQ(world->Prefs().GetInt("Room_Surgery", -1), 5);
    EXPECT_EQ(keys.GetFirstIntKey(), 300);
    EXPECT_FALSE(world->Prefs().SaveRequested()) << "the disk waits for the next save anyone asks for";
}

TEST_F(SavedKeys, WithoutAFirstKeyTheObjectIsReportedAndSavesNothing) {
    const std::vector<std::vector<SaveKeyData>> lists = {
        {}, {{"", PlayerPrefsFormats::Int}, {"Room_Plague", PlayerPrefsFormats::Int}}};
    // This entry matches the second row of the second list. An unusable first row must not hand
    // its place to the next one: if it did, the flag would read true and SaveFirstKey(3) would
    // replace this 0.
    world->Prefs().SetInt("Room_Plague", 0);
    for (const auto& list : lists) {
        SCOPED_TRACE(list.size());
        const auto lines = ConsoleLines([&] {
            SaveKeys& keys = Wake(list);
            EXPECT_FALSE(keys.IsFirstIntKeyInitialized());
            keys.SaveFirstKey(3);
        });
        // Waking, asking and saving together give one line, so the save that is turned down adds
        // no second report.
        EXPECT_EQ(lines, std::vector<std::string>{"Bad save key"});
        EXPECT_EQ(world->Prefs().Entries().size(), 1u) << "nothing is written under an empty name";
        EXPECT_EQ(world->Prefs().GetInt("Room_Plague", -1), 0);
    }
}

TEST_F(SavedKeys, AKeyListedTwiceIsReportedAndTheFirstRowCounts) {
    world->Prefs().SetInt("Desk_Hires", 2);
    SaveKeys* keys = nullptr;
    const auto lines = ConsoleLines([&] {
        // A row is a duplicate when both name and format match. Row 2 repeats row 0 and is dropped
        // with one report; row 1 has the same name but is a Float, so it stays and Floats holds
        // one entry.
        keys = &Wake({{"Desk_Hires", PlayerPrefsFormats::Int},
                      {"Desk_Hires", PlayerPrefsFormats::Float},
                      {"Desk_Hires", PlayerPrefsFormats::Int}});
    });
    EXPECT_EQ(lines,
              std::vector<std::string>{"Save key \"Desk_Hires\" is listed twice; the first row counts"});
    EXPECT_EQ(keys->Ints().size(), 1u);
    EXPECT_EQ(keys->GetFirstIntKey(), 2);
    EXPECT_EQ(keys->Floats().size(), 1u) << "another format is another entry";
}

TEST_F(SavedKeys, EachBunkIsKeptUnderItsRoomAndNumberAsTheFillerNamesIt) {
    world->Prefs().SetInt("Plague_Bunk_4", 0);  // bought in an earlier run
    engine::Object* hubObject = scene->CreateRoot("LevelLinkHub");
    // The hub stays inactive until its parameters are set, so that it wakes with the costs already
    // in place.
    hubObject->SetActive(false);
    auto costs = std::make_shared<CostsConfig>();
    // The position in the list is the bunk's number, counted from 0: number 4 costs 90 and number
    // 5 costs 100, the price expected of the unbought bunk below.
    costs->bunkCost = {{"Plague", {50, 60, 70, 80, 90, 100}}};
    hubObject->AddComponent<LevelLinkHub>().parameters = {costs};
    hubObject->SetActive(true);
    // Builds a bunk as a scene would hold it: the controller and the filler on the parent, the
    // zone and its saved keys on a child. The parent stays inactive until everything is linked.
    auto lay = [&](int index) -> BunkController& {
        engine::Object* object = scene->CreateRoot("Bunk");
        object->SetActive(false);
        auto& bunk = object->AddComponent<BunkController>();
        bunk.roomName = "Plague";
        bunk.bunkZoneNumber = index;
        bunk.isFree = true;
        engine::Object* zone = object->CreateChild("Zone");
        auto& keys = zone->AddComponent<SaveKeys>();
        bunk.buyableZone = &zone->AddComponent<BuyableTriggerZone>();
        auto& filler = object->AddComponent<BunkSaveKeyFiller>();
        filler.bunkIndex = index;
        filler.bunkController = &bunk;
        filler.saveKeys = &keys;
        // The filler has to run before the object is activated, because the zone's keys read their
        // entry at wake. Filled later, bunk 4 would miss its stored 0 and come up as not bought.
        EXPECT_TRUE(filler.FillKeys());
        object->SetActive(true);
        return bunk;
    };
    BunkController& restored = lay(4);
    BunkController& other = lay(5);
    Frames(2);
    EXPECT_EQ(BunkSaveKeyFiller::KeyOf("Plague", 4), "Plague_Bunk_4");
    EXPECT_TRUE(restored.IsBought()) << "its zone read the saved 0 under its own key";
    EXPECT_TRUE(restored.IsBoughtInSaves());
    EXPECT_FALSE(other.IsBought());
    EXPECT_EQ(other.BuyableZone()->CurrentCost(), 100);
    // Laying out an unbought bunk and reading its key must not create the entry; if it did, the
    // bunk would count as initialised at the next wake.
    EXPECT_FALSE(world->Prefs().HasKey("Plague_Bunk_5"));

    // This filler has neither a controller nor keys linked, so FillKeys has to refuse with false
    // and one console line instead of following a null pointer.
    auto& lone = scene->CreateRoot("Lone")->AddComponent<BunkSaveKeyFiller>();
    const auto lines = ConsoleLines([&] { EXPECT_FALSE(lone.FillKeys()); });
    ASSERT_EQ(lines.size(), 1u) << "it says what it lacks";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
