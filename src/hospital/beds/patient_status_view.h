#pragma once
// One medicine's icon in a bunk's status bubble.

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class Object;
}

struct MedicineItemData;

class PatientStatusView : public engine::Behaviour {
public:
    // Set by the scene: where the icon of the medicine is put.
    engine::Ref<engine::Object> icon;

    /// Takes the catalogue entry of the type and shows its icon.
    void Initialize(MedicineType type);
    MedicineType ViewType() const { return _viewType; }

private:
    MedicineType _viewType{};
    const MedicineItemData* _currMedItemData = nullptr;
};
