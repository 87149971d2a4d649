/*
 * Moves walkers and a player through a trigger box and checks which messages come and in what
 * order. The zone and a walker each carry a component that writes what it hears into one shared
 * list, so the list shows the order between the two sides as well. Tests place or move objects,
 * run frames so that physics notices, and compare the list, emptying it when an earlier phase
 * should not count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

class Recorder : public Behaviour {
public:
    // Borrowed from the fixture and used without a check, so it must be set before the first frame
    // that could send a message.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        // Repeated stays of one object are folded into one line: the order is what counts.
        std::string line = GetObject().Name() + " " + what + " " + other.GetObject().Name();
        if (!log->empty() && line.find(" stay ") != std::string::npos &&
            std::find(log->end() - std::min<long>(2, static_cast<long>(log->size())), log->end(), line) !=
                log->end())
            return;
        log->push_back(line);
    }
};

class Triggers : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = scene->CreateRoot("Zone");
        // The zone covers x from 2.5 to 3.5. A walker of radius 0.3 therefore touches it between
        // about 2.2 and 3.8.
        zone->SetPosition({3, 0.5f, 0});
        auto& box = zone->AddComponent<BoxCollider>();
        box.size = {1, 1, 1};
        box.isTrigger = true;
        zoneRecorder = &zone->AddComponent<Recorder>();
        zoneRecorder->log = &log;
    }
    Object* Walker(glm::vec3 at) {
        Object* o = scene->CreateRoot("Walker");
        o->SetPosition(at);
        auto& capsule = o->AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.6f;
        capsule.center = {0, 0.8f, 0};
        o->AddComponent<Recorder>().log = &log;
        return o;
    }
    Object* zone = nullptr;
    Recorder* zoneRecorder = nullptr;
    std::vector<std::string> log;
};

TEST_F(Triggers, BothSidesHearEnterStayAndExitInOrderEvenWhenDisabled) {
    Object* walker = Walker({0, 0, 0});
    // Switched off, the component must still be told; its lines are expected below all the same.
    zoneRecorder->SetEnabled(false);

    // Moved by hand each frame, as an agent moves a patient.
    for (int i = 0; i < 60; ++i) {
        // Steps of 0.1 from 0 to 5.9 lead in at one side and out at the other.
        walker->SetPosition({i * 0.1f, 0, 0});
        Frames(1);
    }

    EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Walker", "Walker enter Zone", "Zone stay Walker",
                                             "Walker stay Zone", "Zone exit Walker", "Walker exit Zone"}));
}

TEST_F(Triggers, DeactivationSendsNoExitAndActivationInsideSendsAnEnter) {
    Object* walker = Walker({3, 0, 0});
    Frames(2);
    ASSERT_FALSE(log.empty());
    // The first enter and its stays are dropped, so whatever appears next comes from the
    // deactivation.
    log.clear();

    walker->SetActive(false);
    Frames(3);
    EXPECT_TRUE(log.empty());

    walker->SetActive(true);
    Frames(1);
    // The walker never left its place, so this enter comes from the activation alone. Two lines at
    // least, as both sides are told.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Zone enter Walker");

    log.clear();
    zone->SetActive(false);
    Frames(2);
    zone->SetActive(true);
    Frames(1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Zone enter Walker") << "the zone woke with the walker inside";
}

TEST_F(Triggers, ThePlayersControllerSetsThemOff) {
    CharacterController& cc = Player({0, 0, 0});
    Frames(1);
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.05 end at x = 3, the zone's middle. With a radius of 0.4 the player
        // touches it from about 2.1 on.
        cc.Move({0.05f, 0, 0});
        Frames(1);
    }
    ASSERT_FALSE(log.empty());
    // The player carries no recorder, so the list holds the zone's side only.
    EXPECT_EQ(log[0], "Zone enter Player");
    EXPECT_EQ(cc.GetObject().Tag(), "Player");
}

}  // namespace
