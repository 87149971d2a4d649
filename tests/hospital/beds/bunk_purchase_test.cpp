// Buying a bunk by standing on its pad: priced from the room's bunk list at the tuned rate, and only a
// purchase made in play hops the doctor off the bed and tells analytics, the haptics, the economy events
// and the quests.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/device/device.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/config/costs_config.h"
#include "hospital/rooms/level_controller.h"
#include "hospital/zones/zones_fixture.h"
#include "services/haptics/vibro_manager.h"
#include "support/recording_haptics.h"

namespace {

using engine::device::HapticPattern;

class BunkPurchase : public testing_support::ZonesTest {
protected:
    static constexpr glm::vec3 kPad{0, 0, 6};

    /// The second bunk of Trauma (40 in the list) on a pad away from the doctor, bought at 60 a second with
    /// a ramp of half a second; the pad itself says 999 at 20 a second.
    void StartBunk(int money) {
        config->bunkMoneyMaxSpendPerSecond = 60;
        config->bunkTimeToGetMoneyMaxSpendSpeed = 0.5f;
        auto costs = std::make_shared<CostsConfig>();
        costs->bunkCost = {{"Trauma", {10, 40}}};
        StartWith({.money = money, .price = 999, .at = kPad}, [this, costs](engine::Object& stage,
                                                                            LevelLinkHub& hub) {
            engine::device::Device::Open({.folder = profile});
            engine::device::Device::SetHaptics(std::make_unique<testing_support::RecordingHaptics>(played));
            auto& haptics = stage.CreateChild("Haptics")->AddComponent<Fenwyn::VibroManager>();
            haptics.android_boughtBunkVibrationType = Fenwyn::HapticKind::HeavyImpact;
            hub.parameters.push_back(costs);
            stage.CreateChild("LevelController")->AddComponent<LevelController>();
            engine::Object* object = stage.CreateChild("Bunk");
            object->SetPosition(kPad);
            bunk = &object->AddComponent<BunkController>();
            bunk->roomName = "Trauma";
            bunk->bunkZoneNumber = 1;
            bunk->isFree = true;
            bunk->buyableZone = zone;
            bunk->modelContainer = object->CreateChild("Model");
            bunk->onBought.Subscribe([this] {
                ++bought;
                doctorHeightAtPurchase = doctor->Position().y;
            });
            BunkController::onBunkUnlocked().Subscribe([this] { ++questEvents; });
        });
    }
    void StepOnThePad() {
        doctor->SetPosition(kPad);
        Frames(1);
    }
    int EconomyEvents() const {
        std::ifstream in(profile / "events.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(R"("itemId":"unlockBed")") != std::string::npos &&
                         line.find(R"("amount":60)") != std::string::npos
                     ? 1
                     : 0;
        return n;
    }
    int BunkHaptics() const {
        return static_cast<int>(std::count(played.begin(), played.end(), HapticPattern::HeavyImpact));
    }

    BunkController* bunk = nullptr;
    std::vector<HapticPattern> played;
    int bought = 0, questEvents = 0;
    float doctorHeightAtPurchase = 0;
};

TEST_F(BunkPurchase, IsPricedFromTheBunkListAndFollowsTheCostMultiplier) {
    StartBunk(0);
    EXPECT_EQ(PriceShown(), 40);
    EXPECT_EQ(bunk->BasicCost(), 40);
    EconomicManager::SetCostMultiplier(1.5f);
    EXPECT_EQ(PriceShown(), 60) << "the bunk hears the multiplier change";
    EXPECT_EQ(bunk->BasicCost(), 60);
}

TEST_F(BunkPurchase, ABunkBoughtInPlayHopsTheDoctorAndReportsOnceToEveryListener) {
    StartBunk(500);
    EconomicManager::SetCostMultiplier(1.5f);
    Seconds(2.5);  // past the start grace
    StepOnThePad();
    // Half a second of wait, then 60 at the tuned rate takes about 1.25 s; the pad's own rate would need 4.
    Seconds(2);
    ASSERT_TRUE(bunk->IsBought());
    EXPECT_EQ(PlayerMoney::Money(), 440);
    EXPECT_FALSE(zone->GetObject().ActiveSelf()) << "the pad goes with the purchase";
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(questEvents, 1);
    EXPECT_EQ(BunkHaptics(), 1);
    EXPECT_EQ(EconomyEvents(), 1) << "spent 60 on a bed";
    EXPECT_GT(doctorHeightAtPurchase, 0.5f) << "the doctor hops off the bed";
    Seconds(1);
    EXPECT_EQ(bought + questEvents + BunkHaptics() + EconomyEvents(), 4) << "once each";

    bought = questEvents = 0;
    played.clear();
    Restart();
    Seconds(3);
    EXPECT_TRUE(bunk->IsBought()) << "restored from the saves";
    EXPECT_TRUE(bunk->IsBoughtInSaves());
    EXPECT_FALSE(zone->GetObject().ActiveSelf());
    EXPECT_EQ(PlayerMoney::Money(), 440);
    EXPECT_EQ(bought + questEvents + BunkHaptics(), 0) << "a restored bunk reports nothing";
    EXPECT_EQ(EconomyEvents(), 1);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
