#pragma once
// Tween shortcuts of the template interface: alpha, local position and local scale of widgets, sprites,
// labels and button triggers. Each tweens from the value that stands when it begins, or from a start value
// shown at once; the caller chains the ease, the delay and the callbacks.

#include <glm/vec3.hpp>

#include "engine/animation/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"

namespace Kelvane {

class UIButtonTrigger;

class UIWidgetExtension {
public:
    static engine::Tween DoAlpha(engine::widgets::Widget& aTarget, float aAlpha, float aDuration);
    static engine::Tween DoAlpha(engine::widgets::Widget& aTarget, float aFromAlpha, float aToAlpha,
                                 float aDuration);
    static engine::Tween DoPosition(engine::widgets::Widget& aTarget, glm::vec3 aPosition, float aDuration);
    static engine::Tween DoPosition(engine::widgets::Widget& aTarget, glm::vec3 aFromPosition,
                                    glm::vec3 aToPosition, float aDuration);
    static engine::Tween DoScale(engine::widgets::Widget& aTarget, glm::vec3 aScale, float aDuration);
    static engine::Tween DoScale(engine::widgets::Widget& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale,
                                 float aDuration);
};

/// A sprite is a widget: its shortcuts are the widget's.
class UISpriteExtension : public UIWidgetExtension {};
/// A label is a widget: its shortcuts are the widget's.
class UILabelExtension : public UIWidgetExtension {};

class UIButtonTriggerExtension {
public:
    static engine::Tween DoAlpha(UIButtonTrigger& aTarget, float aAlpha, float aDuration);
    static engine::Tween DoAlpha(UIButtonTrigger& aTarget, float aFromAlpha, float aToAlpha, float aDuration);
    static engine::Tween DoPosition(UIButtonTrigger& aTarget, glm::vec3 aPosition, float aDuration);
    static engine::Tween DoPosition(UIButtonTrigger& aTarget, glm::vec3 aFromPosition, glm::vec3 aToPosition,
                                    float aDuration);
    static engine::Tween DoScale(UIButtonTrigger& aTarget, glm::vec3 aScale, float aDuration);
    static engine::Tween DoScale(UIButtonTrigger& aTarget, glm::vec3 aFromScale, glm::vec3 aToScale,
                                 float aDuration);
};

}  // namespace Kelvane
