// The screens of the first scene as a player meets them: which show after registration, what the HUD and
// the toast show, where touches go, and pictures of them. Set BEDSIDE_SCREEN_SHOTS to a folder to keep
// the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/widgets/joystick.h"
#include "support/picture.h"
#include "support/screen_looks.h"
#include "support/world_fixture.h"
#include "ui/overlays/flying_items_overlay.h"
#include "ui/overlays/in_app_review_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {

using Torvik::UI::TKGUI;
using Torvik::UI::UIController;

// Runs the screens in a bare test world without a level. Screens are built by each test through
// Build, so a test can choose the language first.
class FirstSceneScreens : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Points written as numbers in the tests count on this size: x 207 is the middle of the
        // width and y 448 the middle of the height.
        world->GetInput().SetScreenSize({414, 896});
    }

    /// The screens under a manager that wakes once they are built, as the first scene does.
    void Build(const std::string& language = "en") {
        // The language is set before the screens exist, so the labels are built in it from the
        // start.
        engine::Localization::SetLanguage(language);
        world->Instantiate(
            [](engine::Object& root) {
                root.AddComponent<TKGUI>();
                content::screens::BuildScreens(root);
            },
            nullptr, "Screens");
        // Lets the manager wake and register the screens, which Get and ShowUI rely on.
        Frames();
    }

    /// A floor of the hall under the game's camera, for the pictures.
    void Level() { testing_support::LayFloorUnderCamera(*scene); }

    TKGUI& Gui() { return *TKGUI::i(); }
    template <class T>
    T& Get() {
        return Gui().Get<T>();
    }
    engine::Joystick& Stick() { return *Get<JoystickOverlay>().joystick; }

    /// The screen centre of an element, as laid out now.
    glm::vec2 CentreOf(const engine::Object& object) {
        // The layout is brought up to date first, so an element that was moved or resized since
        // the last frame is measured where it is now.
        engine::CanvasSystem::Get().UpdateLayout();
        glm::vec2 c[4];
        object.GetComponent<engine::RectTransform>()->ScreenCorners(c);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 50) and
        // (300, 90) give (200, 70).
        return (c[0] + c[2]) * 0.5f;
    }
    engine::Object& Find(const char* name) {
        engine::Object* found = Gui().GetObject().FindDescendant(name);
        // An EXPECT, since gtest's ASSERT works only in functions that return void. The message
        // names the element that was not found.
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Press and Release use the same pointer id, 0, so together they make one touch. The frame
    // after each lets the canvas and the stick react before a test looks.
    void Press(glm::vec2 at) {
        world->GetInput().PointerDown(0, at);
        Frames();
    }
    void Release(glm::vec2 at) {
        world->GetInput().PointerUp(0, at);
        Frames();
    }
};

TEST_F(FirstSceneScreens, OnlyTheStickAndTheFlyingItemsAreUpAfterRegistration) {
    Build();
    EXPECT_TRUE(Get<JoystickOverlay>().GetObject().ActiveSelf());
    EXPECT_TRUE(Get<FlyingItemsOverlay>().GetObject().ActiveSelf());
    // Held by their common base, so one loop can check them all and name the one that is showing.
    const UIController* hidden[] = {&Get<LoadingOverlay>(), &Get<LobbyOverlay>(), &Get<InGameScreen>(),
                                    &Get<NotifyOverlay>(), &Get<ScenePlaceholderOverlay>()};
    for (const UIController* screen : hidden)
        EXPECT_FALSE(screen->GetObject().ActiveSelf()) << screen->GetObject().Name();
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Hiding everything leaves the immune ones alone.
    Gui().HideAll();
    Frames();
    EXPECT_TRUE(Get<JoystickOverlay>().GetObject().ActiveSelf());
    EXPECT_TRUE(Get<FlyingItemsOverlay>().GetObject().ActiveSelf());
}

