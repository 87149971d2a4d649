#pragma once
// A bunk's status bubble: one view per medicine of the level, of which those that the patient on the bunk
// still needs are shown.

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/resources.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Object;
}

class PatientController;
class PatientStatusView;

class PatientStatusesUIManager : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Template statusStatePrefab;
    engine::Ref<engine::Object> parentForViews;

    void Initialize();
    void OnAddPatient(PatientController& patient);
    void AddNewStatuses(const std::vector<MedicineType>& types);
    void OnRemovePatient();
    void SyncStatuses();
    void RemoveStatus(MedicineType type);

    const std::vector<MedicineType>& ActivatedStatuses() const { return _activatedStatuses; }
    /// The view of a type, or null.
    PatientStatusView* View(MedicineType type) const;

private:
    void Start() override;

    std::vector<MedicineType> _activatedStatuses;
    std::map<MedicineType, engine::Ref<PatientStatusView>> _statusesViews;
    engine::Ref<PatientController> _attachedPatient;
    bool _initialized = false;
};
