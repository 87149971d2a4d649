// Pictures of the booster buttons, the minigame overlay and hints and the wheel of fortune's windows, in
// English and Chinese at both sizes, with every label fitting its box. Set BEDSIDE_SCREEN_SHOTS to a folder
// to keep the pictures.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/screens/screens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "support/picture.h"
#include "support/screen_looks.h"
#include "support/world_fixture.h"
#include "ui/overlays/in_game_bonuses_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/overlays/minigame_overlays.h"
#include "ui/overlays/wheel_of_fortune_overlay.h"
#include "ui/screens/tkgui.h"

namespace {

using Torvik::UI::TKGUI;

using testing_support::Look;

// Builds the whole interface in a fresh world for one Look, a screen size paired with a language,
// and checks its overlays as laid out and drawn. Tests reach the overlays through the one TKGUI
// instance and follow the same order: show, let time pass until the motion ends, draw, keep the
// picture, then check boxes and labels. The helpers measure in screen pixels, so their limits come
// from the Look's size. The suite at the end repeats the tests for the looks that AllLooks
// supplies.
class ProgressionScreens : public testing_support::WorldTest, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Size and language are both in place before the screens are built and the first frames
        // run, so nothing is laid out or translated for another look.
        world->GetInput().SetScreenSize(glm::vec2(GetParam().size));
        engine::Object* rig = scene->CreateRoot("Camera");
        rig->AddComponent<engine::Camera>().MakeMain();
        engine::Localization::SetLanguage(GetParam().language);
        world->Instantiate(
            [](engine::Object& root) {
                root.AddComponent<TKGUI>();
                content::screens::BuildScreens(root);
            },
            nullptr, "Screens");
        Frames();
    }
    TKGUI& Gui() { return *TKGUI::i(); }
    void Keep(const testing_support::Picture& picture, const std::string& name) {
        testing_support::KeepPicture(picture, name, GetParam());
    }
    void ExpectEveryLabelFits() { testing_support::ExpectEveryLabelFits(Gui().GetObject()); }
    /// Inside the screen, wholly.
    void ExpectOnScreen(const engine::Object& element) {
        // Brings the layout up to date first, so the corners include changes made since the last
        // frame.
        engine::CanvasSystem::Get().UpdateLayout();
        glm::vec2 c[4];
        element.GetComponent<engine::RectTransform>()->ScreenCorners(c);
        // Corner 0 serves as the low corner and corner 2 as the opposite, high one, so these four
        // checks bound the whole box.
        EXPECT_GE(c[0].x, 0) << element.Name();
        EXPECT_GE(c[0].y, 0) << element.Name();
        EXPECT_LE(c[2].x, GetParam().size.x) << element.Name();
        EXPECT_LE(c[2].y, GetParam().size.y) << element.Name();
    }
};

TEST_P(ProgressionScreens, TheBoosterButtonsSlideInBesideTheHud) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Gui().ShowUI<InGameScreen>().SetCash(1250);
    auto& boosters = Gui().Get<InGameBonusesOverlay>();
    ASSERT_TRUE(boosters.GetObject().ActiveSelf()) << "the booster overlay shows from the start";
    boosters.GetUIBonus("RS")->Show(true);
    boosters.GetUIBonus("VipDay")->Show(false);
    // A tenth of a second past the slide, so both buttons have come to rest at x 0 when they are
    // measured below.
    Seconds(UniversalIGBonus::kSlideSeconds + .1);
    picture.Draw(*world);
    Keep(picture, "boosters");
    ExpectEveryLabelFits();
    for (const char* name : {"RS", "VipDay"}) {
        UniversalIGBonus& button = *boosters.GetUIBonus(name);
        ExpectOnScreen(button.GetObject());
        EXPECT_NEAR(button.GetObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0, .01f);
    }
    // The flag given to Show decides the badge: RS was shown with true and has it, VipDay with
    // false and has none.
    EXPECT_TRUE(boosters.GetUIBonus("RS")->_adIcon->ActiveSelf());
    EXPECT_FALSE(boosters.GetUIBonus("VipDay")->_adIcon->ActiveSelf()) << "a free offer has no advert badge";
}