TEST_F(FirstSceneScreens, AShowRightAfterAHideIsNotLostOnTheScreensThatLeaveAtOnce) {
    Build();
    // Shows a screen, lets it settle for 30 frames, then hides and shows it again with no frame in
    // between. The last show must win: a hide that took effect a frame late would switch the
    // screen off, and the check after the next frame would catch it.
    auto again = [&](UIController& screen, auto show, auto hide) {
        show();
        Frames(30);
        hide();
        show();
        Frames();
        EXPECT_TRUE(screen.GetObject().ActiveSelf()) << screen.GetObject().Name();
    };
    again(
        Get<InGameScreen>(), [&] { Gui().ShowUI<InGameScreen>(); }, [&] { Gui().HideUI<InGameScreen>(); });
    again(
        Get<LoadingOverlay>(), [&] { Gui().ShowUI<LoadingOverlay>(); },
        [&] { Gui().HideUI<LoadingOverlay>(); });
    again(
        Get<NotifyOverlay>(), [&] { Gui().ShowUI<NotifyOverlay>(); }, [&] { Gui().HideUI<NotifyOverlay>(); });
}

TEST_F(FirstSceneScreens, TheHudShowsWhatItIsGiven) {
    Build();
    InGameScreen& hud = Gui().ShowUI<InGameScreen>();
    hud.SetCash(24580);
    hud.SetKeys(7);
    hud.SetTickets(3);
    // Half a second covers the intro, so the alpha must have reached 1 by the checks below.
    Seconds(0.5);
    EXPECT_EQ(hud._cashText->GetText(), "24580");
    EXPECT_EQ(hud._keysText->GetText(), "7");
    EXPECT_EQ(hud._ticketsText->GetText(), "3");
    EXPECT_FLOAT_EQ(hud._canvasGroup->alpha, 1) << "the intro has faded in";
    EXPECT_FLOAT_EQ(hud._cashText->ShownFontSize(), hud._cashText->fontSize) << "five digits fit unshrunk";

    // The hidden state is checked before the setters are called, which proves that the button and
    // the badge appear because of them.
    EXPECT_FALSE(hud._dropButton->GetObject().ActiveInHierarchy()) << "hands are empty";
    EXPECT_FALSE(hud.questsCountContainer->ActiveInHierarchy()) << "nothing to claim";
    hud.SetDropButtonVisible(true);
    hud.SetQuestsCount(2);
    // No frame runs after the setters, so they must take effect at once.
    EXPECT_TRUE(hud._dropButton->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(hud.questsCountContainer->ActiveInHierarchy());
    EXPECT_EQ(hud.questsCount->GetText(), "2");
}

TEST_F(FirstSceneScreens, TheToastRisesHidesByItselfAndNeverTakesATouch) {
    Build();
    NotifyOverlay& toast = Gui().ShowUI<NotifyOverlay>().SetText("Not enough money");
    // Long enough for the toast to be on its way up, too short for it to have arrived: its window
    // is below 0 but above -100.
    Seconds(0.75);
    const float y = toast._window->LocalPosition().y;
    EXPECT_LT(y, 0);
    EXPECT_GT(y, -100) << "halfway up";

    Press(CentreOf(*toast._window));
    EXPECT_TRUE(Stick().IsHeld()) << "the touch went through the toast to the stick";
    // The centre is worked out again because the toast has kept moving since the press.
    Release(CentreOf(*toast._window));

    // Together with the 0.75 seconds above this comes to a little over a second and a half, by
    // which time the toast must have gone without being told to.
    Seconds(0.8);
    EXPECT_FALSE(toast.GetObject().ActiveSelf());
}

TEST_F(FirstSceneScreens, TheLobbyLetsTheFirstTouchReachTheStick) {
    Build();
    Gui().ShowUI<LobbyOverlay>();
    int touches = 0;
    // Subscribed before the press, so the very first touch is counted. One press must raise the
    // event exactly once.
    Stick().onTouchOneTime.Subscribe([&] { ++touches; });
    Frames();
    const glm::vec2 hint = CentreOf(Find("Hint"));
    Press(hint);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(Stick().IsHeld());
    // Compared as a distance with half a pixel of play, since the layout works in floats.
    EXPECT_NEAR(glm::distance(Stick().background->ScreenPosition(), hint), 0, 0.5f)
        << "the stick jumps to it";
    Release(hint);
}

TEST_F(FirstSceneScreens, APressOnAWorldButtonUnderTheStickStillPressesIt) {
    Build();
    // A button on a world canvas, seen straight through an identity camera: world (x, y) is clip space.
    engine::Object* sign = scene->CreateRoot("Sign");
    auto& canvas = sign->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    sign->GetComponent<engine::RectTransform>()->sizeDelta = {0.4f, 0.4f};
    // With the identity camera the sign is centred across the screen and covers y from -0.8 to
    // -0.4, in the lower part where the stick also listens.
    sign->SetPosition({0, -0.6f, 0});
    // The button fills the whole sign and has no label, so a press on the sign's middle is a press
    // on the button.
    auto& button = engine::ui::PushButton(*sign, "", {.box = {.fill = true}, .lip = 0, .radius = 0});
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    // The canvases need the camera before the press, because a touch is matched to a world canvas
    // through it.
    engine::CanvasSystem::Get().SetCamera(glm::mat4(1));
    Frames();

    // From clip space to pixels: x 0 is half of 414, and y -0.6 is (-0.6 + 1) / 2 = 0.2 of the
    // height, about 179 pixels up.
    const glm::vec2 at{207, 896 * 0.2f};  // clip y -0.6
    Press(at);
    EXPECT_TRUE(Stick().IsHeld());
    Release(at);
    // Counted after the release, when the tap is complete. The stick holding the same touch must
    // not keep the click from the button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(FirstSceneScreens, EveryButtonOfEveryWindowTakesATapWhereItIsDrawn) {
    Build();
    const glm::vec2 screen{414, 896};
    for (int i = 0; i < Gui().GetObject().ChildCount(); ++i) {
        engine::Object& window = *Gui().GetObject().Child(i);
        auto* controller = window.GetComponent<UIController>();
        // Passes over children that are not screens and the ones already up, so each hidden window
        // is tried by itself.
        if (!controller || window.ActiveSelf()) continue;
        // Switched on directly rather than through ShowUI, so one loop serves windows of different
        // types.
        window.SetActive(true);
        Frames();
        engine::CanvasSystem::Get().UpdateLayout();
        for (engine::Button* button : window.GetComponentsInChildren<engine::Button>()) {
            const engine::Object& object = button->GetObject();
            const glm::vec2 at = CentreOf(object);
            if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) continue;  // waiting to slide in
            bool reached = false;
            // A hit is often on a picture or label inside the button, so each hit graphic is
            // followed up through its parents until the button turns up. A label whose parent is
            // the button counts as reaching it; a hit on a neighbour climbs past without meeting
            // it.
            for (const engine::CanvasHit& hit : engine::CanvasSystem::Get().Raycast(at))
                for (const engine::Object* o = hit.graphic ? &hit.graphic->GetObject() : nullptr;
                     o && !reached; o = o->Parent())
                    reached = o == &object;
            EXPECT_TRUE(reached) << window.Name() << ": " << object.Name();
        }
        // Off again before the next window, which would otherwise be tested with this one still
        // lying over or under it.
        window.SetActive(false);
        Frames();
    }
}

