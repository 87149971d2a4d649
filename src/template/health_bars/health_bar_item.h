#pragma once
// One health bar: its fill shows the value at once, a trailing fill catches up over a quarter of a second,
// and a player's bar blinks its background while the value is below a fifth of the maximum.

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/widgets/sprite_widget.h"
#include "template/core/ui_element.h"

namespace Kelvane {

enum class HealthBarKind { Player = 0, Enemy = 1 };

class HealthBarItem : public UIElement {
public:
    struct VisualItem {
        HealthBarKind kind = HealthBarKind::Player;
        std::string spriteName;
    };

    // Set by the scene.
    /// The width of a fill at value 0, in units.
    int offset = 16;
    /// The width added at the full value.
    float width = 168;
    engine::Ref<engine::widgets::SpriteWidget> background;
    engine::Ref<engine::widgets::SpriteWidget> fill;
    engine::Ref<engine::widgets::SpriteWidget> previousFill;
    float fillDuration = 0.25f;
    /// The trailing fill's progress over normalised time.
    engine::AnimationCurve fillCurve;
    float activateBlinkPercent = 0.2f;
    float blinkInterval = 0.25f;
    engine::Color defaultColor = engine::kWhite;
    std::vector<engine::Color> blinkColors;
    /// The fill's sprite by kind.
    std::vector<VisualItem> visuals;

    HealthBarKind Kind() const { return _kind; }
    void SetKind(HealthBarKind aKind);
    /// Shows the value at once and lets the trailing fill catch up.
    void SetValue(float aValue);
    float Value() const { return _value; }
    /// Both fills take the value at once.
    void SetValueInstant(float aValue);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float aValue);
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    bool IsBlinking() const { return _isBlink; }
    void UpdateVisual();

private:
    void Update() override;
    void UpdateBlink(float aValue);

    HealthBarKind _kind = HealthBarKind::Player;
    float _value = 1;
    float _visualValue = 1;
    float _prevValue = 1;
    float _maxValue = 1;
    float _time = 0;
    bool _isAnimate = false;
    float _blinkInterval = 0;
    int _blinkIndex = 0;
    bool _isBlink = false;
};

}  // namespace Kelvane
