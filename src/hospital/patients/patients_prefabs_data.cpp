/*
 * Looks up an ailment's template by scanning the records in order.
 */
#include "hospital/patients/patients_prefabs_data.h"

const engine::Template* PatientsPrefabsData::Find(MedicineType type) const {
    for (const PatientPrefabData& row : data)
        if (row.key == type) return &row.prefab;
    return nullptr;
}