TEST_F(FirstSceneScreens, TheSpinnerTurnsASpokeAStepWhileLoading) {
    Build();
    LoadingOverlay& loading = Gui().ShowUI<LoadingOverlay>();
    Seconds(1);
    const float turned = loading._loadingImageRectTransform->LocalEuler().z;
    // Needed beside the next check: a spinner that never moved has an angle of 0, which is a whole
    // number of steps too.
    EXPECT_GT(std::abs(turned), 1.f);
    // remainder gives the signed distance to the nearest multiple of 30, so 90 and 330 give 0 and
    // 329.8 gives -0.2. An angle of 45, between two steps, gives 15 in size and fails.
    EXPECT_NEAR(std::remainder(turned, 30.f), 0, 0.5f);
    Press({207, 200});
    EXPECT_FALSE(Stick().IsHeld()) << "the loading screen covers the stick";
}

TEST_F(FirstSceneScreens, EachRewardFliesAsItsOwnIconAndLands) {
    Build();
    Gui().ShowUI<InGameScreen>();
    // The HUD is shown first so that its cash counter is laid out and can serve as the place to
    // land.
    const glm::vec3 counter(CentreOf(Find("CashCounter")), 0);
    // In the order of the kind numbers passed to Spawn, so the index picks both the reward and the
    // glyph expected for it.
    const char* glyphs[] = {"💵", "🎫", "🔑"};
    for (int kind = 0; kind < 3; ++kind) {
        // The callbacks hold references to these two, so the flight has to end within this pass of
        // the loop. That is also why each kind starts from zero.
        int landed = 0, groups = 0;
        Get<FlyingItemsOverlay>().Spawn(
            FlyingItemSpace::CanvasToCanvas, kind, 4, {207, 448, 0}, counter, 1.5f, 0.1f, 0.2f,
            [&] { ++landed; }, [&] { ++groups; });
        // Looks at an icon in mid-flight. After the second wait below all four must have landed,
        // with one call for each item and a single one for the group.
        Seconds(0.75);
        engine::Object& icon = Find("FlyingItem");
        EXPECT_EQ(icon.GetComponentInChildren<engine::Text>()->GetText(), glyphs[kind]);
        EXPECT_GT(icon.LocalScale().x, 0.5f) << "visible in flight";
        Seconds(1);
        EXPECT_EQ(landed, 4) << glyphs[kind];
        EXPECT_EQ(groups, 1);
    }
}

