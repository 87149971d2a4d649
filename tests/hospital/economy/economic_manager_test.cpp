// Prices as the player pays them: the base price times the remote cost multiplier, truncated, and above 200
// rounded up to a whole hundred; holders hear of every change of the multiplier.

#include <gtest/gtest.h>

#include <limits>

#include "hospital/config/costs_config.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "shell/parameters/remote_economy.h"
#include "support/world_fixture.h"

namespace {

class Economy : public testing_support::WorldTest {};

// Runs each row through the live manager. 130 x 1.5 = 195 stays as it is, while 140 x 1.5 = 210
// passes 200 and becomes 300.
TEST_F(Economy, RoundsMultipliedPricesAsTheTablesPromise) {
    struct Case {
        float multiplier;
        bool segments;
        int base;
        int paid;
    };
    // Truncation comes before the threshold: 287 x 0.7 = 200.9 becomes 200 and stays, while 503 x
    // 0.4 = 201.2 becomes 201 and rises to 300. At a multiplier of 1 a price of 250 is left alone
    // unless segments are on, which makes it 300. The last row expects the largest int to be held
    // at that limit instead of overflowing.
    const Case cases[] = {
        {1, false, 250, 250},
        {1.5f, false, 100, 150},
        {1.5f, false, 130, 195},
        {1.5f, false, 140, 300},
        {1.5f, false, 1000, 1500},
        {1.5f, false, 1010, 1600},
        {0.5f, false, 300, 150},
        {0.5f, false, 1234, 700},
        {0.5f, false, 150, 75},
        {0.7f, false, 287, 200},
        {0.4f, false, 503, 300},
        {1, true, 250, 300},
        {2, false, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        // Both settings are static and carry over from row to row, so each row sets the two of
        // them.
        EconomicManager::SetCostMultiplier(c.multiplier);
        EconomicManager::SetUseSegmentEconomic(c.segments);
        EXPECT_EQ(EconomicManager::GetMultipliedCost(c.base), c.paid)
            << c.base << " at " << c.multiplier << (c.segments ? " with segments" : "");
    }
}

// The first comparison relies on the multiplier still being 1, where even 250 is not rounded. At
// 1.5 the elements become 150, 210 and 375, and the last two round up to 300 and 400.
TEST_F(Economy, AListIsMultipliedElementByElementOrReturnedAsItIs) {
    const std::vector<int> prices{100, 140, 250};
    EXPECT_EQ(EconomicManager::GetMultipliedCost(prices), prices);
    EconomicManager::SetCostMultiplier(1.5f);
    EXPECT_EQ(EconomicManager::GetMultipliedCost(prices), (std::vector<int>{150, 300, 400}));
}

TEST_F(Economy, PricesComeFromTheTablesByKindKeyAndIndex) {
    CostsConfig costs;
    // The key appears twice on purpose, to fix which row is used.
    costs.roomCost = {{"Infection", 100}, {"Infection", 999}};
    costs.roomZonesCostsByLevels = {{"Infection", {40, 80}}};
    costs.assistantsSpeedUpgradesCostsByLevels = {{"Infection", {10, 20, 30}}};
    // The price is the third number of each level, so this row yields 15 and 25.
    costs.idlePointUpgradeCosts = {{"Infection", 0, "", {{1, 1, 15}, {2, 2, 25}}}};
    using K = EconomicScriptWithCallback;
    EXPECT_EQ(EconomicManager::GetActualCostForEconomicScriptWithCallback(K::Sector, "Infection", 0, &costs),
              100)
        << "the first row wins";
    EXPECT_EQ(
        EconomicManager::GetActualCostForEconomicScriptWithCallback(K::SectorZone, "Infection", 1, &costs),
        80);
    EXPECT_EQ(
        EconomicManager::GetActualCostForEconomicScriptWithCallback(K::SectorZone, "Infection", 2, &costs), 0)
        << "an index past the list is a configuration error";
    // A key that the table does not hold gives 0, the same answer as an index past the end.
    EXPECT_EQ(EconomicManager::GetActualCostForEconomicScriptWithCallback(K::Bunk, "Siren", 0, &costs), 0);
    EXPECT_EQ(EconomicManager::GetActualCostForEconomicScriptWithCallback(K::AssistantSpeedUpgrades,
                                                                          "Infection", 0, &costs),
              0)
        << "a list kind has no single price";
    EXPECT_EQ(EconomicManager::GetActualCostsForEconomicScriptWithCallback(K::IdlePointUprade, "Infection", 0,
                                                                           &costs),
              (std::vector<int>{15, 25}));
    // The reverse of the case above: a kind with a single price has no list, so the result is
    // empty.
    EXPECT_TRUE(
        EconomicManager::GetActualCostsForEconomicScriptWithCallback(K::Sector, "Infection", 0, &costs)
            .empty());
}

// Stands in for a component that shows a price: it registers for cost changes, looks its price up
// again on each one and withdraws when destroyed.
class PriceHolder : public engine::Behaviour {
public:
    // Not owned; the table has to outlive the holder's registration, because each update reads it
    // again.
    CostsConfig* costs = nullptr;
    int price = 0;
    int updates = 0;
    void Register() {
        // Registering also returns the current price, so the holder has a value before the first
        // change.
        price = EconomicManager::RegisterEconomicScriptWithCallback(
            EconomicScriptWithCallback::Sector, "Infection", 0, this, &PriceHolder::OnUpdateCost, costs);
    }
    // The callback carries no price, so it has to be looked up again here.
    void OnUpdateCost() {
        ++updates;
        price = EconomicManager::GetActualCostForEconomicScriptWithCallback(
            EconomicScriptWithCallback::Sector, "Infection", 0, costs);
    }
    // Has to name the same object and method as the registration. Without it the manager would
    // still hold a callback into a destroyed object.
    void OnDestroy() override { EconomicManager::UnregisterCostCallback(this, &PriceHolder::OnUpdateCost); }
};

// The base of 140 is chosen so that rounding shows: 140 x 1.5 = 210 becomes 300. Applying the
// remote economy sets two values and each notifies the holders, hence two updates.
TEST_F(Economy, TheRemoteBalanceRepricesEveryHolderOncePerSetter) {
    CostsConfig costs;
    costs.roomCost = {{"Infection", 140}};
    auto& holder = scene->CreateRoot("Zone")->AddComponent<PriceHolder>();
    holder.costs = &costs;
    holder.Register();
    EXPECT_EQ(holder.price, 140);

    RemoteEconomy::Current().costMultiplier = 1.5f;
    EconomicManager::ApplyRemoteEconomy();
    EXPECT_EQ(holder.price, 300);
    EXPECT_EQ(holder.updates, 2) << "the multiplier, then the segment switch";
    EXPECT_FLOAT_EQ(EconomicManager::GlobalCostMultiplier(), 1.5f);

    engine::Destroy(&holder.GetObject());
    // Lets the destruction, and with it the holder's OnDestroy, run before the multiplier changes
    // again.
    Frames(1);
    EconomicManager::SetCostMultiplier(2);
    EXPECT_EQ(EconomicManager::onUpdateCostMultiplier().ListenerCount(), 0);
}

// The two balances differ, so a mix-up of currencies would show. Spending 2 of the 3 keys leaves 1
// and must not touch the 10 in money.
TEST_F(Economy, TheWalletEntrySpendsTheRightCurrency) {
    PlayerMoney::SetMoney(10);
    PlayerKeys::SetKeys(3);
    EXPECT_EQ(EconomicManager::GetMoneyValue(MoneyType::Key), 3);
    EXPECT_EQ(EconomicManager::GetMoneyValue(MoneyType::Money), 10);
    EXPECT_TRUE(EconomicManager::TrySpendMoney(MoneyType::Key, 2));
    EXPECT_EQ(PlayerKeys::Keys(), 1);
    EXPECT_EQ(PlayerMoney::Money(), 10);
    // The icons come from a component's list, so one is created and filled before they are asked
    // for.
    auto& economy = scene->CreateRoot("Economy")->AddComponent<EconomicManager>();
    economy.moneyIconSpriteAtlas = {{"Key", "K"}, {"Money", "M"}};
    EXPECT_EQ(EconomicManager::GetCurrencyIcon(MoneyType::Key), "K");
    EXPECT_EQ(EconomicManager::GetCurrencyIcon(MoneyType::Money), "M");
}

}  // namespace
