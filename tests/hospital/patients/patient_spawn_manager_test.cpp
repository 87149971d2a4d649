/*
 * Checks when a spawner sends patients, which ones it picks and what it passes on to them. Some
 * tests let it run on its own timer and watch the number of patients out; others put it on manual
 * control and ask for each patient, so that timing cannot interfere. The static fillAllBunks event
 * reaches it without a direct call. A room that cannot spawn must stay empty and report it once,
 * however often it is asked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/console.h"
#include "engine/render/mesh_renderer.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/chunks/chunk.h"
#include "hospital/patients/ward_fixture.h"

namespace {

class Spawner : public testing_support::WardTest {
protected:
    /// A spawner on manual control whose room cures only bandage ailments; `setUp` adds to it before it
    /// wakes.
    PatientSpawnManager& BandageRoom(const std::function<void(PatientSpawnManager&)>& setUp) {
        Seats({{0, 0, 2}});
        hub->GetObject().SetActive(true);
        engine::Object* object = scene->CreateRoot("Spawner");
        // Inactive while its fields and `setUp` are applied; activating it at the end lets it wake
        // with the complete settings.
        object->SetActive(false);
        auto& spawner = object->AddComponent<PatientSpawnManager>();
        spawner.manualControl = true;
        spawner.spawnPointName = "Spawn";
        spawner.waitPointName = "Wait";
        spawner.sitPointName = "Seats";
        spawner.exitPointName = "Exit";
        // The one ailment the room treats, so any other ailment on a patient must come from its
        // template.
        spawner.availableStatuses = {MedicineType::Bandage};
        setUp(spawner);
        object->SetActive(true);
        return spawner;
    }
};

TEST_F(Spawner, KeepsAtMostItsCapOutAndSendsTheNextAfterTheCooldown) {
    Seats({{0, 0, 2}, {1, 0, 2}, {2, 0, 2}});
    // Qualified because inside this fixture the bare name Spawner means the class and hides the
    // inherited method.
    PatientSpawnManager& spawner = WardTest::Spawner(2, 3);
    ASSERT_TRUE(Within(7, [&] { return spawner.ActivatedPatients().size() == 2; }));
    Seconds(5);
    EXPECT_EQ(spawner.ActivatedPatients().size(), 2u) << "at most the cap";
    spawner.ActivatedPatients().front()->SetState(PatientState::Disabled);
    // More than 3 s have passed since the second spawn, so the freed place is filled at once. This
    // spawn starts a new cooldown.
    Frames(2);
    EXPECT_EQ(spawner.ActivatedPatients().size(), 2u) << "the cooldown ran out long ago";
    spawner.ActivatedPatients().front()->SetState(PatientState::Disabled);
    // The second patient leaves right after that spawn: 2.8 s is still short of the 3 s, and 2.8 +
    // 0.4 = 3.2 s is past it.
    Seconds(2.8);
    EXPECT_EQ(spawner.ActivatedPatients().size(), 1u) << "the cooldown counts from the last spawn";
    Seconds(0.4);
    EXPECT_EQ(spawner.ActivatedPatients().size(), 2u);
}

TEST_F(Spawner, APoolHoldingOnlyTheVipPatientBringsSomebodyNew) {
    PatientSpawnManager& spawner = BandageRoom([](PatientSpawnManager& s) {
        s.vipPatientPrefab = [](engine::Object& root) {
            PatientTemplate(root);
            // The room cures only bandage ailments, so a patient with Tablet can only be this one.
            root.GetComponent<PatientController>()->SetIllStatus(MedicineType::Tablet);  // told apart by this
        };
    });

    for (int i = 0; i < 3; ++i) {
        engine::Ref<PatientController> spawned = spawner.CreatePatient(false);
        ASSERT_TRUE(spawned);
        // The list grows by one with each call, so no call hands back a patient that is already
        // out.
        EXPECT_EQ(spawner.ActivatedPatients().size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(spawned->GetObject().Parent(), &spawner.GetObject());
        EXPECT_EQ(spawned->GetComponent<PatientController>(), spawned.Get());
    }
    // With no Tablet among them, the VIP template was not used to fill an ordinary request.
    for (const auto& out : spawner.ActivatedPatients()) EXPECT_EQ(out->IllStatus(), MedicineType::Bandage);
}

TEST_F(Spawner, TheVipPatientTakesTheRoomsAilmentsEvenWhenOthersKeepTheirOwn) {
    PatientSpawnManager& spawner = BandageRoom([](PatientSpawnManager& s) {
        // Ordinary patients would keep their template's ailment now; the VIP patient is expected
        // to be the exception.
        s.forceSetAvailableStatusesToPatients = false;
        s.canSpawnVIPPatient = true;
        s.vipSpawnDelay = 0;
        // A template of an ailment that this room has no stand for.
        s.vipPatientPrefab = [](engine::Object& root) {
            PatientTemplate(root);
            root.GetComponent<PatientController>()->SetIllStatus(MedicineType::Saw);
        };
    });
    // Lets the spawner run a few frames with its VIP delay of 0 before the VIP patient is asked
    // for.
    Seconds(0.1);

    engine::Ref<PatientController> vip = spawner.CreatePatient(true);
    ASSERT_TRUE(vip);
    ASSERT_EQ(vip->ActivatedStatuses().size(), 1u);
    // The template says Saw and the room offers only Bandage, so this value can only come from the
    // room.
    EXPECT_EQ(vip->ActivatedStatuses()[0], MedicineType::Bandage);
}

TEST_F(Spawner, FillingTheBunksLaysTheWaitingDownBringsTheRestAndShowsThemAll) {
    // Patients arriving through a tube are spawned unseen; the tube shows them as they come out of it.
    const engine::Template seen = [](engine::Object& root) {
        PatientTemplate(root);
        root.GetComponent<PatientController>()->meshRenderers = {&root.AddComponent<engine::MeshRenderer>()};
    };
    PatientSpawnManager& spawner = BandageRoom([](PatientSpawnManager& s) {
        s.roomName = "Trauma";
        s.spawnWithDisabledMesh = true;
    });
    BunkController* bunks[] = {&Bunk({2, 0, -2}), &Bunk({4, 0, -2}), &Bunk({6, 0, -2})};
    BunkController& unbought = Bunk({8, 0, -2}, false);
    // Assigned before the first patient is requested, so that patients for this ailment carry the
    // renderer that the test inspects.
    prefabs->data = {{.key = MedicineType::Bandage, .prefab = seen}};
    ASSERT_TRUE(spawner.CreatePatient(false));
    Frames(2);
    // Makes sure that the patient really starts unseen; otherwise the check for visible patients
    // further down would prove nothing.
    ASSERT_FALSE(FirstOut(spawner)->MeshRenderers().front()->Enabled());

    PatientSpawnManager::fillAllBunks().Raise();
    // Three bunks less the one patient already out leaves two to bring. The fourth bunk is not
    // counted, and it must still be free afterwards.
    ASSERT_EQ(spawner.ActivatedPatients().size(), 3u) << "the one out, and two more for the free bunks";
    for (BunkController* bunk : bunks) EXPECT_FALSE(bunk->IsFree());
    EXPECT_TRUE(unbought.IsFree());
    for (const auto& patient : spawner.ActivatedPatients()) {
        EXPECT_EQ(patient->State(), PatientState::WaitMedicine);
        EXPECT_TRUE(patient->MeshRenderers().front()->Enabled()) << "nobody lies on a bunk unseen";
    }
    // The message is evaluated only when the check fails, that is, when there is an error to show,
    // so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Spawner, AManualSpawnerNeverSpawnsOnItsOwn) {
    Seats({{0, 0, 2}});
    hub->GetObject().SetActive(true);
    engine::Object* object = scene->CreateRoot("Spawner");
    auto& spawner = object->AddComponent<PatientSpawnManager>();
    // Set before the first frame runs, so the spawner has no chance to spawn on its timer
    // beforehand.
    spawner.manualControl = true;
    Seconds(5);
    EXPECT_TRUE(spawner.ActivatedPatients().empty());
}

TEST_F(Spawner, ARoomWithNoSpawnPointSendsNobodyAndSaysSoOnce) {
    Seats({{0, 0, 2}});
    std::vector<std::string> said;
    engine::Console::SetSink(
        [&](engine::ConsoleLevel level, const std::string& line, const engine::Tracked*) {
            // Warnings and plain messages are let go, so the count below is about errors alone.
            if (level == engine::ConsoleLevel::Error) said.push_back(line);
        });
    hub->GetObject().SetActive(true);
    engine::Object* object = scene->CreateRoot("Spawner");
    object->SetActive(false);
    auto& spawner = object->AddComponent<PatientSpawnManager>();
    spawner.roomName = "Trauma";
    spawner.maxPatientsCount = 2;
    // Short on purpose in relation to the run: 0.1 s fits about ten times into the one second
    // below, so an error for every attempt would show up in the count.
    spawner.spawnDelay = 0.1f;
    // Must match no group of points; the wait, sit and exit names are the usual ones, so the spawn
    // point is the only thing missing.
    spawner.spawnPointName = "Nowhere";
    spawner.waitPointName = "Wait";
    spawner.sitPointName = "Seats";
    spawner.exitPointName = "Exit";
    spawner.availableStatuses = {MedicineType::Bandage};
    spawner.forceSetAvailableStatusesToPatients = true;
    prefabs->prefabsForRandomSpawn = {PatientTemplate};
    object->SetActive(true);

    Seconds(1);
    // After the timer, three direct requests take their turn: an ordinary patient, a VIP and one
    // for a given ailment. All of them have to give up without adding a second error.
    EXPECT_FALSE(spawner.CreatePatient(false));
    EXPECT_FALSE(spawner.SpawnVIPDayPatient());
    spawner.SpawnPatient(MedicineType::Bandage);
    EXPECT_TRUE(spawner.ActivatedPatients().empty());
    // The `true` takes in inactive children too, so a pooled patient may exist here as long as it
    // is switched off.
    for (PatientController* patient : object->GetComponentsInChildren<PatientController>(true))
        EXPECT_FALSE(patient->GetObject().ActiveSelf()) << "nobody half made walks in";
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    ASSERT_EQ(said.size(), 1u);
    // The quotes are part of the search, so the message has to name the missing point in quotes.
    EXPECT_NE(said[0].find("\"Nowhere\""), std::string::npos) << said[0];
    engine::Console::SetSink(nullptr);
}

}  // namespace

namespace {

TEST_F(Spawner, APatientJoinsTheSpawnersChunkOnceAndItsCashFollows) {
    Chunk& area = scene->CreateRoot("Area")->AddComponent<Chunk>();
    Chunk& other = scene->CreateRoot("Other")->AddComponent<Chunk>();
    PatientSpawnManager& spawner = WardTest::Spawner();
    // Set before the first patient is out, since the patient and its cash generator take the chunk
    // over from the spawner.
    spawner.relatedChunk = &area;
    ASSERT_TRUE(Within(3, [&] { return FirstOut(spawner) != nullptr; }));
    PatientController& patient = *FirstOut(spawner);
    EXPECT_EQ(patient.relatedChunk.Get(), &area);
    ASSERT_NE(patient.GetCashGenerator(), nullptr);
    EXPECT_EQ(patient.GetCashGenerator()->relatedChunk.Get(), &area);
    // A patient that already has a chunk ignores this call, so its cash cannot end up split
    // between two areas.
    patient.RegisterInChunk(other);
    EXPECT_EQ(patient.relatedChunk.Get(), &area) << "the first chunk only";

    // Piles that can be seen, so that they have a renderer for the chunk to switch.
    world->GetResources().RegisterTemplate("Cash/Pile", [](engine::Object& root) {
        root.AddComponent<engine::BoxCollider>().size = {0.32f, 0.1f, 0.16f};
        root.AddComponent<engine::RigidBody>();
        // Each pile is worth 1, so a sum of 3 makes three piles and the chunk's count rises by 3.
        root.AddComponent<CashController>().moneyCount = 1;
        root.AddComponent<engine::MeshRenderer>();
    });
    // Taken as a baseline, so that the check does not depend on what the chunk already holds.
    const int before = area.CashCount();
    patient.GetCashGenerator()->GenerateCash(3);
    EXPECT_EQ(area.CashCount(), before + 3) << "its piles join the chunk";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
