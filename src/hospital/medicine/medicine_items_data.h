#pragma once
// The medicine catalogue: for each medicine its icon and the template of the item the doctor carries.

#include <string>
#include <vector>

#include "engine/canvas/texture.h"
#include "engine/core/asset.h"
#include "hospital/medicine/medicine_type.h"

struct MedicineItemData {
    MedicineType type{};
    engine::Sprite icon;
    /// Resource path of the carried item's template; its root carries a TakeableItemController.
    std::string itemPrefab;
};

class MedicineItemsData : public engine::Asset {
public:
    std::vector<MedicineItemData> data;

    /// The first entry of the type, or null.
    const MedicineItemData* Find(MedicineType type) const;
};
