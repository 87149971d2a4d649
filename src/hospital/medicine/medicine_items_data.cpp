/*
 * Scans the catalogue in order; the returned pointer refers into data, so changing that list can
 * invalidate it.
 */
#include "hospital/medicine/medicine_items_data.h"

const MedicineItemData* MedicineItemsData::Find(MedicineType type) const {
    for (const MedicineItemData& entry : data)
        if (entry.type == type) return &entry;
    return nullptr;
}
