/*
 * Checks the joystick, the scroll view and the translation table through what a player or caller
 * would notice. The stick and scrolling fixtures each build a small element tree, run Frames, then
 * drive it with pointer or key events and read the resulting direction or content position. Both
 * rely on the 828 by 1792 screen, where one canvas unit is one pixel. The translation test needs
 * no canvas; it loads text for two languages and switches between them.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/scroll_view.h"
#include "engine/widgets/joystick.h"

namespace {

namespace ui = engine::ui;
using engine::Key;

class Stick : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        auto& area = ui::Panel(*root, {.box = {.fill = true}, .color = engine::kClear});
        // The component sits on a clear panel that fills the screen, so a press need not land on
        // the drawn base.
        stick = &area.GetObject().AddComponent<engine::Joystick>();
        auto& base = ui::Element(area.GetObject(), "Background", {.size = {200, 200}, .at = {0, -600}});
        stick->background = &base;
        stick->handle = &ui::Element(base.GetObject(), "Handle", {.size = {90, 90}});
        stick->onTouchOneTime.Subscribe([this] { ++touches; });
        Frames();
    }
    engine::Joystick* stick = nullptr;
    int touches = 0;
};

TEST_F(Stick, FloatsToTheFingerAndFollowsItWithinItsRadius) {
    Press({200, 300});
    EXPECT_EQ(stick->background->ScreenPosition(), glm::vec2(200, 300));
    MoveTo({250, 300});
    // The base is 200 wide, so its radius is 100 and a move of 50 reads as 50 / 100 = 0.5.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_EQ(stick->DragDelta(), glm::vec2(50, 0));
    Frames();
    EXPECT_EQ(stick->DragDelta(), glm::vec2(0)) << "a frame without a drag clears it";
    MoveTo({200, 900});
    // The finger is 600 above the press but the stick stops at its radius: the axis reads 1 and
    // the handle sits 100 from the middle.
    EXPECT_NEAR(stick->Vertical(), 1, 1e-4f);
    EXPECT_NEAR(stick->handle->AnchoredPosition().y, 100, 1e-3f);
    Release({200, 900});
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    EXPECT_EQ(stick->background->AnchoredPosition(), glm::vec2(0, -600)) << "back at rest";
}

TEST_F(Stick, TheOneShotTouchFiresOnceForFingersAndKeys) {
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_EQ(touches, 1);

    // The subscriber from SetUp was used up by the first tap, so a new one is needed. A total of 2
    // rather than 3 shows that the old one did not run again.
    stick->onTouchOneTime.Subscribe([this] { ++touches; });
    In().SetKey(Key::D, true);
    Frames();
    EXPECT_EQ(touches, 2);
    EXPECT_NEAR(stick->Horizontal(), 1, 1e-4f);
    In().SetKey(Key::Up, true);
    Frames();
    EXPECT_NEAR(glm::length(stick->Direction()), 1, 1e-4f);
    // Two keys together give a unit vector, not (1, 1): each axis is about 0.707, just above the
    // 0.7 asked for.
    EXPECT_GT(stick->Vertical(), 0.7f);
    In().ReleaseAll();
    Frames();
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    EXPECT_EQ(touches, 2);
}

TEST_F(Stick, ForceStopHoldsTheStickStillUntilTheNextPress) {
    Press({400, 400});
    MoveTo({480, 400});
    stick->ForceStop();
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
    EXPECT_EQ(stick->DragDelta(), glm::vec2(0));
    MoveTo({400, 480});
    EXPECT_EQ(stick->Direction(), glm::vec2(0)) << "dragging further moves nothing";
    EXPECT_EQ(stick->DragDelta(), glm::vec2(0));
    Release({400, 480});
    Press({400, 400});
    MoveTo({400, 450});
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);

    In().ReleaseAll();
    Frames();
    In().SetKey(Key::Left, true);
    Frames();
    stick->ForceStop();
    Frames(3);
    EXPECT_EQ(stick->Direction(), glm::vec2(0)) << "a held key stays stopped too";
}

class Scrolling : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        auto& view = ui::Element(*root, "Viewport", {.size = {400, 600}});
        scroll = &view.GetObject().AddComponent<engine::ScrollView>();
        scroll->viewport = &view;
        auto& list = ui::Element(view.GetObject(), "Content",
                                 {.size = {400, 1500}, .anchor = engine::TextAnchor::UpperCenter});
        scroll->content = &list;
        // Content is a bare element with nothing to draw, so this clear panel gives presses
        // something to hit. As first sibling it lies behind the content.
        ui::Panel(view.GetObject(), {.box = {.fill = true}, .color = engine::kClear})
            .GetObject()
            .SetAsFirstSibling();
        Frames();
    }
    void Drag(float dy) {
        Press(centre);
        // Ten steps with frames between them give the drag a speed, 50 pixels a step for dy = 500,
        // which inertia can then carry on.
        for (int i = 1; i <= 10; ++i) MoveTo(centre + glm::vec2(0, dy * static_cast<float>(i) / 10));
        Release(centre + glm::vec2(0, dy));
    }
    float Top() { return scroll->content->AnchoredPosition().y; }

    engine::ScrollView* scroll = nullptr;
    const glm::vec2 centre{414, 896};
};

TEST_F(Scrolling, ClampedContentStaysInsideTheViewport) {
    scroll->movementType = engine::MovementType::Clamped;
    Drag(-200);
    EXPECT_FLOAT_EQ(Top(), 0) << "the top cannot be pulled down";
    Drag(500);
    Seconds(2);
    EXPECT_GT(Top(), 500) << "inertia carries it on";
    Drag(2000);
    Seconds(2);
    // The content is 1500 tall in a viewport of 600, so it can travel 900 at most.
    EXPECT_FLOAT_EQ(Top(), 900) << "and the end stops it";
}

TEST_F(Scrolling, ElasticEndsGiveAndSpringBack) {
    Press(centre);
    for (int i = 1; i <= 10; ++i) MoveTo(centre + glm::vec2(0, -30.f * static_cast<float>(i)));
    EXPECT_LT(Top(), 0);
    EXPECT_GT(Top(), -300) << "pulled past its end, it gives less than the finger moves";
    Release(centre + glm::vec2(0, -300));
    Seconds(1);
    EXPECT_NEAR(Top(), 0, 0.5f);
    EXPECT_EQ(scroll->Overshoot(), glm::vec2(0));
}

TEST_F(Scrolling, ItsViewportClipsWhatItDraws) {
    ui::Panel(scroll->content->GetObject(), {.box = {.size = {100, 100}}});
    const auto& lists = engine::CanvasSystem::Get().BuildDrawLists();
    const glm::vec4 clip = lists[0].quads.back().clip;
    // A 400 by 600 viewport centred at (414, 896) covers x 214 to 614 and y 596 to 1196; clip
    // holds left, bottom, right, top.
    EXPECT_EQ(clip, glm::vec4(214, 596, 614, 1196));
}

class Texts : public testing_support::WorldTest {};

TEST_F(Texts, TranslateByLanguageWithOneWarningPerMissingTerm) {
    using engine::Localization;
    Localization::LoadText("en",
                           "# The shop\nupgrMenu_max = \"MAX\"\nhireMenu_hired = \"Hired\\n\\\"ok\\\"\"\n");
    Localization::LoadText("zh", "upgrMenu_max = \"满级\"\nbad line\n");
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::Translate("upgrMenu_max"), "MAX");
    EXPECT_EQ(Localization::Translate("hireMenu_hired"), "Hired\n\"ok\"");
    Localization::SetLanguage("zh");
    EXPECT_EQ(Localization::Translate("upgrMenu_max"), "满级");
    EXPECT_EQ(Localization::Translate("hireMenu_hired"), "hireMenu_hired");
    EXPECT_EQ(Localization::Translate("hireMenu_hired"), "hireMenu_hired");
    // A missing term comes back as its own key, with no fall back to English, and asking twice
    // counts once.
    EXPECT_EQ(Localization::MissingCount(), 1);
    Localization::SetLanguage("English (United States)");
    EXPECT_EQ(Localization::Language(), "en");
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(Localization::Language(), "zh");
}

}  // namespace
