#include <sys/stat.h>
// The remote configuration reaches the game: remote-config.json in the profile arrives shortly after the
// start and replaces the defaults once; a file of another form and malformed values change nothing they
// should not, and never stop the game.

#include <gtest/gtest.h>

#include <string>

#include "engine/device/device.h"
#include "framework/inject/zel_inject.h"
#include "framework/inject/zel_inject_container.h"
#include "hospital/config/game_configs.h"
#include "hospital/config/game_level_config.h"
#include "hospital/economy/economic_manager.h"
#include "services/ads/ad_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/parameters/remote_economy.h"
#include "support/app_fixture.h"

namespace {

class RemoteParameters : public testing_support::AppTest {
protected:
    void StartWithRemote(const std::string& json) {
        WriteProfileFile("remote-config.json", json);
        Start();
        updates = 0;
        GameParametersHub::onRemoteConfigUpdated().Subscribe([this] { ++updates; });
        Seconds(1);
    }
    int updates = 0;
};

TEST_F(RemoteParameters, DefaultsHoldUntilTheFileArrivesAndItsValuesReplaceThemOnce) {
    StartWithRemote(R"({"ISTest": "0|45|3", "BonusRS": "30|60|15", "BonusVipDay": "1005201510",
                        "Balance": "15|0|10|10", "DailyRewards": "103", "InterSetup": "0/30", "AssisSeePP": "1"})");
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 45);
    EXPECT_EQ(GameParametersHub::StartTutorStageIndexToShowIS(), 3);
    EXPECT_FALSE(GameParametersHub::UseRewardedInterstitial());
    EXPECT_TRUE(GameParametersHub::Values().AssistantsSeePlayersPatients);
    const InGameBonus* rs = GameParametersHub::GetIngameBonus("RS");
    ASSERT_TRUE(rs);
    EXPECT_FLOAT_EQ(rs->delay, 90);
    EXPECT_FLOAT_EQ(rs->duration, 60);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_rollerSkatersSpeedMultiplier, 1.5f);
    const InGameBonus* vip = GameParametersHub::GetIngameBonus("VipDay");
    ASSERT_TRUE(vip);
    EXPECT_FLOAT_EQ(vip->delay, 15);
    EXPECT_FLOAT_EQ(vip->duration, 5);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_vipDay_speedMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_vipDay_pickupSpeedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(GameParametersHub::Values().ingameBonus_vipDay_patientsSpeedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(RemoteEconomy::Current().costMultiplier, 1.5f);
    EXPECT_FALSE(RemoteEconomy::Current().useSegmentEconomic);
    ASSERT_TRUE(RemoteEconomy::Current().dailyRewards);
    EXPECT_EQ(RemoteEconomy::Current().dailyRewards->enabled, 1);
    EXPECT_EQ(RemoteEconomy::Current().dailyRewards->showNextRewards, 0);
    EXPECT_EQ(RemoteEconomy::Current().dailyRewards->baseRvMultiplier, 3);
    EXPECT_FALSE(Kelvane::AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_FLOAT_EQ(Kelvane::AdWrapper::DelayBetweenInterstitials(), 30);
    // The economy prices with the new multiplier, and the daily-reward window reads the new switches.
    EXPECT_FLOAT_EQ(EconomicManager::GlobalCostMultiplier(), 1.5f);
    EXPECT_EQ(EconomicManager::GetMultipliedCost(1010), 1600);
    auto& locator = dynamic_cast<Zelmora::Inject::IServiceLocator&>(Zelmora::Inject::ZelInject::Container());
    ASSERT_EQ(locator.Resolve<GameConfigs>().get(), GameConfigs::i())
        << "the bootstrapper registers the tuning holder";
    const GameLevelConfig& config = *GameConfigs::i()->GetGameConfig();
    EXPECT_EQ(config.dailyRewardsEnabled, 1);
    EXPECT_EQ(config.dailyRewardsShowNextRewards, 0);
    EXPECT_EQ(config.dailyRewardsBaseRvMultiplier, 3);
    EXPECT_EQ(config.dailyRewardsShowPreviousRewards, 1);
    EXPECT_TRUE(errors.empty());

    // Later arrivals are not applied.
    Kelvane::AdWrapper::SetDelayBetweenInterstitials(5);
    engine::device::Device::Game().onRemoteConfigUpdated.Raise();
    EXPECT_FLOAT_EQ(Kelvane::AdWrapper::DelayBetweenInterstitials(), 5);
    EXPECT_EQ(updates, 1);
}

TEST_F(RemoteParameters, WithNoFileTheDefaultsOfTheSettingsApply) {
    Start();
    Seconds(1);
    EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 180);
    EXPECT_TRUE(Kelvane::AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_FLOAT_EQ(Kelvane::AdWrapper::DelayBetweenInterstitials(), 20);
    ASSERT_TRUE(GameParametersHub::GetIngameBonus("VipDay"));
    EXPECT_FLOAT_EQ(GameParametersHub::GetIngameBonus("VipDay")->duration, 60);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(RemoteParameters, AFileOfAnotherFormGetsOneWarningNamingItAndTheDefaultsStay) {
    for (const char* bad : {"[1, 2]", R"({"ISTest": 5})", "{not json", R"({"ISTest": "0|45|3", "x": null})",
                            "\xff\xfe{}", ""}) {
        SCOPED_TRACE(bad);
        StartWithRemote(bad);
        EXPECT_EQ(WarningsNaming("remote-config.json"), 1);
        EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 180);
        EXPECT_EQ(updates, 1);
        EXPECT_TRUE(errors.empty());
        game.reset();
        warnings.clear();
    }
}

TEST_F(RemoteParameters, APipeOrAFolderInPlaceOfTheFileIsNeverReadAndTheDefaultsStay) {
    mkfifo((profile / "remote-config.json").c_str(), 0600);
    Start();
    Seconds(1);  // a read of the pipe would block here for ever
    EXPECT_EQ(WarningsNaming("remote-config.json"), 1);
    EXPECT_FLOAT_EQ(GameParametersHub::TimeBetweenInterstitials(), 180);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RemoteParameters, APriceMultiplierReadBeforeAMalformedKeyStillPricesTheGame) {
    StartWithRemote(R"({"Balance": "15|0|10|10", "DailyRewards": "1x3"})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DailyRewards"), std::string::npos) << errors[0];
    EXPECT_FLOAT_EQ(EconomicManager::GlobalCostMultiplier(), 1.5f);
    EXPECT_EQ(GameConfigs::i()->GetGameConfig()->dailyRewardsShowNextRewards, 1)
        << "the start-up digits stay";
}

