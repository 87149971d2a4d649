/*
 * Switches scene objects on and off from a table keyed by medicine type; a type with no entry has
 * no look of its own.
 */
#include "hospital/patients/patient_ill_visual_controller.h"

#include "engine/scene/object.h"

namespace {
void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const engine::Ref<engine::Object>& object : objects)
        if (object) object->SetActive(active);
}
}  // namespace

// Clearing comes first because it turns coreModel on and the effects off; done last, it would undo
// what this call has just set.
void PatientIllVisualController::ActivateIll(MedicineType type) {
    DeactivateAllVisuals();
    const IllVisualData* data = Find(type);
    if (!data) return;
    SetAll(data->visualEffects, true);
    SetAll(data->disabledGameObjects, false);
}

void PatientIllVisualController::DeactivateVisual(MedicineType type) {
    if (const IllVisualData* data = Find(type)) {
        SetAll(data->visualEffects, false);
        SetAll(data->enableOnDisable, true);
    }
    if (coreModel) coreModel->SetActive(true);
}

void PatientIllVisualController::DeactivateVisual(const IllVisualData& data) {
    SetAll(data.visualEffects, false);
}

void PatientIllVisualController::DeactivateAllVisuals() {
    for (const IllVisualData& data : illVisuals) DeactivateVisual(data);
    if (coreModel) coreModel->SetActive(true);
}

// The first entry of a type wins, and the pointer holds only while illVisuals is unchanged.
const IllVisualData* PatientIllVisualController::Find(MedicineType type) const {
    for (const IllVisualData& data : illVisuals)
        if (data.type == type) return &data;
    return nullptr;
}
