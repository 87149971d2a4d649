// The upgrade and skin shops as a player meets them in level 0: prices and levels on the rows, what each
// purchase does and what it costs in cash, tickets or adverts, the skin the doctor wears, and what survives a
// restart or a damaged profile.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/model_view.h"
#include "engine/canvas/text.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/player/game_skin.h"
#include "hospital/player/player_movement.h"
#include "progression/shops/player_shop_overlay.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/shops/skin_shop_overlay.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"
#include "shops_fixture.h"
#include "ui/overlays/live_overlays.h"

namespace {

// Each number is both the upgrade's id and the index of its row in the overlay.
constexpr int kMagnet = 0, kCash = 1, kSpeed = 2;

// Works both shops through the registry and their overlays, with taps where a player would tap and
// direct calls where a button is hidden. The helpers look everything up at each call, so they can
// be used again after Restart. Money and tickets are set by the test, and then levels, saved
// values and the values in force are compared.
class Shops : public testing_support::ShopsGame {
protected:
    PlayerShopsManager& Registry() { return *PlayerShopsManager::i(); }
    // Follows the pointer without a check, so it is only for ids that exist; GetItem is called
    // directly where that matters.
    PlayerShopItem& Upgrade(int id) { return *Registry().GetItem(id, ShopType::Upgrade); }
    PlayerShopOverlay& OpenUpgrades() {
        Registry().OpenShop(ShopType::Upgrade);
        // The window is given half a second to open before its rows are read or tapped.
        Seconds(.5);
        return Gui().Get<PlayerShopOverlay>();
    }
    SkinShopOverlay& OpenSkins() {
        Registry().OpenShop(ShopType::Skin);
        Seconds(.5);
        return Gui().Get<SkinShopOverlay>();
    }
    UniversalShopBlock& Row(int id) {
        return *Gui().Get<PlayerShopOverlay>()._shopBlocks[static_cast<size_t>(id)];
    }
    // Reads the same text object whether the button is locked or not: a price too high for the
    // wallet and "MAX" both appear there.
    std::string BuyLabel(int id) { return Row(id).buyButton->_unlockedText->GetText(); }
    bool AdShown(UniversalShopBlock& block) { return block.buyAddButton->GetObject().ActiveSelf(); }
    /// The template path of the body the doctor wears.
    std::string WornBody() {
        // Only a skin directly under the doctor counts as his body; one deeper down is passed
        // over. An empty string means that he wears none.
        for (GameSkin* skin : Doctor().GetComponentsInChildren<GameSkin>())
            if (skin->GetObject().Parent() == &Doctor()) return skin->GetObject().Name();
        return "";
    }
    int OwnedSkins() {
        int owned = 0;
        // A skin is owned from level 1 on. The first skin counts too, so a new player has one.
        for (const PlayerShopItem& skin : Registry().skinShopItems) owned += skin.currentLevel > 0;
        return owned;
    }
};

TEST_F(Shops, AnUpgradeIsBoughtLevelByLevelForCashAndEachLevelDoesWhatItsTableSays) {
    Play();
    EXPECT_EQ(GameParametersHub::Values().magnetForceMultiplier, 1) << "before any purchase";
    OpenUpgrades();
    EXPECT_EQ(BuyLabel(kMagnet), "20");
    EXPECT_EQ(Row(kMagnet)._currentLevel->GetText(), "Lv. 1");
    EXPECT_EQ(Row(kMagnet)._nextLevel->GetText(), "Lv. 2");

    // 30 pays the price of 20 and leaves 10, which is too little for the next price of 40.
    Money(30);
    Tap(Row(kMagnet).buyButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 10);
    EXPECT_EQ(Upgrade(kMagnet).currentLevel, 1);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().magnetForceMultiplier, 1.2f) << "entry 0: the first purchase";
    // The level is saved by the purchase itself, not when the shop closes.
    EXPECT_EQ(World().Prefs().GetInt("MagnetUpgrade"), 1);
    EXPECT_EQ(BuyLabel(kMagnet), "40");
    EXPECT_TRUE(Row(kMagnet).buyButton->IsLocked()) << "10 in the wallet, 40 asked";

