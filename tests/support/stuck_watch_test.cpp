#include "support/stuck_watch.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

using testing_support::StuckWatch;

constexpr double kScanEvery = 0.5;

class Watching : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        person = scene->CreateRoot("Patient");
        person->SetPosition({6, 0, 8.5f});
    }
    /// Looks round every half second for a while, the person walking at speed (or standing) and in sight
    /// or not.
    void LookFor(double seconds, bool going, float speed = 0, bool inSight = true) {
        for (double t = 0; t < seconds; t += kScanEvery) {
            now += kScanEvery;
            person->SetPosition(person->Position() + glm::vec3(speed * kScanEvery, 0, 0));
            watch.BeginScan();
            if (inSight) watch.Observe(*person, now, going, "patient");
        }
    }
    StuckWatch watch{60, .3f};
    engine::Object* person = nullptr;
    double now = 0;
};

TEST_F(Watching, OnlyWhoStandsStillOnItsWayForAMinuteIsStuck) {
    struct Case {
        const char* what;
        bool going;
        float speed;
        size_t stuck;
    };
    for (const Case& c : {Case{"on its way, standing", true, 0, 1}, Case{"on its way, walking", true, 1, 0},
                          Case{"waiting, with nowhere to go", false, 0, 0}}) {
        watch = StuckWatch{60, .3f};
        LookFor(61, c.going, c.speed);
        LookFor(30, c.going, c.speed);
        EXPECT_EQ(watch.Stuck().size(), c.stuck) << c.what << ": reported once, for as long as it stands";
    }
}

TEST_F(Watching, APersonBackFromThePoolWhereItLeftIsMetAfresh) {
    // Patients go out by the way they came in, wait out of sight in the pool and come back there.
    LookFor(3, true, 0);
    LookFor(60, true, 0, false);
    LookFor(1, true, 0);
    LookFor(3, true, 1);
    EXPECT_TRUE(watch.Stuck().empty()) << watch.Stuck().front();

    LookFor(61, true, 0);
    ASSERT_EQ(watch.Stuck().size(), 1u) << "standing still after coming back is still a stall";
    EXPECT_EQ(watch.Stuck().front(), "patient at (9.0, 8.5) from 67 s") << "stalled since it came back";
}

}  // namespace
