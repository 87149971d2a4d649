/*
 * Launches bursts of coins and follows them through spawn and collect events, the burst's
 * completion and the coins' own states. The fixture's tallies run on through a whole test, so with
 * several bursts they give totals.
 */
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "template/flying/flying_coins_controller.h"
#include "template/template_fixture.h"

namespace {

using Kelvane::FlyingCoin;
using Kelvane::FlyingCoinsController;

class FlyingCoins : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        coins = menu->Create<FlyingCoinsController>();
        coins->EventCoinSpawn.Subscribe([this] { ++spawned; });
        coins->EventCoinCollect.Subscribe([this] { ++collected; });
    }
    void Burst(int amount) {
        coins->SpawnCoins(amount, {0, -300, 0}, {300, 800, 0}).OnComplete([this] {
            completions.push_back(collected);
        });
    }
    // Free coins stay in the container for reuse, so children alone would overcount: a burst of 10
    // leaves 20 of the pool's 30 idle.
    std::vector<FlyingCoin*> Flying() const {
        std::vector<FlyingCoin*> flying;
        engine::Object& container = *coins->View()->coinsContainerRef;
        for (int i = 0; i < container.ChildCount(); ++i)
            if (auto* coin = container.Child(i)->GetComponent<FlyingCoin>(); coin && !coin->IsFree())
                flying.push_back(coin);
        return flying;
    }

    std::shared_ptr<FlyingCoinsController> coins;
    int spawned = 0;
    int collected = 0;
    std::vector<int> completions;  // coins collected when each completion ran
};

TEST_F(FlyingCoins, ABurstShowsEachCoinOnceLandsThemAllAndCompletesOnce) {
    Burst(10);
    EXPECT_EQ(Flying().size(), 10u);
    for (FlyingCoin* coin : Flying()) EXPECT_EQ(coin->Alpha(), 0);  // hidden through its delay
    Seconds(0.3);
    EXPECT_EQ(spawned, 10);
    EXPECT_EQ(collected, 0);
    Seconds(2);
    EXPECT_EQ(spawned, 10);
    EXPECT_EQ(collected, 10);
    EXPECT_EQ(completions, std::vector<int>{10});
    EXPECT_TRUE(Flying().empty());
    // Landed coins go back to the pool, and ten of them needed no growth.
    EXPECT_EQ(coins->PoolSize(), 30);
}

TEST_F(FlyingCoins, ABurstOfNoCoinsCompletes) {
    Burst(0);
    Frames(2);
    EXPECT_EQ(completions, std::vector<int>{0});
}

TEST_F(FlyingCoins, ALaterBurstSetsTheCountThatCompletes) {
    Burst(5);
    Burst(3);
    Seconds(3);
    EXPECT_EQ(collected, 8);
    // The second burst replaces the count waited for, so completion comes at the third landing of
    // eight. The other five land without a second one.
    EXPECT_EQ(completions, std::vector<int>{3});
}

TEST_F(FlyingCoins, ThePoolGrowsWhenABurstOutnumbersIt) {
    Burst(40);
    EXPECT_EQ(coins->PoolSize(), 40);
    Seconds(3);
    EXPECT_EQ(collected, 40);
    Burst(40);
    // The first 40 are free again, so the same burst adds none.
    EXPECT_EQ(coins->PoolSize(), 40);
}

TEST_F(FlyingCoins, ACoinScattersPausesAndFliesToItsTarget) {
    coins->SpawnCoins(1, {0, -300, 0}, {300, 800, 0});
    FlyingCoin& coin = *Flying().front();
    std::vector<FlyingCoin::State> states{coin.CurrentState()};
    glm::vec3 last{0};
    while (!coin.IsFree()) {
        // Read before the step, so at the end it holds where the coin was going into the frame
        // that freed it.
        last = coin.GetObject().LocalPosition();
        Frames(1);
        // Notes changes alone; a state that began and ended within one frame would be missed.
        if (coin.CurrentState() != states.back()) states.push_back(coin.CurrentState());
    }
    using S = FlyingCoin::State;
    EXPECT_EQ(states, (std::vector<S>{S::Delay, S::Spawn, S::Wait, S::Fly, S::Finish}));
    EXPECT_NEAR(last.x, 300, 1);
    EXPECT_NEAR(last.y, 800, 1);
}

TEST_F(FlyingCoins, CoinsDrawInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    Burst(20);
    Seconds(0.55);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_COINS_PICTURE");
    int gold = 0;
    for (FlyingCoin* coin : Flying()) {
        // Sampled a little off the coin's centre. Gold is high in red and low in blue, and more
        // than 15 of the 20 coins must show it.
        const glm::vec3 at =
            Pixel(picture, root->FromScreen(coin->GetWidget()->ScreenPosition()) + glm::vec2(12, -12));
        gold += at.x > 0.9f && at.z < 0.4f;
    }
    EXPECT_GT(gold, 15);
}

}  // namespace