    Tap(Row(kMagnet).buyButton->GetObject());
    EXPECT_EQ(PlayerMoney::Money(), 10) << "a refused purchase charges nothing";
    EXPECT_EQ(Upgrade(kMagnet).currentLevel, 1);

    // The wallet is followed while the shop is open.
    Money(40);
    // No tap and no reopening here: the button has to notice the new balance as time runs.
    Seconds(.1);
    EXPECT_FALSE(Row(kMagnet).buyButton->IsLocked());

    // The extra piles are whole.
    Money(1000);
    Tap(Row(kCash).buyButton->GetObject());
    EXPECT_EQ(GameParametersHub::Values().moneyMultiplier, 1);
}

TEST_F(Shops, AtTheTopLevelTheRowSaysMaxAndNothingMoreCanBeHadByAnyMeans) {
    Play();
    OpenUpgrades();
    Money(100000);
    // Ten taps for five levels: the last five fall on a locked button and must change neither the
    // level nor the wallet.
    for (int i = 0; i < 10; ++i) Tap(Row(kSpeed).buyButton->GetObject());
    const int spent = 100000 - PlayerMoney::Money();
    // The five prices add up to 865, one for each step from level 0 to level 5.
    EXPECT_EQ(spent, 30 + 55 + 110 + 220 + 450) << "the top level's price is never paid";
    EXPECT_EQ(Upgrade(kSpeed).currentLevel, 5);
    // At the top the cost is the largest int, so comparing it with the wallet cannot make the
    // upgrade look affordable by mistake.
    EXPECT_EQ(Upgrade(kSpeed).CurrentCost(), INT_MAX);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().playerSpeedMultiplier, 1.5f);
    EXPECT_EQ(BuyLabel(kSpeed), "MAX");
    EXPECT_TRUE(Row(kSpeed).buyButton->IsLocked());
    EXPECT_FALSE(AdShown(Row(kSpeed)));
    EXPECT_FALSE(Row(kSpeed)._nextLevel->GetObject().ActiveSelf());
    EXPECT_FALSE(Row(kSpeed)._arrow->ActiveSelf());

    // Even a press that reaches the screen some other way costs no ticket.
    Tickets(2);
    // Calls the handler itself, because the advert button is hidden by now. The level has to be
    // checked before a ticket is taken.
    Gui().Get<PlayerShopOverlay>().OnAdItemBought(kSpeed);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 2);
    // A null result is how the registry reports that nothing was bought.
    EXPECT_EQ(Registry().BuyItem(kSpeed, ShopType::Upgrade), nullptr);
}

TEST_F(Shops, TheOfferButtonSpendsATicketOrShowsAnAdvertAndBuysOneLevelEitherWay) {
    Play();
    OpenUpgrades();
    // With an empty wallet, a level gained here can only have been paid for by the ticket or the
    // advert.
    Money(0);
    Tickets(2);
    Tap(Row(kMagnet).buyAddButton->GetObject());
    EXPECT_EQ(Upgrade(kMagnet).currentLevel, 1);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1);
    Seconds(.1);
    EXPECT_EQ(TicketShows("reward_ingame_upgrade_magnet"), 1);

    // Without tickets the same button shows an advert. It is skipped the first time and watched
    // the second, and only the second gives a level.
    Tickets(0);
    Tap(Row(kMagnet).buyAddButton->GetObject());
    SkipAdvert();
    EXPECT_EQ(Upgrade(kMagnet).currentLevel, 1) << "a skipped advert grants nothing";
    Seconds(1);
    const int before = PlayerMoney::Money();  // the doctor may pick up cash meanwhile, never lose it
    Tap(Row(kMagnet).buyAddButton->GetObject());
    WatchAdvert();
    EXPECT_EQ(Upgrade(kMagnet).currentLevel, 2);
    EXPECT_FALSE(GameParametersHub::IsWatchingAd());
    // Not an exact match, since cash picked up meanwhile may add to the wallet; a drop would mean
    // that the advert's level had also been charged.
    EXPECT_GE(PlayerMoney::Money(), before);
}

