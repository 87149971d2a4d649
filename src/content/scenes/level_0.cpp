// Level 0: the hall of the first hospital, with the doctor standing in it.

#include "content/models/hall.h"
#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/scenes/levels.h"
#include "content/scenes/trauma.h"
#include "engine/scene/scene.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {
constexpr glm::vec3 kDoctorStart{-2, 0, -0.5f};
}  // namespace

void BuildLevel0(engine::Scene& scene) {
    engine::Object* hubObject = scene.CreateRoot("LevelLinkHub");
    auto& hub = hubObject->AddComponent<LevelLinkHub>();

    engine::Object* stage = scene.CreateRoot("Stage");
    models::BuildHall(*stage->CreateChild("Hall"));
    AddTraumaWard(*stage, hub);

    engine::Object* doctor = stage->CreateChild("Doctor");
    doctor->SetPosition(kDoctorStart);
    doctor->SetEuler({0, -90, 0});  // facing the camera
    doctor->SetTag("Player");
    models::BuildPerson(*doctor, {.role = models::Role::Doctor, .shirt = models::palette::kDoctorShirt});
}

}  // namespace content
