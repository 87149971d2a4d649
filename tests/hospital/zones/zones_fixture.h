#pragma once
// A level with one price pad, a wallet to pay from, and a quit and restart that keeps the profile.

#include <filesystem>

#include "content/scenes/buy_pad.h"
#include "engine/canvas/text.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/hospital_fixture.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"

namespace testing_support {

class ZonesTest : public HospitalTest {
protected:
    static constexpr const char* kKey = "Zone_Test";
    static constexpr glm::vec3 kAway{8, 0, 0};

    struct Start {
        int money = 0;
        int price = 100;
        /// Where the pad lies; the doctor stands at the origin.
        glm::vec3 at = kDoctorStart;
        MoneyType currency = MoneyType::Money;
    };

    void SetUp() override {
        char pattern[] = "/tmp/bedside-zones-XXXXXX";
        profile = mkdtemp(pattern);
        HospitalTest::SetUp();
        world->Prefs().Open(profile);
    }
    void TearDown() override {
        HospitalTest::TearDown();
        std::filesystem::remove_all(profile);
    }

    /// The rates of the examples: 20 a second at most, reached after 2 s of spending.
    void StartWith(const Start& start, const Build& extra = {}) {
        _start = start;
        _extra = extra;
        // The wallet loads its balance from the profile when it starts, as in the first scene.
        world->Prefs().SetInt(PlayerMoney::kSaveKey, start.money);
        StartLevel([&](engine::Object& stage, LevelLinkHub& hub) {
            stage.CreateChild("Wallet")->AddComponent<PlayerMoney>();
            zone = &content::AddBuyPad(
                stage, {.at = start.at, .currency = start.currency, .price = start.price, .saveKey = kKey});
            zone->Initialize(20, 2);
            zone->onBought.Subscribe([this] { ++boughtEvents; });
            if (extra) extra(stage, hub);
        });
    }
    void StandInZone(double seconds) { Seconds(seconds); }
    void Leave() {
        doctor->SetPosition(kAway);
        Frames(3);
    }
    /// Quits as the app does (the wallet asks for its save on the way out) and starts the level again, built
    /// as before.
    void Restart() {
        const int money = PlayerMoney::Money();
        world->Prefs().Save();
        world->Quit();
        HospitalTest::TearDown();
        HospitalTest::SetUp();
        world->Prefs().Open(profile);
        boughtEvents = 0;
        Start again = _start;
        again.money = money;
        StartWith(again, Build(_extra));
    }
    int PriceShown() const { return std::stoi(zone->currentCostText->GetText()); }
    bool Stored() const { return world->Prefs().HasKey(kKey); }
    int StoredRemainder() const { return world->Prefs().GetInt(kKey, -1); }

    std::filesystem::path profile;
    BuyableTriggerZone* zone = nullptr;
    int boughtEvents = 0;

private:
    Start _start;
    Build _extra;
};

}  // namespace testing_support
