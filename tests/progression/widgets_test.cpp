// The shops' small widgets, built as the screens build them: locked buttons and blocks swallow their clicks,
// headers go to the looks they are meant for, and a daily card shows one look at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/screens/shop_kit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui.h"
#include "engine/scene/object.h"
#include "progression/widgets/icon_info.h"
#include "progression/widgets/ui_ticket.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"
#include "support/world_fixture.h"

namespace {

// All widgets of a test hang under one screen canvas, which Canvas() creates on its first call and
// then keeps. GoogleTest builds a new fixture for every test, so no canvas, widget or subscription
// of this class carries over to the next.
class Widgets : public testing_support::WorldTest {
protected:
    engine::Object& Canvas() {
        if (!_canvas) _canvas = &engine::ui::ScreenCanvas("Canvas", 0).GetObject();
        return *_canvas;
    }
    engine::Object* _canvas = nullptr;
};

TEST_F(Widgets, ALockedButtonSwallowsItsClickAndUnlockingRestoresItsColour) {
    UniversalButton& button = content::screens::ShopButton(Canvas(), "Buy", {});
    std::vector<std::string> calls;
    // Both events append to the same vector, so the later comparison checks their order as well as
    // their number: onClickedEvent has to run before onCkicked.
    button.onClickedEvent.Subscribe([&calls] { calls.emplace_back("code"); });
    button.onCkicked.Subscribe([&calls] { calls.emplace_back("scene"); });

    button.SetLocked(true, false);
    button.DoClick();
    EXPECT_TRUE(calls.empty());
    // The second argument of SetLocked picks the look. With false the unlocked background stays
    // and only takes the locked colour; with true, as further down, _lockedUI is shown in place of
    // _unlockedUI.
    EXPECT_EQ(button._unlockedBackground->color, button._lockedColor) << "locked by tint";
    button.SetLocked(false, false).DoClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"code", "scene"}));
    EXPECT_EQ(button._unlockedBackground->color, button._normalColor);

    button.SetLocked(true, true);
    EXPECT_TRUE(button._lockedUI->ActiveSelf());
    EXPECT_FALSE(button._unlockedUI->ActiveSelf());
    // The last argument decides how far the text goes. With false it reaches only the look now
    // shown, here the locked one, so the unlocked text stays empty; with true it is written to the
    // hidden look too.
    button.SetHeader("locked only", false, false);
    EXPECT_EQ(button._lockedText->GetText(), "locked only");
    EXPECT_EQ(button._unlockedText->GetText(), "");
    button.SetHeader("both", false, true);
    EXPECT_EQ(button._unlockedText->GetText(), "both");
}

TEST_F(Widgets, ABlockIgnoresTheClickOfALockedButtonButNotOfTheOther) {
    UniversalShopBlock& block = content::screens::ShopBlock(Canvas(), "Row", {});
    // The block passes its own id to both of its events, so a subscriber learns which row was
    // clicked; here each handler would receive 4.
    block.id = 4;
    std::vector<int> bought, watched;
    block.onBuyButtonClicked.Subscribe([&bought](int id) { bought.push_back(id); });
    block.onAdButtonClicked.Subscribe([&watched](int id) { watched.push_back(id); });

    block.buyButton->SetLocked(true, false);
    block.buyButton->SetLocked(false, false);
    // The button has just been unlocked through SetLocked and is locked again through SetIsLocked
    // alone, so this checks that the second way of locking also stops the block's buy event.
    block.buyButton->SetIsLocked(true);
    block.buyButton->DoClick();
    block.buyAddButton->DoClick();
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(watched, std::vector<int>{4});

    // The advert button itself is not locked here. Its click has to be stopped by the block's own
    // lock, which leaves `watched` at the single entry from before.
    block.SetLocked(true, true);
    block.buyAddButton->DoClick();
    EXPECT_EQ(watched.size(), 1u) << "a locked block takes no click at all";
    EXPECT_TRUE(block._lockedUI->ActiveSelf());

    // The block is unlocked again, so its unlocked look is the current one. False as the second
    // argument keeps the header out of the locked text.
    block.SetLocked(false, true).SetHeader("Cash magnet", false);
    EXPECT_EQ(block._unlockedText->GetText(), "Cash magnet");
    EXPECT_EQ(block._lockedText->GetText(), "") << "the current look's header only";
}

