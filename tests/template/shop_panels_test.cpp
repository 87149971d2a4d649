// The older shops of the template HUD over the running game: they show and buy through the shop registry of
// the first scene, as the live shops do, with their own reports.

#include <gtest/gtest.h>

#include <climits>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/ui_root.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/shops_fixture.h"
#include "template/core/object_factory.h"
#include "template/looks/views.h"
#include "template/shops/shop_block_controller.h"
#include "template/shops/skin_shop_menu.h"
#include "template/shops/upgrades_shop_menu.h"

namespace {

using Kelvane::ShopBlockController;
using Kelvane::SkinShopMenu;
using Kelvane::UpgradesShopMenu;

// Builds the older menus under a UI root of their own inside the running game. The tests reach
// into the menus' widgets but read levels, money and ownership from the game's registry, so a menu
// that merely redraws itself without buying would fail.
class ShopPanels : public testing_support::ShopsGame {
protected:
    void SetUp() override {
        ShopsGame::SetUp();
        // Must come before the root is made, because the root goes into whichever scene is active
        // at that moment.
        Play();
        Kelvane::looks::RegisterTemplates(World().GetResources());
        ui = World().Scenes().Active()->CreateRoot("TemplateUi");
        ui->AddComponent<engine::widgets::UiRoot>();
    }
    // The path must be one that RegisterTemplates() has registered. The short wait lets the new
    // menu run its first frames before a test touches it. The menu hangs under the test's UI root,
    // and the caller gets a reference, not ownership.
    template <class T>
    T& Make(const char* path) {
        T* made = Kelvane::ObjectFactory::Create<T>(path, ui.Get());
        Seconds(.05);
        return *made;
    }
    PlayerShopsManager& Shops() { return *PlayerShopsManager::i(); }
    // The button counts as shown only if its holder, the parent of the image, is active and also
    // has some alpha. Hiding it in either way is therefore accepted.
    bool AdvertShown(const ShopBlockController& block) const {
        const engine::Object* holder = block._buyAdButtonImage->GetObject().Parent();
        return holder->ActiveSelf() && holder->GetComponent<engine::widgets::Widget>()->Alpha() > 0;
    }
    engine::Ref<engine::Object> ui;
};

TEST_F(ShopPanels, TheUpgradeShopSellsEachLevelForCashOrATicketUpToTheTop) {
    auto& menu = Make<UpgradesShopMenu>(Kelvane::looks::kUpgradesShopMenuPath);
    menu.Hide();
    menu.Show("Hall");
    ShopBlockController& magnet = *menu._shopBlocks[0];
    PlayerShopItem& item = *Shops().GetItem(magnet.ID(), ShopType::Upgrade);
    EXPECT_EQ(magnet.Header(), item.DisplayName());
    EXPECT_EQ(magnet.Sprite(), item.sprite);
    EXPECT_EQ(magnet._buyButtonText->Text(), std::to_string(item.CurrentCost()));
    // The labels run one ahead of the stored level: currentLevel 0 reads "Lv. 1", with "Lv. 2" as
    // the next.
    EXPECT_EQ(magnet._currentUpgradeLevelText->Text(), "Lv. 1");
    EXPECT_EQ(magnet._nextUpgradeLevelText->Text(), "Lv. 2");
    EXPECT_TRUE(AdvertShown(magnet));

    // Money() sets the balance and does not add to it. With a cost of 100, 99 is refused, then 100
    // buys the level and leaves 0; adding would have left 99.
    Money(item.CurrentCost() - 1);
    magnet.OnBuyButtonPressed();
    EXPECT_EQ(item.currentLevel, 0) << "short: the entry refuses";
    Money(item.CurrentCost());
    magnet.OnBuyButtonPressed();
    EXPECT_EQ(item.currentLevel, 1);
    EXPECT_EQ(PlayerMoney::Money(), 0);

    // The balance is 0 here, so the second level can only come from the ticket.
    Tickets(1);
    magnet.OnWatchAdButtonPressed();
    EXPECT_EQ(item.currentLevel, 2);
    Seconds(.1);
    EXPECT_EQ(TicketShows(item.RewardedPlace()), 1);

    // The loop below ends only when the top level is reached. A refused purchase would leave the
    // level as it is, so the balance has to cover all the remaining levels.
    Money(1000000);
    while (!item.IsMaxLevel()) magnet.OnBuyButtonPressed();
    EXPECT_EQ(magnet._buyButtonText->Text(), "MAX");
    EXPECT_EQ(magnet._nextUpgradeLevelText->Text(), "");
    EXPECT_FALSE(magnet._arrow->ActiveSelf());
    EXPECT_FALSE(AdvertShown(magnet));
    Tickets(1);
    // At the top the press must not use up the ticket, since there would be no level to give for
    // it.
    magnet.OnWatchAdButtonPressed();
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1) << "nothing left to give at the top";
}

TEST_F(ShopPanels, AFreeLevelShowsFreeAndNoAdvertButton) {
    auto& menu = Make<UpgradesShopMenu>(Kelvane::looks::kUpgradesShopMenuPath);
    ShopBlockController& block = *menu._shopBlocks[1];
    // The cost is given straight to the block, past the registry, so no item has to be free for
    // this case. The advert button must be disabled as well as hidden.
    block.UpdateCost(0);
    EXPECT_EQ(block._buyButtonText->Text(), "Free");
    EXPECT_FALSE(AdvertShown(block));
    EXPECT_FALSE(block._buyAdButtonImage->GetComponent<engine::widgets::Button>()->IsEnabled());
}

