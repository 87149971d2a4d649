#pragma once
// Shows a patient's ailment (effects on, parts of the body off) and restores the healthy look when it is
// cured.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Object;
}

struct IllVisualData {
    MedicineType type{};
    /// On while the ailment shows.
    std::vector<engine::Ref<engine::Object>> visualEffects;
    /// Off while the ailment shows.
    std::vector<engine::Ref<engine::Object>> disabledGameObjects;
    /// On once the ailment is cured.
    std::vector<engine::Ref<engine::Object>> enableOnDisable;
};

class PatientIllVisualController : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<IllVisualData> illVisuals;
    engine::Ref<engine::Object> coreModel;

    void ActivateIll(MedicineType type);
    void DeactivateVisual(MedicineType type);
    void DeactivateVisual(const IllVisualData& data);
    void DeactivateAllVisuals();

private:
    const IllVisualData* Find(MedicineType type) const;
};
