// Level 0: the hall of the first hospital, with the doctor standing in it.

#include "content/models/hall.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/doctor.h"
#include "content/scenes/levels.h"
#include "content/scenes/reports.h"
#include "content/scenes/trauma.h"
#include "content/scenes/trauma_staff.h"
#include "content/scenes/treatment.h"
#include "content/tables/game_tables.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_level_config.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/medicine/medicine_items_data.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
constexpr glm::vec3 kDoctorStart = kHallCentre;
// Beside the doctor's first place, so that the first walk shows the loop.
constexpr glm::vec3 kBandageStand{2.5f, 0, -3.2f};
constexpr glm::vec3 kTabletStand{2.5f, 0, 1.6f};
constexpr glm::vec3 kCashBlock{-4.8f, 0, -4.2f};
constexpr int kStartPiles = 8;
/// The ground that the doctor and the cash stand on, until the rooms bring their own floors.
constexpr glm::vec3 kGroundSize{80, 1, 60};
}  // namespace

void BuildLevel0(engine::Scene& scene) {
    engine::Object* hubObject = scene.CreateRoot("LevelLinkHub");
    auto& hub = hubObject->AddComponent<LevelLinkHub>();
    const engine::Resources& resources = engine::World::Current().GetResources();
    hub.parameters = {resources.Load<GameLevelConfig>(kGameTables), resources.Load<CostsConfig>(kGameTables),
                      resources.Load<GameNamesAndIndexesData>(kGameTables),
                      std::shared_ptr<engine::Asset>(MedicineCatalogue())};
    AddLevelController(scene);

    engine::Object* stage = scene.CreateRoot("Stage");
    models::BuildHall(*stage->CreateChild("Hall"));
    engine::Object* ground = stage->CreateChild("Ground");
    ground->SetPosition({0, -kGroundSize.y * .5f, 0});
    ground->AddComponent<engine::BoxCollider>().size = kGroundSize;
    AddDoctor(*stage, kDoctorStart, hub);
    AddCameraRig(*stage, kDoctorStart, hub);
    AddTreatmentModules(*stage, hub);
    AddTraumaWard(*stage, hub);

    engine::Object* props = stage->CreateChild("Treatment");
    AddMedicineStand(*props, MedicineType::Bandage, kBandageStand, -90);
    AddMedicineStand(*props, MedicineType::Tablet, kTabletStand, -90);
    AddCashPiles(*props, kCashBlock, kStartPiles);
    AddTraumaStaff(*stage, hub);
    AddLevelReporters(*stage, hub);
}

}  // namespace content
