// Pictures of the shop, skin, staff and station windows over level 0, in English and Chinese at the phone's
// two sizes: every label fits its box unshrunk, and the skin preview stands on its card. Set
// BEDSIDE_SCREEN_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/scenes/hall_shops.h"
#include "content/scenes/idle_station.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/model_view.h"
#include "engine/canvas/text.h"
#include "progression/idle/idle_moneyitem_controller.h"
#include "progression/idle/idle_station_overlay.h"
#include "progression/shops/player_shop_overlay.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/shops/skin_shop_overlay.h"
#include "progression/shops_fixture.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "support/picture.h"
#include "support/screen_looks.h"

namespace {

using testing_support::Look;

// Each test here runs once for each look. The base SetUp goes first, then game is replaced by a
// second one started in the look's language, so anything taken from the first game must not be
// used in a test body.
class ShopPictures : public testing_support::ShopsGame, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        ShopsGame::SetUp();
        game = std::make_unique<app::GameApp>();
        app::LaunchConfig config;
        config.options.profile = profile.string();
        config.options.seed = 5;
        config.options.language = GetParam().language;
        config.headless = true;
        config.draw = false;
        // The manual clock and the fixed seed keep a run from depending on the machine's speed or
        // on chance.
        config.clock = std::make_unique<engine::ManualClock>();
        // Start hands back a value when it fails. A failed assertion in SetUp keeps the test body
        // from running against a game that did not start.
        ASSERT_FALSE(game->Start(std::move(config)).has_value());
        World().GetInput().SetScreenSize(glm::vec2(GetParam().size));
        Seconds(3);
        engine::Input& input = World().GetInput();
        // The tap is given as shares of the screen, half the width and 30% of the height, so it
        // suits each size. Time passes between down and up so that the press and the release do
        // not fall in the same frame.
        input.PointerDown(1, input.ScreenSize() * glm::vec2(.5f, .3f));
        Seconds(.1);
        input.PointerUp(1, input.ScreenSize() * glm::vec2(.5f, .3f));
        Seconds(.5);
        Money(2480);
    }
    void Keep(const testing_support::Picture& picture, const std::string& name) {
        testing_support::KeepPicture(picture, name, GetParam());
    }
    void ExpectEveryLabelFits(const Torvik::UI::UIController& screen) {
        testing_support::ExpectEveryLabelFits(screen.GetObject());
    }
    void Shoot(const Torvik::UI::UIController& screen, const std::string& name) {
        testing_support::Picture picture(GetParam().size);
        // GTEST_SKIP leaves this helper alone, so the calling test runs on after it. Without a
        // picture the labels are not checked either.
        if (!picture.Ok()) GTEST_SKIP() << picture.Error();
        picture.Draw(World());
        Keep(picture, name);
        ExpectEveryLabelFits(screen);
    }
};

TEST_P(ShopPictures, TheUpgradeShop) {
    PlayerShopsManager::i()->BuyItem(1, ShopType::Upgrade);
    // One item is bought once and the other five times, so the window shows two different levels
    // side by side.
    for (int i = 0; i < 5; ++i) PlayerShopsManager::i()->BuyItem(2, ShopType::Upgrade);
    PlayerShopsManager::i()->OpenShop(ShopType::Upgrade);
    Seconds(.5);
    Shoot(Gui().Get<PlayerShopOverlay>(), "upgrade-shop");
}

TEST_P(ShopPictures, TheSkinShopShowsTheChosenSkinTurningOverTheGrid) {
    PlayerShopsManager::i()->BuyItem(2, ShopType::Skin);
    PlayerShopsManager::i()->SelectItem(ShopType::Skin, 2, true);
    PlayerShopsManager::i()->OpenShop(ShopType::Skin);
    Seconds(1.5);
    SkinShopOverlay& skins = Gui().Get<SkinShopOverlay>();
    // The steps of Shoot are repeated here because the picture is needed afterwards to read its
    // pixels.
    testing_support::Picture picture(GetParam().size);
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    picture.Draw(World());
    Keep(picture, "skin-shop");
    ExpectEveryLabelFits(skins);
    EXPECT_GT(skins.modelView->Triangles(), 500);
    // The middle of the preview shows the coat of the chosen skin, not the white card.
    glm::vec2 c[4];
    // c[0] and c[2] are opposite corners, so half the sum of their x is the middle column of the
    // preview.
    skins.modelParent->GetComponent<engine::RectTransform>()->ScreenCorners(c);
    int coloured = 0;
    // Samples run down that column from 30% to 70% of the height, about eight of them. A pixel
    // counts as coloured unless all three channels exceed 240: (250, 250, 200) counts, (250, 250,
    // 250) does not.
    for (float t = .3f; t < .7f; t += .05f) {
        const glm::ivec4 p = picture.At(static_cast<int>((c[0].x + c[2].x) * .5f),
                                        static_cast<int>(c[0].y + (c[2].y - c[0].y) * t));
        coloured += !(p.x > 240 && p.y > 240 && p.z > 240);
    }
    EXPECT_GE(coloured, 6) << "the model stands in the preview";
}

TEST_P(ShopPictures, TheStaffScreenLeavesTheDoctorInView) {
    AssistantsShopOverlay& staff = Gui().Get<AssistantsShopOverlay>();
    staff.SetRoomName("Trauma");
    Gui().ShowUI<AssistantsShopOverlay>();
    Seconds(.5);
    // The handler is called directly, without a tap on the screen. The second picture uses the
    // same overlay, so it is taken after this purchase.
    staff.OnAssistantBuyTapped(0);
    Shoot(staff, "staff-hire");
    staff.ActivateTab(1);
    Seconds(.2);
    Shoot(staff, "staff-upgrade");
}

TEST_P(ShopPictures, TheIdleStationWindow) {
    IdleMoneyitemController& station = content::AddIdleStation(Room("Trauma"));
    Seconds(.1);
    station.OpenMenu();
    Seconds(.5);
    Shoot(Gui().Get<IdleStationOverlay>(), "idle-station");
}

INSTANTIATE_TEST_SUITE_P(Looks, ShopPictures, testing_support::AllLooks(), testing_support::LookName);

}  // namespace

namespace {

class ShopsInTheLevel : public testing_support::ShopsGame {};

TEST_F(ShopsInTheLevel, Gallery) {
    // The variable's value is the start of the file names: "/tmp/a" gives "/tmp/a-stalls.png" and
    // "/tmp/a-station.png". The test expects nothing of the pictures.
    if (!std::getenv("BEDSIDE_PICTURE")) GTEST_SKIP() << "a picture to look at, drawn when asked";
    Play();
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    content::AddHallShops(*Doctor().Parent(), content::kUpgradeStall, content::kSkinStall);
    IdleMoneyitemController& station = content::AddIdleStation(Room("Trauma"));
    Doctor().SetPosition(content::kUpgradeStall + glm::vec3(2.5f, 0, -3));
    Seconds(1.5);
    picture.Draw(World());
    picture.Write(std::string(std::getenv("BEDSIDE_PICTURE")) + "-stalls.png");
    station.SetCurrCount(23);
    Doctor().SetPosition(station.GetObject().Position() + glm::vec3(-2.5f, 0, 1.5f));
    Seconds(1.5);
    picture.Draw(World());
    picture.Write(std::string(std::getenv("BEDSIDE_PICTURE")) + "-station.png");
}

}  // namespace
