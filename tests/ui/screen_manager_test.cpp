/*
 * Drives the screen manager through real scenes and checks which screens are active, which hooks
 * and events fire and how often, and when callbacks run. Each test builds a scene named "Shell"
 * holding a TKGUI with probe screens as children, then calls the manager through TKGUI::i().
 * Probes count on two separate channels, overridden hooks and subscribed events, because the
 * manager may raise one without the other. Time moves only when a test calls Frames or Seconds, so
 * assertions made straight after a call see only what happened synchronously.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "support/world_fixture.h"
#include "ui/screens/tkgui.h"

using Torvik::UI::TKGUI;
using Torvik::UI::UIAnimationType;
using Torvik::UI::UIController;
using Torvik::UI::UIEntity;

namespace {

/// Counts what a screen hears.
class Probe : public UIController {
public:
    // The first four are raised by the hook overrides below; shown and hidden are raised by the
    // event subscriptions made in Screen().
    int startShow = 0, endShow = 0, startHide = 0, endHide = 0, shown = 0, hidden = 0;

protected:
    void OnStartShow() override { ++startShow; }
    void OnEndShow() override { ++endShow; }
    void OnStartHide() override { ++startHide; }
    void OnEndHide() override { ++endHide; }
};
// Empty but distinct types, because ShowUI<T>, HideUI<T> and Get<T> pick a screen by its type.
class Menu : public Probe {};
class Window : public Probe {};
class Immune : public Probe {};

class ScreenManager : public testing_support::WorldTest {
protected:
    template <class T>
    T& Screen(engine::Object& ui, const char* name, UIEntity entity) {
        engine::Object* o = ui.CreateChild(name);
        o->AddComponent<engine::RectTransform>().Stretch();
        o->AddComponent<engine::CanvasGroup>();
        T& screen = o->AddComponent<T>();
        screen.uIEntity = entity;
        // The lambdas hold a reference to the component itself, so they are valid only while that
        // screen exists.
        screen.onShowedE.Subscribe([&screen] { ++screen.shown; });
        screen.onHidedE.Subscribe([&screen] { ++screen.hidden; });
        return screen;
    }
    void Build() {
        // The screen size equals the canvas reference resolution, so the point {207, 448} tapped
        // later is the exact centre in both.
        world->GetInput().SetScreenSize({414, 896});
        world->Scenes().CreateScene("Shell", [this](engine::Scene& s) {
            engine::Object* ui = s.CreateRoot("UI");
            ui->AddComponent<engine::Canvas>().referenceResolution = {414, 896};
            ui->AddComponent<TKGUI>();
            menu = &Screen<Menu>(*ui, "Menu", UIEntity::MainMenu);
            // Window and Immune share UIEntity::Other and both register; the duplicate check seen
            // in the last test concerns entities such as MainMenu.
            window = &Screen<Window>(*ui, "Window", UIEntity::Other);
            immune = &Screen<Immune>(*ui, "Immune", UIEntity::Other);
            // The flags are set inside the scene builder because the tests read their effect as
            // soon as Build() returns, with no frame run in between.
            immune->immunityToHiding = true;
            menu->showOnStart = true;
        });
    }
    Menu* menu = nullptr;
    Window* window = nullptr;
    Immune* immune = nullptr;
};

TEST_F(ScreenManager, RegistrationActivatesOnlyImmuneAndShownOnStartScreensWithoutHooks) {
    Build();
    EXPECT_TRUE(menu->GetObject().ActiveSelf());
    EXPECT_TRUE(immune->GetObject().ActiveSelf());
    EXPECT_FALSE(window->GetObject().ActiveSelf());
    // Counters only grow from zero, so a zero sum proves that each of them is zero.
    EXPECT_EQ(menu->startShow + menu->endShow + menu->shown, 0);
}

TEST_F(ScreenManager, ShowingAVisibleScreenDoesNothingAndHideAllCountsEachScreensEvents) {
    Build();
    bool called = false;
    Menu& same = TKGUI::i()->ShowUI<Menu>([&] { called = true; });
    EXPECT_EQ(&same, menu);
    EXPECT_FALSE(called);
    EXPECT_EQ(menu->startShow, 0);

    TKGUI::i()->HideAll();
    EXPECT_EQ(menu->hidden, 2) << "a visible screen: twice";
    EXPECT_EQ(window->hidden, 1) << "a hidden one: once, and nothing changes";
    EXPECT_EQ(immune->hidden, 1);
    EXPECT_TRUE(immune->GetObject().ActiveSelf());
    // The hidden event came without the hook: window counts one event but no OnStartHide.
    EXPECT_EQ(window->startHide, 0);

    int callbacks = 0;
    TKGUI::i()->HideUI<Window>([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0) << "hiding a hidden screen never calls back";
}

TEST_F(ScreenManager, AnInstantShowRaisesItsEventsThriceAndAnOpacityShowCallsBackAtTheEnd) {
    Build();
    TKGUI::i()->ShowUI<Window>();
    EXPECT_EQ(window->shown, 3);
    EXPECT_EQ(window->endShow, 1);

    // This hide has to finish at once, since a show issued during an outro is dropped.
    TKGUI::i()->HideUI<Window>();
    window->defaultIntroAnimationType = UIAnimationType::Opacity;
    // Without the reset the next count would be 3 + 2 = 5.
    window->shown = 0;
    bool called = false;
    TKGUI::i()->ShowUI<Window>([&] { called = true; });
    EXPECT_EQ(window->shown, 2);
    EXPECT_FALSE(called);
    Seconds(0.6);
    EXPECT_TRUE(called);
    EXPECT_EQ(window->shown, 2) << "an opacity intro raises nothing at its end";
}

TEST_F(ScreenManager, AScreenOnItsWayOutTakesNoMorePressesAndAShowDuringTheOutroIsDropped) {
    Build();
    window->defaultOutroAnimationType = UIAnimationType::ScaleWithOpacity;
    TKGUI::i()->ShowUI<Window>();
    engine::Object* buttonObject = window->GetObject().CreateChild("Pay");
    buttonObject->AddComponent<engine::RectTransform>().sizeDelta = {200, 100};
    buttonObject->AddComponent<engine::Image>();
    auto& button = buttonObject->AddComponent<engine::Button>();
    int paid = 0;
    button.onClick.Subscribe([&] {
        ++paid;
        // The window is hidden from inside its own button's click, so the outro is already under
        // way when the second tap arrives.
        TKGUI::i()->HideUI<Window>();
    });
    auto tap = [&] {
        world->GetInput().PointerDown(0, {207, 448});
        // A frame runs after the press and another after the release, so the two are not merged
        // into one input update.
        Frames(1);
        world->GetInput().PointerUp(0, {207, 448});
        Frames(1);
    };
    Frames(1);
    tap();
    tap();  // a second tap while the outro plays
    EXPECT_EQ(paid, 1);

    TKGUI::i()->ShowUI<Window>();
    // The wait outlasts the outro, which shows that the request was discarded and not queued until
    // the end.
    Seconds(0.6);
    EXPECT_FALSE(window->GetObject().ActiveSelf()) << "the outro wins";
}

TEST_F(ScreenManager, WalksOverTheMainScreensGoInTheOrderTheyWereRegistered) {
    Window* first = nullptr;
    Menu* second = nullptr;
    world->Scenes().CreateScene("Shell", [&](engine::Scene& s) {
        engine::Object* ui = s.CreateRoot("UI");
        ui->AddComponent<TKGUI>();
        // Registered before a screen whose entity comes earlier in the enumeration.
        first = &Screen<Window>(*ui, "Same", UIEntity::Win);
        // Both screens carry the name "Same" and derive from Probe, so lookup by name or by base
        // type matches either and only registration order decides.
        second = &Screen<Menu>(*ui, "Same", UIEntity::MainMenu);
    });
    Probe* found = nullptr;
    ASSERT_TRUE(TKGUI::i()->Get(found));
    EXPECT_EQ(found, first);
    ASSERT_TRUE(TKGUI::i()->GetMainUI(found));
    EXPECT_EQ(found, first);
    EXPECT_EQ(TKGUI::i()->Get("Same"), first);
    EXPECT_TRUE(TKGUI::i()->ShowUI("Same"));
    EXPECT_TRUE(first->GetObject().ActiveSelf());
    EXPECT_FALSE(second->GetObject().ActiveSelf());
}

TEST_F(ScreenManager, ScreensOfOneTypeOrEntityAreRegisteredOnce) {
    world->Scenes().CreateScene("Shell", [this](engine::Scene& s) {
        engine::Object* ui = s.CreateRoot("UI");
        ui->AddComponent<TKGUI>();
        Screen<Menu>(*ui, "First", UIEntity::MainMenu);
        // Clashes with First over MainMenu; registration ends here, so Third is never reached
        // although its own entity is free.
        Screen<Window>(*ui, "Second", UIEntity::MainMenu);
        Screen<Immune>(*ui, "Third", UIEntity::Other);
    });
    // Must be an ASSERT, as the next line indexes errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("two screens of entity MainMenu"), std::string::npos) << errors[0];
    EXPECT_THROW(TKGUI::i()->Get<Immune>(), std::out_of_range) << "registration stopped there";
    EXPECT_FALSE(TKGUI::i()->ShowMainUI(UIEntity::Pause));
}

}  // namespace