using testing_support::Look;

// Runs each picture test once for every look, which gives a screen size and a language.
class ScreenPictures : public FirstSceneScreens, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        FirstSceneScreens::SetUp();
        // Replaces the size set by the base fixture before the screens are built, so their first
        // layout is already for this look.
        world->GetInput().SetScreenSize(glm::vec2(GetParam().size));
        Level();
        Build(GetParam().language);
    }
    void Keep(const testing_support::Picture& picture, const std::string& name) {
        testing_support::KeepPicture(picture, name, GetParam());
    }
    /// White and outline pixels inside an element: what an outlined label leaves on the screen.
    std::pair<int, int> Ink(const testing_support::Picture& picture, const engine::Object& element) {
        engine::CanvasSystem::Get().UpdateLayout();
        glm::vec2 c[4];
        element.GetComponent<engine::RectTransform>()->ScreenCorners(c);
        // The outline colour, (39, 51, 92) in decimal. A pixel counts as ink when its differences
        // over the three channels add up to less than 24: (45, 55, 95) is off by 13 and counts,
        // while a blended edge such as (60, 70, 110) is off by 58 and does not.
        const glm::ivec4 outline(0x27, 0x33, 0x5C, 255);
        // The element is cut to the picture, so At is not asked for pixels outside it when an
        // element reaches over the edge. The upper corner is left out by the loops below.
        const glm::ivec2 low = glm::max(glm::ivec2(c[0]), glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2(c[2]), GetParam().size);
        int white = 0, ink = 0;
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x) {
                const glm::ivec4 p = picture.At(x, y);
                // A true comparison adds one. White is counted separately from ink because an
                // outlined label has to show both.
                white += p.x > 245 && p.y > 245 && p.z > 245;
                ink += std::abs(p.x - outline.x) + std::abs(p.y - outline.y) + std::abs(p.z - outline.z) < 24;
            }
        return {white, ink};
    }
    void ExpectEveryLabelFits() { testing_support::ExpectEveryLabelFits(Gui().GetObject()); }
};

TEST_P(ScreenPictures, TheLoadingScreenCoversTheGameWithItsNameAndSpinner) {
    // Made first, so that without a renderer the test is skipped before work is spent on the
    // screens.
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    // The HUD goes up under the loading screen on purpose: its dark pills are what the backdrop
    // has to hide.
    Gui().ShowUI<InGameScreen>().SetCash(24580);
    LoadingOverlay& loading = Gui().ShowUI<LoadingOverlay>();
    Seconds(0.35);
    picture.Draw(*world);
    Keep(picture, "loading");
    ExpectEveryLabelFits();

    const auto [white, ink] = Ink(picture, *loading.GetObject().FindDescendant("Title"));
    EXPECT_GT(white, 400) << "the title";
    EXPECT_GT(ink, 400) << "its outline";
    // The counter is still laid out although it is covered, so its centre tells where a dark pill
    // would show through.
    const glm::vec2 pill = CentreOf(Find("CashCounter"));
    const glm::ivec4 over = picture.At(static_cast<int>(pill.x), static_cast<int>(pill.y));
    // The sum of three channels, at most 765. Above 450 the average is over 150, which a dark pill
    // would not reach; the spinner's disc is held below 300 in the same way.
    EXPECT_GT(over.x + over.y + over.z, 450) << "the light backdrop hides the HUD's dark pills";
    const glm::vec2 spinner = CentreOf(*loading._loadingImageRectTransform);
    const glm::ivec4 disc = picture.At(static_cast<int>(spinner.x), static_cast<int>(spinner.y));
    EXPECT_LT(disc.x + disc.y + disc.z, 300) << "the spinner's dark disc";
}