TEST_F(RemoteParameters, AMultiplierOfZeroOrLessIsMalformedAndLeavesTheEconomyAlone) {
    struct Case {
        const char* key;
        const char* value;
    };
    // Each would divide by zero, or price everything at 0 and save it as bought.
    const Case cases[] = {{"Balance", "0|0|20|40"},      {"Balance", "-10|0|20|40"},
                          {"Balance", "10|1|0|40"},      {"BonusRS", "60|45|0"},
                          {"BonusVipDay", "9060001010"}, {"BonusVipDay", "906015-110"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        StartWithRemote(fmt::format(R"({{"{}": "{}"}})", c.key, c.value));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("above 0"), std::string::npos) << errors[0];
        EXPECT_FLOAT_EQ(RemoteEconomy::Current().costMultiplier, 1);
        EXPECT_FLOAT_EQ(EconomicManager::GlobalCostMultiplier(), 1);
        EXPECT_GT(GameParametersHub::Values().ingameBonus_rollerSkatersSpeedMultiplier, 0);
        EXPECT_GT(GameParametersHub::Values().ingameBonus_vipDay_pickupSpeedMultiplier, 0);
        EXPECT_EQ(updates, 0) << "an update that failed is not announced";
        game.reset();
        errors.clear();
    }
}

TEST_F(RemoteParameters, StrangeValuesEndTheirOwnKeyAndNeverTheGame) {
    const std::string huge(200000, '7');
    const std::string cases[] = {"99999999999|1|1", huge, "1||2", "ä|ö|ü", "|", "60|45", "12 |3|4"};
    for (const std::string& value : cases) {
        SCOPED_TRACE(value.substr(0, 20));
        StartWithRemote(
            fmt::format(R"({{"BonusRS": "{}", "ISTest": "{}", "DailyRewards": "{}"}})", value, value, value));
        EXPECT_LE(errors.size(), 1u);
        EXPECT_LT(errors.empty() ? 0 : errors[0].size(), 1000u) << "the error quotes a long value shortly";
        const int64_t frame = game->World().FrameCount();
        Seconds(0.5);
        EXPECT_EQ(game->World().FrameCount(), frame + 30);
        game.reset();
        errors.clear();
    }
}

}  // namespace
