/*
 * Looks round the loaded scenes every thirtieth call of Scan and collects two kinds of findings.
 * People go to the StuckWatch together with whether their state means walking. Holds are checked
 * against those who should be keeping them, and one without a keeper goes to Orphan, which times
 * it across looks and reports it once it has lasted kStuckSeconds of game time. Scan has to be
 * called after each frame, since the spacing of the looks is counted in calls.
 */
#include "playtest/people_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/patients/movement_management.h"
#include "hospital/patients/patient_companion_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistant_movement.h"
#include "hospital/staff/assistants_manager.h"
#include "playtest/playtest.h"
#include "support/scene_query.h"

namespace playtest {

using testing_support::AllInScenes;

namespace {

constexpr int kScanFrames = 30;

// Only in these states should a patient be moving; in the others standing still is normal and must
// not count as stuck.
bool PatientGoing(PatientState state) {
    return state == PatientState::WalkToStartPoint || state == PatientState::WalkToSitPoint ||
           state == PatientState::GoAway;
}

bool AssistantGoing(AssistantState state) {
    return state == AssistantState::GoingToFreePatient || state == AssistantState::GoingWithPatientToBunk ||
           state == AssistantState::GoingToMedicineItems ||
           state == AssistantState::GoingToPatientWithMedicine;
}

// Gives the place on the floor, x and z, and leaves out the height: "Seat at (1.5, -2.0)".
std::string At(const engine::Object& object) {
    const glm::vec3 p = object.Position();
    return fmt::format("{} at ({:.1f}, {:.1f})", object.Name(), p.x, p.z);
}

}  // namespace

void PeopleWatch::Scan(Playtest& play) {
    // Calls 1 to 29 return here; the 30th resets the counter and looks.
    if (++_sinceScan < kScanFrames) return;
    _sinceScan = 0;
    const double now = play.World().GetTime().time;
    ScanPeople(play, now);
    if (_holds) ScanHolds(play, now);
}

void PeopleWatch::ScanPeople(Playtest& play, double now) {
    _people.BeginScan();
    for (PatientController* patient : AllInScenes<PatientController>(play.World()))
        _people.Observe(patient->GetObject(), now, PatientGoing(patient->State()),
                        "patient " + std::string(engine::EnumName(patient->State())));
    for (AssistantController* assistant : AllInScenes<AssistantController>(play.World()))
        _people.Observe(assistant->GetObject(), now, AssistantGoing(assistant->GetAssistantState()),
                        "assistant " + std::string(engine::EnumName(assistant->GetAssistantState())));
}

void PeopleWatch::ScanHolds(Playtest& play, double now) {
    // The number of this look. Orphan stamps it on the holds it is told of, so those without the
    // stamp can be dropped at the end.
    ++_scan;
    engine::World& world = play.World();
    const std::vector<PatientController*> patients = AllInScenes<PatientController>(world);
    const std::vector<PatientCompanionController*> companions =
        AllInScenes<PatientCompanionController>(world);
    const std::vector<AssistantMovement*> walkers = AllInScenes<AssistantMovement>(world);
    // A reserved point (a seat, a staff stand) is held by whoever walks to it or stands on it.
    for (MovementManagement* points : AllInScenes<MovementManagement>(world))
        for (const engine::Ref<engine::Object>& point : points->ReservedPoints()) {
            // The reserved object may be gone by now, and then there is nothing to name or match.
            if (!point) continue;
            const engine::Object* p = point.Get();
            const bool held =
                std::any_of(patients.begin(), patients.end(),
                            [p](PatientController* x) { return x->MoveTarget().Get() == p; }) ||
                std::any_of(companions.begin(), companions.end(),
                            [p](PatientCompanionController* x) { return x->MoveTarget().Get() == p; }) ||
                std::any_of(walkers.begin(), walkers.end(),
                            [p](AssistantMovement* x) { return x->TargetPoint() == p; });
            if (!held) Orphan(p, now, "point " + At(*p));
        }
    // A bunk that is taken is taken by a patient who is there.
    for (BunkController* bunk : AllInScenes<BunkController>(world)) {
        const PatientController* patient = bunk->Patient().Get();
        // A patient who exists but is inactive does not count as being there, so the bunk is then
        // held by nobody.
        if (bunk->IsBought() && !bunk->IsFree() && (!patient || !patient->GetObject().ActiveInHierarchy()))
            Orphan(bunk, now, "bunk " + At(bunk->GetObject()));
    }
    // A claim on a waiting patient is an assistant's, who is on the way to it.
    for (AssistantsManager* staff : AllInScenes<AssistantsManager>(world)) {
        const std::vector<engine::Ref<AssistantController>>& assistants = staff->Assistants();
        for (const engine::Ref<PatientController>& claimed : staff->ReservedPatients()) {
            const PatientController* patient = claimed.Get();
            // The claim stands only while an active assistant of this same manager has the patient
            // as target; one from another room does not keep it.
            const bool held =
                patient && std::any_of(assistants.begin(), assistants.end(), [patient](const auto& a) {
                    return a && a->GetObject().ActiveInHierarchy() && a->Target() == patient;
                });
            // A claim is known by its patient's address. When the patient is gone, the address of
            // the claim's own entry takes its place.
            if (!held)
                Orphan(patient ? static_cast<const void*>(patient) : &claimed, now,
                       "claim in " + staff->RoomName() + (patient ? " on " + At(patient->GetObject()) : ""));
        }
    }
    // Holds not seen in this look round have been let go.
    std::erase_if(_orphans, [this](const Hold& hold) { return hold.seenInScan != _scan; });
}

// Times one hold by its address, which is only compared and not followed. First seen at 100
// seconds, it is reported at the first look from 160 on. If a look in between finds it held again,
// its entry is dropped and the time starts afresh.
void PeopleWatch::Orphan(const void* what, double now, const std::string& name) {
    auto it =
        std::find_if(_orphans.begin(), _orphans.end(), [what](const Hold& h) { return h.what == what; });
    if (it == _orphans.end()) {
        _orphans.push_back({what, now, _scan, false});
        return;
    }
    it->seenInScan = _scan;
    // The reported flag keeps a hold that stays orphaned from being listed again at each later
    // look.
    if (!it->reported && now - it->since >= kStuckSeconds) {
        it->reported = true;
        _leftHeld.push_back(name);
    }
}

std::string Findings(const std::vector<std::string>& found) {
    std::string all;
    // The separator goes before every entry but the first, so "a" and "b" come out as "2 (a; b)".
    for (const std::string& s : found) all += (all.empty() ? "" : "; ") + s;
    return found.empty() ? "0" : fmt::format("{} ({})", found.size(), all);
}

}  // namespace playtest
