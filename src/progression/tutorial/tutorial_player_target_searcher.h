#pragma once
// The small arrows around the doctor that point at the targets of the tutorial's current stage, one arrow
// for each target that asked for one. Arrows are paired with targets by position, and removing a target
// always takes the last arrow. Adding a target may also fly the camera to it.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/resources.h"

namespace engine {
class Object;
}
class TutorialTargetController;

class TutorialPlayerTargetSearcher : public engine::Behaviour {
public:
    // Set by the scene.
    /// One pointing arrow, pointing along its +Z.
    engine::Template arrowPrefab;
    /// Where the arrows are made: an object that goes with the doctor.
    engine::Ref<engine::Object> arrowParent;

    /// Starts pointing at the marker and makes it live; nothing when it is missing or already pointed at.
    void AddTarget(TutorialTargetController* marker, bool createArrow, bool moveCamera);
    /// Stops pointing at the marker and makes it not live; nothing when it is missing or not pointed at.
    void RemoveTarget(TutorialTargetController* marker);

    const std::vector<engine::Ref<TutorialTargetController>>& ActiveTargets() const { return _activeTargets; }
    const std::vector<engine::Ref<engine::Object>>& Arrows() const { return _arrows; }

private:
    void LateUpdate() override;

    std::vector<engine::Ref<TutorialTargetController>> _activeTargets;
    std::vector<engine::Ref<engine::Object>> _arrows;
};
