/*
 * Checks the leaderboard popup from the stored place through the climb to the Next button, then
 * the scrolling of its list, then the name lists. The first fixture makes the real controller and
 * borrows its view, list and travelling row; a test stores a place, shows a change, lets time pass
 * and reads the labels, the arrows and the profile. A derived fixture replaces the list's two
 * callbacks with plain rows. Places count from the bottom: place p is shown as 1000 - p, so 24
 * reads #976.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/console.h"
#include "engine/scene/resources.h"
#include "framework/logger/z.h"
#include "shell/save/save_box_loader.h"
#include "template/leaderboard/leadboard_controller.h"
#include "template/leaderboard/leadboard_row.h"
#include "template/leaderboard/name_generator.h"
#include "template/template_fixture.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::LeadboardController;
using Kelvane::LeadboardList;
using Kelvane::LeadboardRow;
using Kelvane::LeadboardView;
using Kelvane::SaveBoxLoader;

// Holds the controller by shared pointer, while view, list and rider are plain pointers into what
// it made, taken once in SetUp. A test that stores no place starts from 24, as the 31 after a
// change of 7 shows.
class Leaderboard : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        leaderboard = menu->Create<LeadboardController>();
        view = leaderboard->View();
        list = view->list.Get();
        rider = list->currentRow.Get();
    }
    // Loads the whole box and changes one field, so the rest of the profile is kept. It has to run
    // before ShowChange, because the change counts from the place found in the profile.
    static void StorePlace(int place) {
        Kelvane::SaveBox box = SaveBoxLoader::Load();
        box.leadboardPlace = place;
        SaveBoxLoader::Write(box);
    }
    static int StoredPlace() { return SaveBoxLoader::Load().leadboardPlace; }
    /// Shows the popup for a change of exactly that many places and waits until the scroll runs.
    void ShowChange(int change) {
        // Equal ends leave the range a single value: 7 from place 24 must store 31.
        leaderboard->SetRange(change, change).OnNext([this] { ++nexts; }).Show();
        Seconds(0.8);
    }
    // Searches by the index in the data, not by the position in Rows(), and passes over rows that
    // are not in use. The result is null when no used row has the index, for example when it is
    // scrolled out of view, so tests assert before they read it.
    LeadboardRow* RowAt(int index) const {
        for (const auto& row : list->Rows())
            if (row->IsUsed() && row->Index == index) return row.Get();
        return nullptr;
    }
    // Takes the parents into account: an arrow that is on under a switched-off row counts as
    // hidden.
    bool Shown(const engine::widgets::SpriteWidget* sprite) const {
        return sprite->GetObject().ActiveInHierarchy();
    }

    std::shared_ptr<LeadboardController> leaderboard;
    LeadboardView* view = nullptr;
    LeadboardList* list = nullptr;
    LeadboardRow* rider = nullptr;
    int nexts = 0;
};

TEST_F(Leaderboard, AWonLevelCarriesThePlayersRowUpFromItsPlaceToTheNewOne) {
    ShowChange(7);
    // The profile holds the new place, 24 + 7 = 31, while the row is still on its way.
    EXPECT_EQ(StoredPlace(), 31);
    ASSERT_TRUE(list->IsScrollTo());
    EXPECT_TRUE(rider->IsUsed());
    EXPECT_TRUE(Shown(rider->sprUp.Get()));
    EXPECT_FALSE(Shown(rider->sprDown.Get()));
    EXPECT_EQ(rider->lblName->Text(), "YOU");
    EXPECT_EQ(rider->lblPlace->Text(), "#976");
    // The rows the rider leaves and goes to stand empty under it while it travels.
    ASSERT_NE(RowAt(24), nullptr);
    // The row at the old place is transparent but still in use, so its gap stays open; its
    // neighbour at 23 is drawn as usual.
    EXPECT_FLOAT_EQ(RowAt(24)->Alpha(), 0);
    EXPECT_FLOAT_EQ(RowAt(23)->Alpha(), 1);

    Seconds(1.5);
    const std::string midway = rider->lblPlace->Text();
    // These compare text, not numbers. It works because all three labels have a # and three
    // digits, so alphabetical order is number order: #969 < #972 < #976.
    EXPECT_LT(midway, "#976");
    EXPECT_GT(midway, "#969");
    Seconds(1.6);
    EXPECT_EQ(rider->lblPlace->Text(), "#969");
    Seconds(0.4);
    // The travelling row gives way to the list's own row at 31, which must carry the same name and
    // place, or the player would see a jump on arrival.
    EXPECT_FALSE(rider->IsUsed());
    LeadboardRow* landed = RowAt(31);
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->lblName->Text(), "YOU");
    EXPECT_EQ(landed->lblPlace->Text(), "#969");
    EXPECT_FLOAT_EQ(landed->Alpha(), 1);
    EXPECT_TRUE(view->btnNext->GetObject().ActiveInHierarchy());
}

TEST_F(Leaderboard, AFallAndAnUnchangedPlaceBothShowTheDownArrow) {
    struct Case {
        int change;
        int stored;
    };
    for (const Case c : {Case{-4, 20}, Case{0, 24}}) {
        // The first case leaves 20 in the profile, so without this the second would start there
        // and store 20 instead of 24.
        StorePlace(24);
        ShowChange(c.change);
        EXPECT_EQ(StoredPlace(), c.stored) << c.change;
        EXPECT_TRUE(Shown(rider->sprDown.Get())) << c.change;
        EXPECT_FALSE(Shown(rider->sprUp.Get())) << c.change;
        // Lets the climb or fall end before the next case shows the popup again.
        Seconds(4);
    }
}

TEST_F(Leaderboard, APlaceNearTheTopDropsBackBeforeTheClimb) {
    StorePlace(995);
    ShowChange(5);
    // 995 + 5 would be the very top. The start is moved down instead, and the climb of 5 still
    // ends on the stored place: if 850 is stored, the rider starts at 845 and reads #155.
    EXPECT_GE(StoredPlace(), 800);
    EXPECT_LE(StoredPlace(), 900);
    EXPECT_EQ(rider->lblPlace->Text(), fmt::format("#{}", 1000 - (StoredPlace() - 5)));
}

TEST_F(Leaderboard, TheStoredPlaceStaysWithinTheList) {
    StorePlace(3);
    ShowChange(-10);
    // 3 - 10 = -7 is held at 0, the last place, which reads #1000.
    EXPECT_EQ(StoredPlace(), 0);
    Seconds(4);
    ASSERT_NE(RowAt(0), nullptr);
    EXPECT_EQ(RowAt(0)->lblName->Text(), "YOU");
    EXPECT_EQ(RowAt(0)->lblPlace->Text(), "#1000");

    StorePlace(5000);  // an older profile's
    ShowChange(3);
    // Only the bounds are checked, as the exact place after so high a start is not fixed here.
    EXPECT_GE(StoredPlace(), 0);
    EXPECT_LT(StoredPlace(), LeadboardController::kRivals);
}

TEST_F(Leaderboard, NextRunsItsStepOnceAQuarterSecondLaterAndThePopupThenLetsTouchesThrough) {
    ShowChange(5);
    Seconds(3.6);  // the row has arrived and the button faded in
    TapOn(*view->btnNext->GetWidget());
    Seconds(0.2);
    // Looks on both sides of the quarter second: nothing after 0.2 s, one run after 0.3 s.
    EXPECT_EQ(nexts, 0);
    Seconds(0.1);
    EXPECT_EQ(nexts, 1);
    Seconds(0.5);
    EXPECT_FALSE(view->Active());

    // Calls the controller directly because ShowChange would hand over a new step. The step of the
    // first showing must be gone by now, or the second tap would raise nexts to 2.
    leaderboard->SetRange(3, 3).Show();
    Seconds(4);
    TapOn(*view->btnNext->GetWidget());
    Seconds(1);
    EXPECT_EQ(nexts, 1) << "a showing without a new next step runs none";
}

TEST_F(Leaderboard, OnlyTheRowsInViewExist) {
    ShowChange(5);
    Seconds(4);
    // There are 1000 rivals but at most ten row objects. The count of used rows below makes sure
    // that the list is not simply empty.
    EXPECT_LE(list->Rows().size(), 10u);
    int used = 0;
    for (const auto& row : list->Rows()) used += row->IsUsed() ? 1 : 0;
    EXPECT_GE(used, 5);
}

TEST_F(Leaderboard, TheRivalsHaveNamesFromTheListAndFlagsFromTheTable) {
    const auto& rivals = leaderboard->Rivals();
    ASSERT_EQ(rivals.size(), 1000u);
    std::set<std::string> names, flags;
    for (const auto& row : rivals) {
        names.insert(row.name);
        flags.insert(row.flag);
    }
    EXPECT_EQ(names.count(""), 0u);
    // Names may repeat among the 1000 rivals; more than 200 different ones are enough.
    EXPECT_GT(names.size(), 200u);
    // The set keeps one of each, so equal sizes mean that the 1000 rows between them use as many
    // flags as the table offers.
    EXPECT_EQ(flags.size(), view->availableFlags.size());
    EXPECT_EQ(rivals[417].place, 417);
}

TEST_F(Leaderboard, ThePlayersFlagIsThatOfTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* flag;
    };
    // Both kinds of Chinese share one flag, and a language without a flag of its own, such as
    // Dutch, gets the English one.
    for (const Case c : {Case{"Chinese", "flag_ChineseSimp"}, Case{"ChineseTraditional", "flag_ChineseSimp"},
                         Case{"ChineseSimplified", "flag_ChineseSimp"}, Case{"Russian", "flag_Russian"},
                         Case{"Dutch", "flag_English"}, Case{"ChineseSimp", "flag_ChineseSimp"}})
        EXPECT_EQ(view->FlagOfLanguage(c.language), c.flag) << c.language;

    // With a table of two entries and no English, the fallback is the first entry; with an empty
    // table it is an empty string, not a failure.
    view->availableFlags = {{Kelvane::LanguageFlag::German, "de"}, {Kelvane::LanguageFlag::French, "fr"}};
    EXPECT_EQ(view->FlagOfLanguage("Dutch"), "de") << "no English entry: the first";
    view->availableFlags.clear();
    EXPECT_EQ(view->FlagOfLanguage("French"), "");
    EXPECT_EQ(view->GetRandomFlag(), "");
}

class LeaderboardList : public Leaderboard {
protected:
    // The callbacks are set before the view is switched on and the content updated, so that the
    // list asks for these rows and not for the controller's rivals. The frame at the end lets the
    // layout settle before a test reads ScrollY.
    void Rows(int n) {
        list->OnQuantity = [n] { return n; };
        list->OnRequestData = [](int i) { return LeadboardList::Row{"rival", "", i}; };
        view->SetActive(true);
        list->UpdateContent();
        Frames(1);
    }
    glm::vec2 Middle() const { return root->FromScreen(list->GetWidget()->ScreenPosition()); }
    // Presses in the middle of the list, moves in five equal steps and lets go at the full
    // distance. Drag(400) moves by 80 each time; positive units go up and raise ScrollY.
    void Drag(float units) {
        const glm::vec2 from = Middle();
        Press(from);
        for (int step = 1; step <= 5; ++step)
            MoveTo(from + glm::vec2(0, units * static_cast<float>(step) / 5));
        Release(from + glm::vec2(0, units));
    }
};

TEST_F(LeaderboardList, AShortListIsCentredAndNeitherDragsNorSpringsBack) {
    Rows(3);
    const float centred = list->ScrollY();
    // Half the container less half of the three rows, from the middle of the first row: with rows
    // of 100 in a container of 800 this is -50 + 400 - 150 = 200.
    EXPECT_FLOAT_EQ(centred, -list->rowHeight / 2 + list->container->height / 2 - 1.5f * list->rowHeight);
    Drag(300);
    Seconds(1);
    EXPECT_FLOAT_EQ(list->ScrollY(), centred);
}

TEST_F(LeaderboardList, AFlingGlidesOnSlowingDownAndTheListEasesBackPastItsEnd) {
    Rows(1000);
    const float bottom = list->ScrollY();
    Drag(400);  // up, away from the bottom end
    const float released = list->ScrollY();
    EXPECT_GT(released, bottom + 300);
    Frames(2);
    // The finger is already off, so any movement in these two frames comes from the fling alone.
    const float glide = list->ScrollY() - released;
    EXPECT_GT(glide, 0) << "it keeps going";
    Seconds(2);
    const float stopped = list->ScrollY();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(list->ScrollY(), stopped) << "and stops";

    Drag(-1200);  // down past the bottom end
    // The list can be pulled beyond its end while it is dragged; it then returns by itself to
    // within 5 units of where it began.
    EXPECT_LT(list->ScrollY(), bottom);
    Seconds(3);
    EXPECT_NEAR(list->ScrollY(), bottom, 5);
}

TEST(NameLists, TheBuildLaysThemOutInTheBinaryFormThatTheGameReads) {
    engine::World world(1);
    Kelvane::RegisterNameData(world.GetResources());
    auto data = world.GetResources().Load<Kelvane::NameData>(Kelvane::NameData::kPath);
    ASSERT_TRUE(data && data->names && data->firstNames && data->middleNames && data->places)
        << "the build writes them into assets/names/";
    EXPECT_EQ(data->names->bytes.front(), 2) << "an object";
    const auto full = Kelvane::NameGeneratorLoader::GetFull();
    // GetFull has to come first: once the full generator exists, GetLite hands out that same one
    // instead of a smaller one.
    EXPECT_EQ(Kelvane::NameGeneratorLoader::GetLite(), full);
    for (const std::string& picked :
         {full->GetName(), full->GetFirstName(), full->GetMiddleName(), full->GetPlace()})
        EXPECT_FALSE(picked.empty());
}

TEST(NameLists, ALiteGeneratorHasTheNamesAlone) {
    engine::World world(1);
    Kelvane::RegisterNameData(world.GetResources());
    // GetFull is not called for this world. A full generator left over from another test would
    // give a place here and fail the last check.
    const auto lite = Kelvane::NameGeneratorLoader::GetLite();
    EXPECT_FALSE(lite->GetName().empty());
    EXPECT_EQ(lite->GetPlace(), "");
}

TEST(NameLists, AListThatCannotBeReadGivesEmptyNamesAndAWarning) {
    engine::World broken(1);
    // Warnings have to pass the logger, or the sink below would have nothing to count.
    Z::SetVerbosity(Verbosity::ErrorsAndWarnings);
    std::vector<std::string> warnings;
    engine::Console::SetSink(
        [&warnings](engine::ConsoleLevel level, const std::string& line, const engine::Tracked*) {
            if (level != engine::ConsoleLevel::Info) warnings.push_back(line);
        });
    auto data = std::make_shared<Kelvane::NameData>();
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first of them.
    data->names =
        std::make_shared<engine::TextAsset>(engine::TextAsset{std::string("\x02\x05\x00\x00\x00", 5)});
    broken.GetResources().Register<Kelvane::NameData>(Kelvane::NameData::kPath, data);
    EXPECT_EQ(Kelvane::NameGeneratorLoader::GetLite()->GetName(), "");
    // The sink refers to the local warnings vector, so it is taken out before that goes out of
    // scope.
    engine::Console::SetSink(nullptr);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(Leaderboard, ThePopupDrawsInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    ShowChange(6);
    Seconds(1.2);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_LEADERBOARD_PICTURE");
    // The player's row is golden in the middle of the list.
    const glm::vec3 gold =
        Pixel(picture, root->FromScreen(rider->GetWidget()->ScreenPosition()) + glm::vec2(-180, 30));
    // Gold means much red and little blue, with room for shading.
    EXPECT_GT(gold.x, 0.85f);
    EXPECT_LT(gold.z, 0.4f);

    Seconds(3);  // arrived, with the Next button
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_LEADERBOARD_END_PICTURE");
    const glm::vec3 next =
        Pixel(picture, root->FromScreen(view->btnNext->GetWidget()->ScreenPosition()) + glm::vec2(-170, 30));
    EXPECT_GT(next.y, 0.7f);
    // The travelling row is gone by now, so this samples the list's own row at the stored place,
    // which must be golden too.
    LeadboardRow* landed = RowAt(StoredPlace());
    ASSERT_NE(landed, nullptr);
    const glm::vec3 still =
        Pixel(picture, root->FromScreen(landed->GetWidget()->ScreenPosition()) + glm::vec2(-180, 30));
    EXPECT_GT(still.x, 0.85f) << "the player's row stays golden";
    EXPECT_LT(still.z, 0.4f);
}

}  // namespace