TEST_F(Shops, PurchasesAreReplayedAtEveryLoadAndAStoredLevelPastTheTableIsTheTop) {
    Play();
    Money(1000);
    OpenUpgrades();
    Tap(Row(kMagnet).buyButton->GetObject());
    Tap(Row(kMagnet).buyButton->GetObject());
    // Plants two levels outside the table, one above and one below, for the next start to read.
    // The first must become the top level and the second 0.
    World().Prefs().SetInt("SpeedUpgrade", 99);
    World().Prefs().SetInt("PickupUpgrade", -3);
    Seconds(.1);

    Restart();
    EXPECT_EQ(Upgrade(kMagnet).currentLevel, 2);
    // The multiplier is not merely read back: the bought levels are applied in order, 1.2 and then
    // 1.4.
    EXPECT_FLOAT_EQ(GameParametersHub::Values().magnetForceMultiplier, 1.4f) << "events 0 and 1 replayed";
    EXPECT_EQ(Upgrade(kSpeed).currentLevel, Upgrade(kSpeed).maxLevel);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().playerSpeedMultiplier, 1.5f);
    EXPECT_EQ(Upgrade(3).currentLevel, 0);
    // A level of 0 replays nothing, so the multiplier keeps its starting value of 1.
    EXPECT_FLOAT_EQ(GameParametersHub::Values().pickupSpeedMultiplier, 1);
}

TEST_F(Shops, ANewPlayerWearsTheFirstSkinAndOwnsNoOther) {
    Play();
    EXPECT_EQ(WornBody(), "Body");
    EXPECT_EQ(Registry().SelectedSkin()->id, 0);
    SkinShopOverlay& skins = OpenSkins();
    EXPECT_FALSE(skins.items[0]->IsLocked());
    EXPECT_TRUE(skins.items[0]->IsSelected());
    // Starts at 1, because the first skin belongs to the player from the beginning.
    for (size_t i = 1; i < skins.items.size(); ++i) EXPECT_TRUE(skins.items[i]->IsLocked()) << i;
    EXPECT_TRUE(skins.buyAdButton->ActiveSelf());
    ASSERT_NE(skins.PreviewModel(), nullptr);
    // The triangles are counted from what was built for drawing, so the lists have to be built
    // before the preview is measured.
    engine::CanvasSystem::Get().BuildDrawLists();
    EXPECT_GT(skins.modelView->Triangles(), 500) << "the preview is drawn";
    EXPECT_FALSE(Gui().Get<InGameScreen>().GetObject().ActiveSelf()) << "the HUD steps aside";
    EXPECT_EQ(Registry().GetUnpurchasedItems(ShopType::Skin).size(), 5u);

    skins.Hide();
    Seconds(.5);
    // The preview model lives only while the window is open; hiding it must also bring the HUD
    // back.
    EXPECT_EQ(skins.PreviewModel(), nullptr);
    EXPECT_TRUE(Gui().Get<InGameScreen>().GetObject().ActiveSelf());
}

