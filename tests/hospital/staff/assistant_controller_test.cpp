// Hired assistants at work: a patient from its seat to a bunk, the medicine from the stand, the cure.

#include <set>

#include "hospital/player/player_inventory.h"
#include "hospital/staff/staff_fixture.h"

namespace {

using testing_support::StaffTest;

class StaffAtWork : public StaffTest {
protected:
    // Lays out the whole ward and hires the staff. Seats, stands, assistants and bunks come before
    // Open, which wakes the room with them; the hires follow, once the manager is awake.
    void Ward(int assistants, int bunks, int patients) {
        Seats({{-2, 0, 2}, {-1, 0, 2}, {0, 0, 2}});
        Stand(MedicineType::Bandage, {0, 0, -4}, 3);
        Stand(MedicineType::Tablet, {2, 0, -4}, 3);
        Assistants(assistants);
        std::vector<BunkController*> list;
        list.reserve(static_cast<size_t>(bunks));
        // Bunks stand 2.5 apart along x, starting at -2, so two of them are at x = -2 and x = 0.5.
        for (int i = 0; i < bunks; ++i) list.push_back(&Bunk({-2.f + 2.5f * static_cast<float>(i), 0, -2}));
        spawner = &Open(list, patients);
        PlayerInventory::onPatientHealed().Subscribe([this] { ++healedByPlayer; });
        for (int i = 0; i < assistants; ++i) staff->UnlockAssistant();
    }

    /// The patient an assistant works for, if any.
    static PatientController* Claim(AssistantController& assistant) {
        // Where the patient is found depends on the stage. On the way to it, nothing is in hand
        // yet and the movement target is the claim; from then on, through both medicine errands,
        // the inventory is asked. The remaining states claim nobody.
        switch (assistant.GetAssistantState()) {
            case AssistantState::GoingToFreePatient:
                return assistant.Target();
            case AssistantState::WaitingForFreeBunk:
            case AssistantState::GoingWithPatientToBunk:
            case AssistantState::GoingToMedicineItems:
            case AssistantState::GoingToPatientWithMedicine:
                return assistant.Inventory()->PatientOnHands();
            default:
                return nullptr;
        }
    }

    PatientSpawnManager* spawner = nullptr;
    int healedByPlayer = 0;
    int cured = 0;
};

TEST_F(StaffAtWork, CarryAWaitingPatientToABunkFetchItsMedicineAndCureIt) {
    Ward(1, 1, 1);
    AssistantController& assistant = *staff->assistants[0];
    std::set<AssistantState> seen;
    PatientController* patient = nullptr;
    // The condition also serves as a recorder: whenever it is polled it notes the assistant's
    // state, so stages that have passed by the end can still be checked below.
    ASSERT_TRUE(Within(40, [&] {
        seen.insert(assistant.GetAssistantState());
        // The first patient found is kept, so that the GoAway test follows that one patient even
        // if FirstOut would later answer with another.
        if (!patient) patient = FirstOut(*spawner);
        return patient && patient->State() == PatientState::GoAway;
    }));
    for (AssistantState state :
         {AssistantState::GoingToFreePatient, AssistantState::GoingWithPatientToBunk,
          AssistantState::GoingToMedicineItems, AssistantState::GoingToPatientWithMedicine})
        EXPECT_TRUE(seen.count(state)) << engine::EnumName(state);
    // After a cure nothing may be left over: no items, no patient in hand, no reservation, and the
    // bunk free again. A leftover in one of these would block the next round.
    EXPECT_EQ(assistant.GetAssistantState(), AssistantState::WaitingForPatients);
    EXPECT_TRUE(assistant.Inventory()->TakenItems().empty());
    EXPECT_EQ(assistant.Inventory()->PatientOnHands(), nullptr);
    EXPECT_TRUE(staff->ReservedPatients().empty());
    EXPECT_TRUE(roomHub->AllBunks()[0]->IsFree());
    EXPECT_EQ(healedByPlayer, 0) << "a cure by staff is not the doctor's";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Three assistants share two bunks, so one of them has to go without while the others work. That
// is where double claims and deadlocks would show.
TEST_F(StaffAtWork, NeverClaimTheSamePatientAndLeaveNobodyStuck) {
    Ward(3, 2, 3);
    int curedCount = 0;
    std::set<const PatientController*> going;
    // Steps one frame at a time, about 5400 in all, so that a double claim lasting a single frame
    // is still caught.
    for (double t = 0; t < 90; t += 1.0 / 60) {
        Frames(1);
        std::set<const PatientController*> claimed;
        for (const auto& assistant : staff->assistants) {
            if (PatientController* patient = Claim(*assistant)) {
                ASSERT_TRUE(claimed.insert(patient).second) << "two assistants work for one patient";
            }
        }
        std::set<const PatientController*> reserved;
        for (const auto& patient : staff->ReservedPatients())
            ASSERT_TRUE(reserved.insert(patient.Get()).second);
        for (const auto& patient : spawner->ActivatedPatients()) {
            // The set counts arrivals in GoAway instead of frames spent there: a patient is
            // counted when it enters the state and forgotten when it leaves, so an object that
            // comes round again as a new patient counts again.
            if (patient->State() == PatientState::GoAway && going.insert(patient.Get()).second) ++curedCount;
            if (patient->State() != PatientState::GoAway) going.erase(patient.Get());
        }
    }
    // Four is one more than the three patients the ward was opened for, so the work must go on
    // beyond the first group.
    EXPECT_GE(curedCount, 4) << "staff keep curing";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StaffAtWork, SetAPatientDownAtOnceWhenNoBunkIsFree) {
    Ward(1, 1, 1);
    // The ward's one bunk is marked taken before any frame runs, so the assistant finds none free
    // when it has picked the patient up.
    roomHub->AllBunks()[0]->isFree = false;
    AssistantController& assistant = *staff->assistants[0];
    PatientController* patient = nullptr;
    ASSERT_TRUE(Within(20, [&] {
        patient = FirstOut(*spawner);
        return patient && patient->State() == PatientState::Dropped;
    }));
    EXPECT_EQ(assistant.GetAssistantState(), AssistantState::WaitingForPatients);
    EXPECT_EQ(assistant.Inventory()->PatientOnHands(), nullptr);
    // The reservation must go along with the patient; a patient still reserved would not be open
    // to other staff.
    EXPECT_FALSE(staff->IsReserved(*patient));
}

}  // namespace
