#pragma once
// A hand that shows how to tap: it tilts down, then back up while a wave grows and fades under its finger,
// rests half a second and begins again, for as long as the hint lives.

#include <glm/vec3.hpp>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/widgets/sprite_widget.h"
#include "template/core/ui_element.h"

namespace Zelmora::Tasks {
class ZelTaskManager;
}

namespace Kelvane {

class TutorialTapToPlay : public UIElement {
public:
    // Set by the scene.
    engine::Ref<engine::Object> handPivot;
    /// The length of each half of the gesture, in seconds.
    float rotationDuration = 0.5f;
    /// Euler degrees of the hand up and of the hand down.
    glm::vec3 fromRotation{0};
    glm::vec3 toRotation{0};
    /// Progress over the normalised time of either half.
    engine::AnimationCurve rotationCurve;
    engine::Ref<engine::widgets::SpriteWidget> handWave;
    /// The wave's scale as the finger lifts, and when it has faded.
    glm::vec3 fromScale{1};
    glm::vec3 toScale{1};

    /// The hand goes down; true once the half is over.
    bool DoRotateHand();
    /// The hand comes back up while the wave grows and fades; true once the half is over.
    bool DoResetRotateAndScale();

    /// Whether its sequence still runs.
    bool IsCycling() const;

private:
    void Start() override;
    void OnDestroy() override;
    /// The normalised progress of the half under way, after adding this frame's time.
    float Advance();
    bool EndOfHalf();

    float _time = 0;
    std::shared_ptr<Zelmora::Tasks::ZelTaskManager> _sequence;
};

}  // namespace Kelvane
