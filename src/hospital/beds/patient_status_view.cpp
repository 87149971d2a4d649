#include "hospital/beds/patient_status_view.h"

#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "hospital/medicine/medicine_items_data.h"
#include "shell/level/level_link_hub.h"

void PatientStatusView::Initialize(MedicineType type) {
    _viewType = type;
    LevelLinkHub* hub = LevelLinkHub::i();
    std::shared_ptr<MedicineItemsData> catalogue = hub ? hub->GetParameters<MedicineItemsData>() : nullptr;
    _currMedItemData = catalogue ? catalogue->Find(type) : nullptr;
    if (!_currMedItemData || !icon) return;
    // The icon is the medicine's own model, so that the bubble, the stand and the carried item match.
    if (const engine::Template* model = GetWorld().GetResources().FindTemplate(_currMedItemData->itemPrefab))
        GetWorld().Instantiate(*model, icon.Get(), "Icon");
}
