/*
 * Builds one hidden view per catalogue medicine, then switches those views on and off instead of
 * creating new ones. A patient's arrival lists and shows its medicines and subscribes to its
 * status updates; each update takes away the ones it no longer needs. The list of activated types
 * and the views' visibility are changed by the same methods, so a caller never has to update one
 * after the other.
 */
#include "hospital/beds/patient_statuses_ui_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "hospital/beds/patient_status_view.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/patients/patient_controller.h"
#include "shell/level/level_link_hub.h"

void PatientStatusesUIManager::Start() {
    Initialize();
}

// The flag lets the body run once, whether Start or a patient's arrival calls first; a patient who
// comes before Start still finds the views.
void PatientStatusesUIManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    LevelLinkHub* hub = LevelLinkHub::i();
    std::shared_ptr<MedicineItemsData> catalogue = hub ? hub->GetParameters<MedicineItemsData>() : nullptr;
    if (!catalogue || !statusStatePrefab) return;
    engine::Object* parent = parentForViews ? parentForViews.Get() : &GetObject();
    for (const MedicineItemData& entry : catalogue->data) {
        engine::Object* object = GetWorld().Instantiate(statusStatePrefab, parent, "Status");
        PatientStatusView* view = object ? object->GetComponent<PatientStatusView>() : nullptr;
        if (!view) continue;
        // Should two entries share a type, the map keeps the later view; both stay hidden, as each
        // is switched off below.
        _statusesViews[entry.type] = view;
        view->Initialize(entry.type);
        object->SetActive(false);
    }
}

void PatientStatusesUIManager::OnAddPatient(PatientController& patient) {
    Initialize();
    _attachedPatient = patient;
    patient.onUpdateStatuses.Subscribe(this, &PatientStatusesUIManager::SyncStatuses);
    AddNewStatuses(patient.ActivatedStatuses());
}

void PatientStatusesUIManager::AddNewStatuses(const std::vector<MedicineType>& types) {
    _activatedStatuses.insert(_activatedStatuses.end(), types.begin(), types.end());
    // Each view is set both ways: one whose type is not in types is hidden here, not left as it
    // was.
    for (const auto& [type, view] : _statusesViews)
        if (view) view->GetObject().SetActive(std::find(types.begin(), types.end(), type) != types.end());
}

void PatientStatusesUIManager::OnRemovePatient() {
    if (_attachedPatient)
        _attachedPatient->onUpdateStatuses.Unsubscribe(this, &PatientStatusesUIManager::SyncStatuses);
}

void PatientStatusesUIManager::SyncStatuses() {
    if (!_attachedPatient) return;
    const std::vector<MedicineType>& needed = _attachedPatient->ActivatedStatuses();
    // Erasing invalidates the iterators, so the search restarts after each removal. With {A, B, C}
    // activated and {B} needed it removes A, then C, then returns. Types are only taken away here,
    // never added.
    for (;;) {
        auto gone = std::find_if(_activatedStatuses.begin(), _activatedStatuses.end(), [&](MedicineType t) {
            return std::find(needed.begin(), needed.end(), t) == needed.end();
        });
        if (gone == _activatedStatuses.end()) return;
        RemoveStatus(*gone);
    }
}

void PatientStatusesUIManager::RemoveStatus(MedicineType type) {
    // One call erases one occurrence; a type listed twice is met again by the loop in
    // SyncStatuses.
    auto it = std::find(_activatedStatuses.begin(), _activatedStatuses.end(), type);
    if (it != _activatedStatuses.end()) _activatedStatuses.erase(it);
    if (PatientStatusView* view = View(type)) view->GetObject().SetActive(false);
}

PatientStatusView* PatientStatusesUIManager::View(MedicineType type) const {
    auto it = _statusesViews.find(type);
    return it == _statusesViews.end() ? nullptr : it->second.Get();
}