TEST_F(ShopPanels, ATicketUnlocksARandomSkinSelectsItAndTheButtonGoesWithTheLastOne) {
    auto& menu = Make<SkinShopMenu>(Kelvane::looks::kSkinShopMenuPath);
    menu.Hide();
    std::vector<std::string> worn;
    // Subscribed before the shop opens, so selections made while opening are recorded too. That is
    // why the test looks at the last entry and not at the count.
    menu.onSkinSelected.Subscribe([&](const std::string& body) { worn.push_back(body); });
    menu.Show("Hall");
    ASSERT_NE(menu.PreviewModel(), nullptr);
    EXPECT_FLOAT_EQ(menu.PreviewModel()->LocalScale().x, SkinShopMenu::kPreviewScale);
    EXPECT_TRUE(menu.buyAdButton->ActiveSelf());

    // Owned skins are counted as the total less the unpurchased. With 9 skins of which 8 are
    // unpurchased, 1 is owned, and after the ticket 9 - 1 - 1 = 7 must be left.
    const size_t owned = Shops().skinShopItems.size() - Shops().GetUnpurchasedItems(ShopType::Skin).size();
    Tickets(1);
    menu.OnBuyAdButtonClicked();
    EXPECT_EQ(Shops().GetUnpurchasedItems(ShopType::Skin).size(), Shops().skinShopItems.size() - owned - 1);
    // The unlocked skin is random, so the test asks the registry which one was chosen and checks
    // the tile, the event and the lock against that one.
    const PlayerShopItem* chosen = Shops().SelectedSkin();
    ASSERT_NE(chosen, nullptr);
    ASSERT_FALSE(worn.empty());
    EXPECT_EQ(worn.back(), chosen->prefabs[1]);
    ShopBlockController& entry = *menu.GetItem(chosen->id);
    EXPECT_EQ(entry._background->SpriteName(), entry.selectedSpriteName);
    EXPECT_FALSE(entry._lockedUI->ActiveSelf());
    // The scale has to be read while the punch is still running, hence the short wait.
    Seconds(.1);
    EXPECT_NE(entry.GetObject().LocalScale().x, 1) << "punched";
    EXPECT_EQ(TicketShows("reward_ingame_skin"), 1);

    // A locked entry chooses nothing.
    const PlayerShopItem* locked = Shops().GetUnpurchasedItems(ShopType::Skin).front();
    menu.OnItemSelected(locked->id);
    EXPECT_EQ(Shops().SelectedSkin()->id, chosen->id);

    // The loop ends only when no skin is left to unlock, so the tickets must suffice for the
    // remaining ones.
    Tickets(10);
    while (!Shops().GetUnpurchasedItems(ShopType::Skin).empty()) menu.OnBuyAdButtonClicked();
    EXPECT_FALSE(menu.buyAdButton->ActiveSelf());
    // The preview model lives only while the shop is open: Hide() must take it away together with
    // the shadow.
    menu.Hide();
    EXPECT_EQ(menu.PreviewModel(), nullptr);
    EXPECT_FALSE(menu.shadow->ActiveSelf());
}

TEST_F(ShopPanels, TheStandShowsTheChosenSkinsNameAndTheColourOfItsTile) {
    auto& menu = Make<SkinShopMenu>(Kelvane::looks::kSkinShopMenuPath);
    menu.Hide();
    menu.Show("Hall");
    // A skin is unlocked first so that the worn one is not id 0, whose tile serves below as the
    // other colour to compare with.
    Tickets(1);
    menu.OnBuyAdButtonClicked();
    Seconds(.05);
    const PlayerShopItem& chosen = *Shops().SelectedSkin();
    ASSERT_NE(chosen.id, 0) << "the unlocked skin is worn";
    const auto* name =
        menu.GetObject().FindDescendant("Stand")->GetComponentInChildren<engine::widgets::Label>();
    EXPECT_EQ(name->Text(), chosen.DisplayName());
    const auto colourOf = [](const engine::Object& holder, std::string_view part) {
        return holder.FindDescendant(part)->GetComponent<engine::widgets::SpriteWidget>()->color;
    };
    const engine::Color stand = colourOf(menu.GetObject(), "Coat");
    EXPECT_EQ(stand, colourOf(menu.GetItem(chosen.id)->GetObject(), "Shirt"));
    // Without this check, a stand and tiles that all shared one colour would pass the line above.
    EXPECT_NE(stand, colourOf(menu.GetItem(0)->GetObject(), "Shirt")) << "each skin its own colour";
    // The model exists while the shop is open, but its mesh renderers are off, so it must not be
    // drawn among the objects of the game.
    for (const auto* renderer : menu.PreviewModel()->GetComponentsInChildren<engine::MeshRenderer>())
        EXPECT_FALSE(renderer->Enabled()) << "the preview model never stands in the world";
}

TEST_F(ShopPanels, AHiddenSkinShopTakesNoTouchesUntilItOpensAgain) {
    auto& menu = Make<SkinShopMenu>(Kelvane::looks::kSkinShopMenuPath);
    menu.Hide();
    // Counts by the raycastTarget flag alone. Making the shop transparent is not enough to reach
    // 0; the flag itself has to be cleared on its widgets.
    const auto touchable = [&] {
        int count = 0;
        for (const auto* widget : menu.GetObject().GetComponentsInChildren<engine::widgets::Widget>(true))
            count += widget->raycastTarget ? 1 : 0;
        return count;
    };
    EXPECT_EQ(touchable(), 0)
        << "the unlock button, the tiles and the close button are not there to be found";
    menu.Show("Hall");
    EXPECT_GT(touchable(), 6);
}

}  // namespace
