/*
 * Checks which hand and line of text each minigame hint shows, how a language change rewrites a
 * visible line and how the first touch clears the hints. A fake stick stands in the menu beside
 * the real hints controller; it records what the controller asks and plays the player's finger on
 * demand. The language is shared static state, so each set-up puts it back to English before the
 * hints are shown.
 */
#include <gtest/gtest.h>

#include "engine/canvas/localization.h"
#include "framework/core/systems.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/core/panel_links.h"
#include "template/minigames/minigames_controller.h"
#include "template/template_fixture.h"

namespace {

using Kelvane::MinigamesConroller;

/// The touch stick as the hints see it: it remembers what they asked and touches when told.
class Stick : public Zelmora::Core::ISystem, public Kelvane::IController, public Kelvane::ITouchStick {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Show() override {}
    void Hide() override {}
    Stick& SetEnable(bool aEnable) override {
        enabled = aEnable;
        return *this;
    }
    Stick& SetVisible(bool aVisible) override {
        visible = aVisible;
        return *this;
    }
    Stick& OnTouch(std::function<void()> aCallback) override {
        // A new callback replaces the one before it, so only the latest is run.
        touch = std::move(aCallback);
        return *this;
    }
    void Touch() {
        // The callback is taken out before it runs, so one registration answers one touch, and a
        // callback that registers another does not lose it. With nothing registered a touch does
        // nothing.
        if (auto once = std::exchange(touch, nullptr)) once();
    }
    // These start as the reverse of what the hint test expects, so its checks prove that the stick
    // was really asked.
    bool enabled = false, visible = true;
    std::function<void()> touch;
};

class MinigameHints : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        engine::Localization::LoadText(
            "en",
            "miniGames_pressAndHold = \"Press and hold\"\nminiGames_tap = \"Tap\"\n"
            "miniGames_dragToMove = \"Drag to move\"\n");
        // Only the press-and-hold line gets a Chinese text, so the language tests use that hint.
        engine::Localization::LoadText("zh", "miniGames_pressAndHold = \"按住不放\"\n");
        engine::Localization::SetLanguage("en");
        // The stick joins first, so it is there whenever the hints controller looks for it.
        stick = menu->Create<Stick>();
        hints = menu->Create<MinigamesConroller>();
        hints->Show();
        view = hints->View();
    }
    bool Shown(const engine::Ref<engine::Object>& hand) const { return hand->ActiveSelf(); }

    std::shared_ptr<Stick> stick;
    std::shared_ptr<MinigamesConroller> hints;
    Kelvane::MinigamesView* view = nullptr;
};

TEST_F(MinigameHints, EachHintShowsItsHandAndItsLineInThePlayersLanguage) {
    // Member pointers let one loop drive all three hints. Press-and-hold and tap share a hand and
    // a label, so only the text tells those two apart.
    struct Case {
        void (MinigamesConroller::*show)();
        engine::Ref<engine::Object> Kelvane::MinigamesView::*hand;
        engine::Ref<engine::widgets::Label> Kelvane::MinigamesView::*line;
        const char* text;
    };
    for (const Case& c :
         {Case{&MinigamesConroller::ShowPressAndHold, &Kelvane::MinigamesView::tutorialTapToPlay,
               &Kelvane::MinigamesView::tapToPlayText, "Press and hold"},
          Case{&MinigamesConroller::ShowTapTutor, &Kelvane::MinigamesView::tutorialTapToPlay,
               &Kelvane::MinigamesView::tapToPlayText, "Tap"},
          Case{&MinigamesConroller::ShowDragToMoveTutor, &Kelvane::MinigamesView::tutorialDragToMove,
               &Kelvane::MinigamesView::tapDragToMoveText, "Drag to move"}}) {
        // Cleared between rounds, or the hand left by the first hint would pass for the second
        // one's.
        hints->HideTutorials();
        ((*hints).*c.show)();
        EXPECT_TRUE(Shown((*view).*c.hand)) << c.text;
        EXPECT_EQ(((*view).*c.line)->Text(), c.text);
        EXPECT_TRUE(stick->enabled);
        EXPECT_FALSE(stick->visible) << "the stick takes the touch unseen";
    }
}

TEST_F(MinigameHints, ALanguageChangeRewritesTheLineAndTheFirstTouchTakesBothHandsAway) {
    hints->ShowPressAndHold();
    hints->ShowDragToMoveTutor();
    hints->ShowPressAndHold();
    engine::Localization::SetLanguage("zh");
    // The test raises the change notice itself once the new language is set.
    GameParametersHub::LanguageChanged();
    EXPECT_EQ(view->tapToPlayText->Text(), "按住不放");

    stick->Touch();
    EXPECT_FALSE(Shown(view->tutorialTapToPlay));
    EXPECT_FALSE(Shown(view->tutorialDragToMove));

    int closes = 0;
    hints->onCloseButtonClick.Subscribe([&] { ++closes; });
    TapOn(*view->btn_close->GetComponent<engine::widgets::Widget>());
    EXPECT_EQ(closes, 1);
}

TEST_F(MinigameHints, HiddenHintsHearNoLanguageChange) {
    hints->ShowPressAndHold();
    hints->Hide();
    EXPECT_FALSE(view->Active());
    engine::Localization::SetLanguage("zh");
    GameParametersHub::LanguageChanged();
    // A Chinese text is loaded and the language has changed, so the English line can only mean
    // that the notice was not acted on.
    EXPECT_EQ(view->tapToPlayText->Text(), "Press and hold");
}

}  // namespace