TEST_P(ScreenPictures, TheHudShowsItsCountersUnderAToast) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    InGameScreen& hud = Gui().ShowUI<InGameScreen>();
    hud.SetCash(24580);
    hud.SetKeys(12);
    hud.SetTickets(3);
    hud.SetQuestsCount(2);
    hud.SetDropButtonVisible(true);
    Seconds(0.5);
    Gui().ShowUI<NotifyOverlay>().SetText(engine::Localization::Translate("lobby_tapToPlay"));
    // The toast is still rising at 0.75 seconds and gone soon after a second and a half, so 1.2 is
    // a moment when it is up and can be photographed.
    Seconds(1.2);
    picture.Draw(*world);
    Keep(picture, "hud");
    ExpectEveryLabelFits();

    const auto [white, ink] = Ink(picture, hud._cashText->GetObject());
    EXPECT_GT(white, 150) << "the number is white";
    EXPECT_GT(ink, 150) << "and outlined";
    // Left of the text, inside the rounded end.
    const glm::vec2 toast = CentreOf(*Get<NotifyOverlay>()._window);
    // An eighth of the width in from the left, 51 pixels on a screen 414 wide, at the toast's own
    // height. A pixel from the middle could fall on the lettering instead of the panel.
    const glm::ivec4 panel = picture.At(GetParam().size.x / 8, static_cast<int>(toast.y));
    EXPECT_LT(panel.x + panel.y + panel.z, 200) << "a dark panel";

    // And the lobby, to look at.
    Gui().HideUI<NotifyOverlay>();
    // Both are hidden before the lobby is shown, so its picture is not mixed with them.
    Gui().HideUI<InGameScreen>();
    Gui().ShowUI<LobbyOverlay>();
    Frames();
    picture.Draw(*world);
    Keep(picture, "lobby");
    ExpectEveryLabelFits();
}

TEST_P(ScreenPictures, TheRatingWindowShowsItsStarsAndTheFaceOfTheRating) {
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Gui().ShowUI<InGameScreen>().SetCash(24580);
    InAppReviewOverlay& prompt = Gui().ShowUI<InAppReviewOverlay>();
    // Gives the window time to finish coming in before a star is tapped.
    Seconds(3.5);
    // Stars are counted from 0, so this taps the fourth: 3 must be lit and 4 must not.
    prompt.OnStarTapped(3);
    Seconds(0.6);
    picture.Draw(*world);
    Keep(picture, "review");
    ExpectEveryLabelFits();
    // Samples at the star's parent, for the lit star and the unlit one alike, so both are measured
    // at the same place within their slot.
    const glm::vec2 lit = CentreOf(*prompt._goldStars[3]->Parent());
    const glm::ivec4 gold = picture.At(static_cast<int>(lit.x), static_cast<int>(lit.y));
    EXPECT_GT(gold.x, 200) << "a lit star is gold";
    // Blue tells the two apart: gold has little of it, under 120 here, while the grey of an unlit
    // star has more than 150. Red alone could be high in both.
    EXPECT_LT(gold.z, 120);
    const glm::vec2 unlit = CentreOf(*prompt._goldStars[4]->Parent());
    const glm::ivec4 grey = picture.At(static_cast<int>(unlit.x), static_cast<int>(unlit.y));
    EXPECT_GT(grey.z, 150) << "the fifth is not lit";

    prompt.OnRateTapped();
    Seconds(0.5);
    // The state after rating is only kept as a picture; no pixel of it is checked.
    picture.Draw(*world);
    Keep(picture, "review-rated");
}

// Names each run after its look, so a failure tells which size and language it belongs to.
INSTANTIATE_TEST_SUITE_P(Looks, ScreenPictures, testing_support::AllLooks(), testing_support::LookName);

}  // namespace
