// Cash piles thrown by a generator land; the doctor's magnet pulls them in and the wallet counts each once.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/cash/cash_manager.h"
#include "hospital/hospital_fixture.h"
#include "hospital/player/cash_magnet.h"
#include "hospital/wallet/player_money.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

// Starts a level with one cash generator; the piles are reached through the level's CashManager
// and the payment is read from the wallet.
class Cash : public testing_support::HospitalTest {
protected:
    // The object is placed before the generator is added, and the piles are thrown around that
    // position. The generator pointer is set inside the callback, so it is valid only once the
    // level has started.
    void StartWithGenerator(glm::vec3 at) {
        StartLevel([&](engine::Object& stage, LevelLinkHub&) {
            engine::Object* o = stage.CreateChild("Patient");
            o->SetPosition(at);
            generator = &o->AddComponent<CashGenerator>();
            generator->cashPrefab = content::kCashPile;
        });
    }
    CashManager& Manager() { return *LevelLinkHub::i()->GetModule<CashManager>(); }
    CashGenerator* generator = nullptr;
};

// Five piles share a full turn, 360 / 5 = 72 degrees apart, so the third is expected at 144
// degrees on a ring of radius 0.3. No frame runs between the throw and the checks, so nothing has
// moved the piles yet; their height is not compared.
TEST_F(Cash, PilesAreThrownInARingAroundTheSpawnPoint) {
    StartWithGenerator({10, 0, 0});
    generator->GenerateCash(5, 0);
    ASSERT_EQ(Manager().SpawnedCash().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 expected = glm::vec3(10, 0, 0) + CashManager::GetCirclePoint(72.f * i, 0.3f);
        const glm::vec3 at = Manager().SpawnedCash()[static_cast<size_t>(i)]->GetObject().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
    }
}

TEST_F(Cash, ThrownPilesLandFreezeAndAreThenPulledInAndPaidOnceEach) {
    // The radius is set before the level starts, so the magnet is created with it already in
    // place.
    config->cashMagnetRadius = 3;
    StartWithGenerator({8, 0.5f, 0});
    generator->GenerateCash(5);
    Seconds(3);
    for (const auto& pile : Manager().SpawnedCash()) {
        EXPECT_LT(pile->GetObject().Position().y, 0.2f);
        EXPECT_TRUE(pile->Body().IsKinematic()) << "a pile at rest is frozen";
    }
    // Still zero after three seconds: the piles lie out of the magnet's reach until the doctor is
    // moved.
    EXPECT_EQ(PlayerMoney::Money(), 0);
    // The doctor walks up to them.
    doctor->SetPosition({8, 0, 0});
    Seconds(6);
    EXPECT_EQ(PlayerMoney::Money(), 5);
    EXPECT_TRUE(Manager().SpawnedCash().empty());
    EXPECT_EQ(Manager().SpawnedCashCount(), 0);
}

TEST_F(Cash, PilesAtRestOnOneAnotherAreDrawnOnceAndEachPays) {
    config->cashMagnetRadius = 3;
    StartWithGenerator({8, 0.5f, 0});
    // Twelve cures from one bunk: sixty piles, thrown the same way, land on one another.
    constexpr int kThrows = 12, kPerThrow = 5, kValue = 3;
    // Twelve throws of five make 60 piles, each worth 3, so the wallet has to end at 180.
    for (int i = 0; i < kThrows; ++i) generator->GenerateCash(kPerThrow, 300, kValue);
    Seconds(3);
    int frozen = 0;
    for (const auto& pile : Manager().SpawnedCash()) {
        frozen += pile->Body().IsKinematic() ? 1 : 0;
        EXPECT_TRUE(pile->meshRenderer->IsResting());
        // A resting pile's own renderer must be missing from the list of drawn ones.
        for (const auto& drawn : engine::MeshRenderer::All())
            EXPECT_NE(drawn.Get(), pile->meshRenderer.Get()) << "a pile at rest is drawn with its cell";
    }
    EXPECT_EQ(frozen, kThrows * kPerThrow);
    const size_t cells = engine::MeshRenderer::RestingCells().size();
    // One throw spreads over five places, hence at least five cells; fewer than 60 proves that
    // piles lying together share a cell.
    EXPECT_GE(cells, size_t{kPerThrow});
    EXPECT_LT(cells, size_t{kThrows * kPerThrow});
    doctor->SetPosition({8, 0, 0});
    Seconds(8);
    EXPECT_EQ(PlayerMoney::Money(), kThrows * kPerThrow * kValue) << "every pile pays, drawn or not";
    // Once the piles are collected their cells have to go too, or cash already paid out would
    // still be drawn.
    EXPECT_TRUE(engine::MeshRenderer::RestingCells().empty());
}

// The two magnets stand 0.3 to either side of the generator, so both have the pile at hand from
// the start. The pile is worth 7; a wallet of 14 would mean that each magnet was paid.
TEST_F(Cash, APileReachedByTwoMagnetsInOneStepPaysOnce) {
    StartWithGenerator({10, 0, 0});
    auto& second = doctor->Parent()->CreateChild("Assistant")->AddComponent<CashMagnet>();
    second.GetObject().SetPosition({10, 0, 0.3f});
    doctor->SetPosition({10, 0, -0.3f});
    generator->GenerateCash(1, 0, 7);
    Frames(3);
    EXPECT_EQ(PlayerMoney::Money(), 7);
}

// The generator's 4.2 lies between the plain radius of 3 and the widened 3 x 1.5 = 4.5, so the
// payment depends on the multiplier.
TEST_F(Cash, TheMagnetReachesFurtherWithTheShopMultiplier) {
    config->cashMagnetRadius = 3;
    GameParametersHub::Values().magnetForceMultiplier = 1.5f;
    StartWithGenerator({4.2f, 0, 0});
    generator->GenerateCash(1, 0);
    Seconds(4);
    EXPECT_EQ(PlayerMoney::Money(), 1);
    const CashCollector collector = doctor->GetComponentInChildren<CashMagnet>()->Collector();
    EXPECT_TRUE(collector.isMagnet);
    EXPECT_FLOAT_EQ(collector.magnetDistance, 4.5f) << "the reach the pile was pulled from";
}

}  // namespace