TEST_P(ProgressionScreens, TheMinigameOverlayAndItsHintsLeaveTheStickAlone) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Gui().ShowUI<MinigamesOverlay>();
    Gui().ShowUI<ActionTutorOverlay>().ShowTutor(TutorialType::PressAndHold);
    Seconds(.5);
    picture.Draw(*world);
    Keep(picture, "minigame-hold");
    ExpectEveryLabelFits();
    ExpectOnScreen(*Gui().GetObject().FindDescendant("MinigameCloseButton"));

    // The seams' tap hint joins the press-and-hold one: the two stand apart, both on the screen.
    ActionTutorOverlay& hints = Gui().Get<ActionTutorOverlay>();
    // Nothing is hidden before this call, so the second hint joins the first and two boxes are
    // collected below.
    hints.ShowTutor(TutorialType::Tap);
    Seconds(.5);
    picture.Draw(*world);
    Keep(picture, "minigame-hold-tap");
    ExpectEveryLabelFits();
    std::vector<std::pair<glm::vec2, glm::vec2>> boxes;
    engine::CanvasSystem::Get().UpdateLayout();
    for (const auto& tutor : hints.tutors) {
        if (!tutor->GetObject().ActiveSelf()) continue;
        ExpectOnScreen(tutor->GetObject());
        glm::vec2 c[4];
        tutor->GetObject().GetComponent<engine::RectTransform>()->ScreenCorners(c);
        // Taking the minimum and maximum of opposite corners orders the box whichever way the
        // corners run.
        boxes.emplace_back(glm::min(c[0], c[2]), glm::max(c[0], c[2]));
    }
    ASSERT_EQ(boxes.size(), 2u);
    // Only a vertical gap counts, and touching edges pass: boxes from 100 to 200 and from 200 to
    // 300 are apart, while two side by side at the same height are not.
    const bool apart = boxes[0].second.y <= boxes[1].first.y || boxes[1].second.y <= boxes[0].first.y;
    EXPECT_TRUE(apart) << "the two hints overlap";

    // Clears both earlier hints; without this the count below would take them in too.
    hints.HideTutors();
    hints.ShowTutor(TutorialType::DragToMove);
    Seconds(.5);
    picture.Draw(*world);
    Keep(picture, "minigame-drag");
    int shown = 0;
    for (const auto& tutor : hints.tutors) shown += tutor->GetObject().ActiveSelf();
    EXPECT_EQ(shown, 1) << "the drag hint alone";
    // The point is half the width across and .3 of the height: (500, 600) on a 1000 by 2000
    // screen.
    EXPECT_FALSE(engine::EventSystem::Get().IsPointOverUI(glm::vec2(GetParam().size) * glm::vec2(.5f, .3f)))
        << "touches reach the stick";
}

TEST_P(ProgressionScreens, TheWheelsWindowsShowTheSpinAndThePrize) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    auto& wheel = Gui().ShowUI<WheelOfFortuneOverlay>().ShowSpinWindow();
    Seconds(.5);
    picture.Draw(*world);
    Keep(picture, "wheel-spin");
    ExpectEveryLabelFits();
    ExpectOnScreen(*Gui().GetObject().FindDescendant("WheelCloseButton"));
    wheel.ShowRewardWindow().SetRewardIcon("👑").SetRewardDescription(
        engine::Localization::Translate("wheel_vipDay"));
    Seconds(.5);
    picture.Draw(*world);
    Keep(picture, "wheel-reward");
    ExpectEveryLabelFits();
    // A second prize goes into the window already open, so the fit is tried again with a different
    // icon and a plain number.
    wheel.SetRewardIcon("💵").SetRewardDescription("+1200");
    Frames();
    ExpectEveryLabelFits();
}

INSTANTIATE_TEST_SUITE_P(Looks, ProgressionScreens, testing_support::AllLooks(), testing_support::LookName);

}  // namespace
