#include "progression/tutorial/tutorial_target_controller.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/player/camera_motion.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "progression/tutorial/tutorial_scenario_controller.h"
#include "shell/level/level_link_hub.h"

void TutorialTargetController::Start() {
    LevelLinkHub* hub = LevelLinkHub::i();
    FindCamera();
    TutorialScenarioController* scenario = hub ? hub->GetModule<TutorialScenarioController>() : nullptr;
    if (!scenario) {
        // A level without a tutorial has no use for its markers.
        GetObject().SetActive(false);
        return;
    }
    _tutorialScenario = scenario;
    onDeactivating.Subscribe(scenario, &TutorialScenarioController::DeactivateTarget);
}

void TutorialTargetController::FindCamera() {
    // The rig's camera; the main one while the rig has none yet.
    LevelLinkHub* hub = LevelLinkHub::i();
    CameraMotion* rig = hub ? hub->GetModule<CameraMotion>() : nullptr;
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    _levelCamera = camera ? camera : engine::Camera::Main();
}

void TutorialTargetController::OnDestroy() {
    if (TutorialScenarioController* scenario = _tutorialScenario.Get())
        onDeactivating.Unsubscribe(scenario, &TutorialScenarioController::DeactivateTarget);
}

void TutorialTargetController::DeactivateTarget() {
    if (!_isActivated) return;
    // Not live before the tutorial hears of it: the next stage may list this marker again and make it live.
    ChangeActiveStatus(false);
    onDeactivating.Raise(*this);
}

void TutorialTargetController::ChangeActiveStatus(bool newStatus) {
    _isActivated = newStatus;
    if (engine::Object* shown = arrow.Get()) shown->SetActive(newStatus);
}

bool TutorialTargetController::IsTargetAlreadyBought() const {
    engine::Object* target = GetObject().Parent();
    BuyableTriggerZone* zone = target ? target->GetComponent<BuyableTriggerZone>() : nullptr;
    return zone && (zone->IsBought() || zone->IsBoughtInSaves());
}

void TutorialTargetController::Update() {
    if (!_isActivated) return;
    engine::Object* shown = arrow.Get();
    if (!shown) return;
    if (!_levelCamera) FindCamera();
    // Square to the screen, wherever on it the target is.
    if (engine::Camera* camera = _levelCamera.Get())
        shown->LookAt(shown->Position() - camera->GetObject().Forward());
    if (engine::Object* bob = shown->Parent())
        bob->SetLocalPosition({0, kBobHeight * static_cast<float>(std::sin(GetWorld().GetTime().time)), 0});
}
