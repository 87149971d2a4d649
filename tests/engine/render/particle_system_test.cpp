/*
 * Plays a two-burst particle system in a test world and checks its particle count, fading,
 * shrinking and end, then that emitting draws nothing from the random stream the game rules use.
 * Each test starts from the shared Confetti setup and moves game time on with Seconds.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class Particles : public testing_support::WorldTest {
protected:
    ParticleSystem& Confetti() {
        Object* o = scene->CreateRoot("Confetti");
        o->SetPosition({0, 2, 0});
        auto& ps = o->AddComponent<ParticleSystem>();
        ps.mesh = render::Model{}.RoundedBox({.size = {1, 0.1f, 0.6f}}).Build();
        // 40 particles at once and 20 more at 0.2 s, each living 1 s: 60 are alive at 0.5 s and
        // none at 1.5 s.
        ps.bursts = {{0, 40}, {0.2f, 20}};
        ps.lifetimeMin = ps.lifetimeMax = 1;
        ps.sizeStart = 0.1f;
        ps.sizeEnd = 0.02f;
        ps.colorEnd = kWhite.WithAlpha(0);
        ps.palette = {Color::Hex("FF6B6B"), Color::Hex("3D9BFF")};
        return ps;
    }
};

TEST_F(Particles, ABurstFliesFallsFadesAndIsGone) {
    ParticleSystem& ps = Confetti();
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), 40) << "the first burst shows at once";

    Seconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 60);
    std::vector<render::Instance> drawn;
    ps.AppendInstances(drawn);
    ASSERT_EQ(drawn.size(), 60u);
    EXPECT_LT(drawn[0].tint.a, 0.6f) << "fading";
    EXPECT_LT(glm::length(glm::vec3(drawn[0].model[0])), 0.1f) << "shrinking";

    Seconds(1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(Particles, LeaveTheRulesRandomStreamAlone) {
    // Holds only while the fixture seeds the world's rules with 7 as well.
    Random untouched(7);
    ParticleSystem& ps = Confetti();
    ps.rate = 100;
    ps.Play();
    Seconds(0.5);
    ASSERT_GT(ps.ParticleCount(), 0);
    EXPECT_EQ(world->Rules().Next(), untouched.Next());
}

}  // namespace