TEST_F(Shops, UnlockingASkinWearsItAndAfterTheLastNoTicketIsSpent) {
    Play();
    SkinShopOverlay& skins = OpenSkins();
    // Six tickets for the five skins still to be had, so one is left over to show that a press
    // with nothing to unlock does not take it.
    Tickets(6);
    Tap(*skins.buyAdButton);
    EXPECT_EQ(OwnedSkins(), 2);
    EXPECT_EQ(GameParametersHub::BonusTickets(), 5);
    const int worn = Registry().LastSelectedSkinShopItem();
    // The test does not fix which skin is unlocked, only that it is a new one and is put on at
    // once.
    EXPECT_NE(worn, 0);
    Seconds(.1);
    EXPECT_EQ(WornBody(), "Body") << "the body object is replaced, not renamed";
    EXPECT_EQ(TicketShows("reward_ingame_skin"), 1);
    // The ticket must be logged under one place name only, not under the similar second one.
    EXPECT_EQ(TicketShows("reward_ingame_rvSkin"), 0);

    // Together with the first, five tickets are spent and all six skins are owned.
    for (int i = 0; i < 4; ++i) Tap(*skins.buyAdButton);
    EXPECT_EQ(OwnedSkins(), 6);
    EXPECT_FALSE(skins.buyAdButton->ActiveSelf()) << "nothing is left to unlock";
    // The button is gone, so the handler is called directly and must refuse by itself.
    skins.OnBuyAdButtonClicked();
    EXPECT_EQ(GameParametersHub::BonusTickets(), 1) << "no ticket for a skin that cannot be given";

    // A tap on an owned tile wears it and saves it.
    Tap(skins.items[3]->GetObject());
    // Any tile can be tapped by now, since all the skins are owned. Choosing one must also take
    // the mark off the others.
    EXPECT_EQ(Registry().LastSelectedSkinShopItem(), 3);
    EXPECT_TRUE(skins.items[3]->IsSelected());
    EXPECT_FALSE(skins.items[0]->IsSelected());
}

TEST_F(Shops, AnAdvertHidesTheCloseButtonUntilItClosesAndASkippedOneUnlocksNothing) {
    Play();
    SkinShopOverlay& skins = OpenSkins();
    Tickets(0);
    Tap(*skins.buyAdButton);
    // The close button is away while the advert runs and has to return however it ends, or the
    // player could not leave the shop.
    EXPECT_FALSE(skins.closeButton->ActiveSelf());
    SkipAdvert();
    EXPECT_TRUE(skins.closeButton->ActiveSelf());
    // Still only the first skin: skipping gives nothing, though the button comes back.
    EXPECT_EQ(OwnedSkins(), 1);
    Seconds(1);
    Tap(*skins.buyAdButton);
    WatchAdvert();
    EXPECT_TRUE(skins.closeButton->ActiveSelf());
    EXPECT_EQ(OwnedSkins(), 2);
}

