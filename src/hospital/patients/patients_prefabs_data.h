#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/resources.h"
#include "hospital/medicine/medicine_type.h"

struct PatientPrefabData {
    MedicineType key{};
    engine::Template prefab;
};

/// The patient templates of a level: one per ailment, and those that rooms draw from at random.
class PatientsPrefabsData : public engine::Asset {
public:
    std::vector<PatientPrefabData> data;
    std::vector<engine::Template> prefabsForRandomSpawn;

    /// The template of the first record of the type, or null.
    const engine::Template* Find(MedicineType type) const;
};
