#pragma once
// Small pieces of the template HUD and debriefing: the drop button, the crosshair that springs open at a
// shot, and the swinging needle that picks the reward's multiplier.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "template/core/screen_links.h"
#include "template/core/ui_element.h"

namespace Zelmora::Tasks {
class ZelTaskManager;
}

namespace Kelvane {

class UIButtonTrigger;

/// Drops whatever the player carries, and tells its listeners.
class DropButton : public UIElement {
public:
    engine::Event<> EventSettings;
    // Set by the scene.
    engine::Ref<UIButtonTrigger> btn;

    /// Only a change of the wanted state animates; a fresh button counts as shown.
    DropButton& Show();
    DropButton& Hide();

private:
    void OnClick();

    bool _isHasHandlers = false;
    bool _isTargetStateToShow = true;
    engine::Tween _tweenAlpha, _tweenScale;
};

class CrossChair : public UIElement {
public:
    struct Item {
        engine::Ref<engine::Object> transform;
        glm::vec3 defaultPos{0};
        /// Where the part stands at the moment of a shot.
        glm::vec3 outPos{0};
    };

    // Set by the scene.
    /// From 0 at the shot to 1 at rest.
    engine::AnimationCurve animationCurve;
    float animationTime = 0;
    std::vector<Item> items;

    /// Throws the parts out; they spring back over the animation time.
    void ShotAnimation();

private:
    void Update() override;

    bool _isAnimate = false;
    double _time = 0;
};

class RollerEnlarger : public UIElement, public IRollerEnlarger {
public:
    struct FactorItem {
        /// Degrees of the zone, laid end to end from the lower angle.
        float length = 0;
        float coef = 1;
    };

    // Set by the scene.
    float lowerAngle = -40;
    float upperAngle = 40;
    engine::Ref<engine::Object> pivot;
    /// Swing time 0..1 to blend 0..1.
    engine::AnimationCurve curve;
    /// Swing time per second.
    float animationSpeed = 4;
    engine::Ref<engine::widgets::Label> lblValue;
    std::vector<FactorItem> factors;

    /// Swings to and fro until told to stop; the needle stays where it stopped.
    void Animate(bool aValue) override;
    /// The needle in the middle of its swing.
    void Reset() override;
    /// The multiplier of the zone the needle points at; 1 without zones or past the last.
    float GetFactor() const override;
    void SetValue(const std::string& aValue) override;
    void UpdateAngle();
    bool IsAnimate() const override { return _isAnimate; }

private:
    float Angle() const;
    void OnDestroy() override;

    bool _isAnimate = false;
    float _animationTime = 0;
    std::shared_ptr<Zelmora::Tasks::ZelTaskManager> _tm;
};

}  // namespace Kelvane
