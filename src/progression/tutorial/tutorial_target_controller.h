#pragma once
// A tutorial marker on something the player must act on (a patient to carry, a stand to take from, a bunk
// to lay a patient on, a zone to buy). While it is live an arrow bobs above its target, turned to the camera.
// The target's owner calls DeactivateTarget when the player has done what the marker asks; the tutorial
// listens to onDeactivating.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine
class TutorialScenarioController;
class TutorialTargetController;

/// The event a marker raises with itself when it is cleared.
using TutorialTargetEvent = engine::Event<TutorialTargetController&>;

class TutorialTargetController : public engine::Behaviour {
public:
    /// How far the arrow bobs up and down, in units.
    static constexpr float kBobHeight = 0.5f;

    // Set by the scene.
    /// Raised with the marker when it is cleared.
    TutorialTargetEvent onDeactivating;
    /// Nothing raises it; scene wiring may.
    engine::Event<> onActivating;
    /// The bobbing arrow; its parent carries the bob.
    engine::Ref<engine::Object> arrow;

    bool IsActivated() const { return _isActivated; }
    /// The player did what the marker asks: a live marker stops being live, then raises onDeactivating.
    void DeactivateTarget();
    /// Live or not; the arrow shows exactly while the marker is live.
    void ChangeActiveStatus(bool newStatus);
    /// The buy zone that the marker sits on is bought, or was when the level loaded.
    bool IsTargetAlreadyBought() const;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FindCamera();

    bool _isActivated = false;
    engine::Ref<engine::Camera> _levelCamera;
    engine::Ref<TutorialScenarioController> _tutorialScenario;
};