TEST_F(Widgets, ADailyCardShowsOneLookAtATimeAndAnIconPrefersItsOwnGlyph) {
    engine::Object& card = *Canvas().CreateChild("Card");
    auto& ticket = card.AddComponent<UITicket>();
    // The card has no builder here, so its four parts are wired by hand. Each pair holds the
    // address of a ticket field, and writing through `slot` fills that field with a separate
    // child, which lets the looks be told apart by ActiveSelf.
    for (auto [slot, name] :
         {std::pair{&ticket._unlockedUI, "Unlocked"}, std::pair{&ticket._lockedUI, "Locked"},
          std::pair{&ticket._anonimousUI, "Anonymous"}, std::pair{&ticket._secondPart, "Second"}})
        *slot = card.CreateChild(name);
    // Two looks are set in a row on purpose: SetAnonymous must also hide what SetUnlocked has just
    // shown, or two looks would be active together.
    ticket.SetUnlocked().SetAnonimous();
    EXPECT_TRUE(ticket._anonimousUI->ActiveSelf());
    EXPECT_FALSE(ticket._unlockedUI->ActiveSelf());
    EXPECT_FALSE(ticket._lockedUI->ActiveSelf());
    // The argument says whether the second part is gone: false leaves it visible, true hides it.
    ticket.DetachSecondPart(false);
    EXPECT_TRUE(ticket._secondPart->ActiveSelf());
    ticket.DetachSecondPart(true);
    EXPECT_FALSE(ticket._secondPart->ActiveSelf());
    ticket._baseTicketText = &card.AddComponent<engine::Text>();
    // SetHeader puts its text in place of the braces in headerFormat, so "Day {}" with "3" gives
    // "Day 3". The format changes between the two calls on the same ticket, so it must be read at
    // every call and not once at start.
    for (auto [format, shown] : {std::pair{"{}", "3"}, std::pair{"Day {}", "Day 3"}}) {
        ticket.headerFormat = format;
        ticket.SetHeader("3");
        EXPECT_EQ(ticket._baseTicketText->GetText(), shown) << format;
    }

    auto atlas = std::make_shared<const IconAtlas>(IconAtlas{{"cash", "💵"}});
    // With no sprite of its own the icon looks its id up in the shared atlas. The next check sets
    // both, and there the icon's own sprite wins.
    EXPECT_EQ((IconInfo{.id = "cash", .atlas = atlas}).GetSprite(), "💵");
    EXPECT_EQ((IconInfo{.id = "cash", .atlas = atlas, .sprite = "💰"}).GetSprite(), "💰");
}

}  // namespace

#include "engine/input/input.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/camera.h"
#include "progression/widgets/physics_button.h"

namespace {

// Input is fed to the world as pointer events, and frames are run after each step before the
// button's state is read. The event handlers capture the fixture and add to its counters, so a
// test can check at its end that no extra down or up was raised on the way.
class PhysicsButtons : public testing_support::PhysicsTest {
protected:
    /// A box in front of the main camera, pressable, counting its downs and ups.
    PhysicsButton& Target() {
        world->GetInput().SetScreenSize({414, 896});
        engine::Object& eye = *scene->CreateRoot("Camera");
        eye.AddComponent<engine::Camera>().MakeMain();
        eye.SetPosition({0, 0, -10});
        engine::Object& target = Box({0, 0, 0}, {2, 2, 2});
        auto& button = target.AddComponent<PhysicsButton>();
        button.onPointerDown.Subscribe([this] { ++downs; });
        button.onPointerUp.Subscribe([this] { ++ups; });
        // The camera and the box go through two frames before the box's centre is projected to a
        // screen point.
        Frames(2);
        on = glm::vec2(engine::Camera::Main()->WorldToScreenPoint({0, 0, 0}));
        // The shift moves the point beside the box but keeps it on the screen: a centre at (207,
        // 448) on the 414 by 896 screen gives (207, 798).
        off = on + glm::vec2(0, 350);
        return button;
    }
    int downs = 0, ups = 0;
    glm::vec2 on{}, off{};
};

TEST_F(PhysicsButtons, AreHeldDownExactlyBetweenAPressOnThemAndItsRelease) {
    PhysicsButton& button = Target();

    // This press also guards the final counts: had it raised onPointerDown, `downs` would end at 2
    // and not at 1.
    world->GetInput().PointerDown(1, off);
    Frames(2);
    EXPECT_FALSE(button.IsPressed()) << "a press beside it";
    world->GetInput().PointerUp(1, off);
    Frames(2);
    world->GetInput().PointerDown(1, on);
    Frames(2);
    EXPECT_TRUE(button.IsPressed());
    // The finger leaves the box while still down. Only the lift may end the press, so moving off
    // must neither clear the state nor raise onPointerUp.
    world->GetInput().PointerMove(1, off);
    Frames(2);
    EXPECT_TRUE(button.IsPressed()) << "held until the finger lifts, wherever it went";
    world->GetInput().PointerUp(1, off);
    Frames(2);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

// The minigames' needs: a finger on an interface element over the object is the interface's, and a press
// cleared by the game stays cleared until the finger lifts and lands again.
TEST_F(PhysicsButtons, LeaveAPressOnTheInterfaceAloneAndForgetAClearedPressUntilTheFingerLandsAgain) {
    PhysicsButton& button = Target();
    // The panel fills its canvas, so it lies over the screen point of the box.
    engine::Object& cover =
        engine::ui::Panel(engine::ui::ScreenCanvas("Hud").GetObject(), {.box = {.fill = true}}).GetObject();
    Frames(1);
    world->GetInput().PointerDown(1, on);
    Frames(2);
    EXPECT_FALSE(button.IsPressed()) << "the interface keeps the touch";
    world->GetInput().PointerUp(1, on);
    Frames(2);
    // The finger was lifted before the cover is hidden, so the next press is a new touch and not
    // one the interface already holds.
    cover.SetActive(false);

    world->GetInput().PointerDown(1, on);
    Frames(2);
    ASSERT_TRUE(button.IsPressed());
    // Clearing the press from code leaves the finger down. The button therefore has to react to a
    // new landing and not to a pointer that merely stays down over it, or the next frames would
    // press it again.
    button.SetIsPressed(false);
    Frames(2);
    EXPECT_FALSE(button.IsPressed()) << "the finger still down does not press it again";
    world->GetInput().PointerUp(1, on);
    Frames(2);
    world->GetInput().PointerDown(1, on);
    Frames(2);
    EXPECT_TRUE(button.IsPressed()) << "a finger that lands again does";
    // The two downs are the landings after the cover went away. The single up belongs to the
    // cleared press: clearing it and lifting the finger afterwards raise one up between them, and
    // the last press is never released.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}

}  // namespace