TEST_F(Shops, TheChosenSkinIsWornAfterARestartAndAnUnknownOneIsTheFirst) {
    Play();
    SkinShopOverlay& skins = OpenSkins();
    Tickets(1);
    Tap(*skins.buyAdButton);
    // Remembered before the restart, because the test cannot know in advance which skin was
    // unlocked.
    const int chosen = Registry().LastSelectedSkinShopItem();
    Seconds(.1);

    Restart();
    EXPECT_EQ(Registry().SelectedSkin()->id, chosen);
    EXPECT_TRUE(Registry().GetItem(chosen, ShopType::Skin)->isSelected);

    // An id that no skin has and a negative one, as a damaged profile might hold. Both must fall
    // back to the first skin without an error.
    for (int saved : {42, -1}) {
        SCOPED_TRACE(saved);
        World().Prefs().SetInt(PlayerShopsManager::kLastSelectedSkin, saved);
        // A saved level is cleared as well, so the start meets two damaged values together.
        World().Prefs().SetInt("Skin_Surgeon", 0);
        Seconds(.1);
        Restart();
        EXPECT_EQ(Registry().SelectedSkin()->id, 0);
        EXPECT_TRUE(Registry().skinShopItems.front().isSelected);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(Shops, OneShopWindowIsOpenAtATime) {
    Play();
    PlayerShop& upgrades = Registry().Shop(ShopType::Upgrade);
    PlayerShop& skins = Registry().Shop(ShopType::Skin);
    EXPECT_FALSE(upgrades.IsOpen());
    OpenUpgrades();
    EXPECT_TRUE(upgrades.IsOpen());
    // Opened without closing the upgrades first: the shops themselves have to make sure that only
    // one is open.
    OpenSkins();
    EXPECT_TRUE(skins.IsOpen());
    EXPECT_FALSE(upgrades.IsOpen()) << "the skin shop's window takes the upgrade shop's place";
    // IsOpen has already turned false when the skins are open; the old window's object is given
    // another half second to be switched off.
    Seconds(.5);
    EXPECT_FALSE(Gui().Get<PlayerShopOverlay>().GetObject().ActiveSelf());
    skins.Close();
    Seconds(.5);
    EXPECT_FALSE(Gui().Get<SkinShopOverlay>().GetObject().ActiveSelf());
    skins.Close();  // closing a closed shop does nothing
    EXPECT_TRUE(errors.empty());
}

TEST_F(Shops, ANewCostMultiplierRepricesEveryUpgradeAndKeepsItsLevels) {
    Play();
    Money(1000);
    OpenUpgrades();
    Tap(Row(kMagnet).buyButton->GetObject());
    // Holds copies of the price lists, since the registry's own lists change with the multiplier.
    std::vector<std::vector<int>> before;
    for (const PlayerShopItem& item : Registry().playerShopItems) before.push_back(item.costs);

    EconomicManager::SetCostMultiplier(2);
    for (size_t i = 0; i < before.size(); ++i) {
        const PlayerShopItem& item = Registry().playerShopItems[i];
        SCOPED_TRACE(item.configName);
        ASSERT_EQ(item.costs.size(), before[i].size());
        for (size_t level = 0; level < before[i].size(); ++level)
            if (before[i][level] > 0) {
                // Only asks for a higher price, not for exactly double. Entries that are not
                // positive are left out, as multiplying them would not raise them.
                EXPECT_GT(item.costs[level], before[i][level]) << level;
            }
    }
    EXPECT_EQ(Upgrade(kMagnet).currentLevel, 1);
    // The price list has one entry more than there are levels to buy, so the top level is its last
    // index.
    EXPECT_EQ(Upgrade(kMagnet).maxLevel, static_cast<int>(before[kMagnet].size()) - 1);

    EconomicManager::SetCostMultiplier(1);
    // Returning to 1 must give exactly the first prices, so each change has to start from the base
    // prices and not from those already multiplied.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Registry().playerShopItems[i].costs, before[i]);
}

TEST_F(Shops, ChoosingASkinTellsOnlyTheSkinsWhoseStateChangesAndReopeningDressesTheDoctorAgain) {
    Play();
    // Shared with the subscribers, so the map lives as long as any callback that writes to it.
    auto told = std::make_shared<std::map<int, std::vector<bool>>>();
    for (PlayerShopItem& skin : Registry().skinShopItems)
        skin.onSelectionChanged.Subscribe(
            [told, id = skin.id](bool selected) { (*told)[id].push_back(selected); });
    ASSERT_TRUE(Registry().skinShopItems.front().isSelected);
    EXPECT_EQ(Registry().SelectItem(ShopType::Skin, 3, true)->id, 3);
    // Going from skin 0 to skin 3 makes two calls in all: false for 0 and true for 3. The other
    // skins hear nothing, and a repeated call would show as a longer list.
    EXPECT_EQ(*told, (std::map<int, std::vector<bool>>{{0, {false}}, {3, {true}}}));
    EXPECT_EQ(World().Prefs().GetInt(PlayerShopsManager::kLastSelectedSkin), 3);
    // The id has to be looked up before the old choice is cleared, or a wrong one would leave no
    // skin selected.
    EXPECT_EQ(Registry().SelectItem(ShopType::Skin, 42, false), nullptr);
    EXPECT_TRUE(Registry().GetItem(3, ShopType::Skin)->isSelected) << "an unknown id deselects nothing";
    Registry().SelectItem(ShopType::Skin, 0, true);

    // Opened and hidden once before subscribing, so the list below records only what the second
    // opening announces.
    SkinShopOverlay& skins = OpenSkins();
    skins.Hide();
    Seconds(.5);
    auto bodies = std::make_shared<std::vector<std::string>>();
    skins.onSkinSelected.Subscribe([bodies](const std::string& body) { bodies->push_back(body); });
    OpenSkins();
    // Exactly one announcement is expected, carrying the body's template path. Without it, a
    // reopened shop would not dress the doctor, because his selection has not changed.
    EXPECT_EQ(*bodies, std::vector<std::string>{Registry().skinShopItems.front().prefabs[1]})
        << "the saved skin is worn again though nothing changed";
}

}  // namespace
