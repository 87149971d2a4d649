/*
 * Keeps the tutorial's active targets and turns arrows towards them. Targets and arrows sit in two
 * lists matched by position, which AddTarget and RemoveTarget change and LateUpdate reads. Adding
 * or removing a target also switches its marker's active status.
 */
#include "progression/tutorial/tutorial_player_target_searcher.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/player/camera_motion.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "shell/level/level_link_hub.h"

namespace {
bool Contains(const std::vector<engine::Ref<TutorialTargetController>>& list,
              const TutorialTargetController* marker) {
    return std::any_of(list.begin(), list.end(), [marker](const auto& m) { return m.Get() == marker; });
}
}  // namespace

void TutorialPlayerTargetSearcher::AddTarget(TutorialTargetController* marker, bool createArrow,
                                             bool moveCamera) {
    // A marker already in the list is ignored, so a repeated call makes no second arrow or camera
    // target.
    if (!marker || Contains(_activeTargets, marker)) return;
    _activeTargets.emplace_back(marker);
    if (createArrow && arrowPrefab)
        _arrows.emplace_back(GetWorld().Instantiate(arrowPrefab, arrowParent.Get(), "PointerArrow"));
    if (moveCamera)
        if (LevelLinkHub* hub = LevelLinkHub::i())
            if (CameraMotion* rig = hub->GetModule<CameraMotion>())
                rig->AddScenarioTarget(marker->GetObject());
    marker->ChangeActiveStatus(true);
}

void TutorialPlayerTargetSearcher::RemoveTarget(TutorialTargetController* marker) {
    if (!marker || !Contains(_activeTargets, marker)) return;
    if (!_arrows.empty()) {
        // Always the last arrow: the others stay paired with their targets by position.
        engine::Destroy(_arrows.back().Get());
        // Removing target 0 of three drops arrow 2; arrows 0 and 1 then point at the former
        // targets 1 and 2.
        _arrows.pop_back();
    }
    marker->ChangeActiveStatus(false);
    std::erase_if(_activeTargets, [marker](const auto& m) { return m.Get() == marker; });
}

void TutorialPlayerTargetSearcher::LateUpdate() {
    const size_t count = std::min(_activeTargets.size(), _arrows.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Object* pointer = _arrows[i].Get();
        TutorialTargetController* target = _activeTargets[i].Get();
        // Either side may have gone while its reference is still listed; that pair is skipped.
        if (!pointer || !target) continue;
        // Only the turn about the vertical: the arrows lie flat around the doctor.
        const glm::vec3 to = target->GetObject().Position() - pointer->Position();
        // A target straight above or below gives no heading, so the arrow keeps its last turn.
        if (to.x == 0 && to.z == 0) continue;
        // The angle is measured from +z towards +x: an offset of x = 3, z = 0 gives 90 degrees.
        pointer->SetEuler({0, glm::degrees(std::atan2(to.x, to.z)), 0});
    }
}
