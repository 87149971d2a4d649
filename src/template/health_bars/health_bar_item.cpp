/*
 * Keeps a value and a trailing visual value and turns both into fill widths. SetValue starts the
 * trailing move, which Update advances frame by frame, while SetValueInstant sets both numbers
 * together. Blinking is decided when a value is set, against the maximum held at that moment, and
 * Update then cycles the colours.
 */
#include "template/health_bars/health_bar_item.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/utils/zel_math.h"

namespace Kelvane {

void HealthBarItem::SetKind(HealthBarKind aKind) {
    _kind = aKind;
    for (const VisualItem& visual : visuals) {
        // The first matching entry wins; a kind with no entry leaves sprite and colour as they
        // were.
        if (visual.kind != aKind) continue;
        background->color = defaultColor;
        fill->SetSpriteName(visual.spriteName);
        return;
    }
}

void HealthBarItem::UpdateBlink(float aValue) {
    // The comparison is strict: with a maximum of 100 and the default 0.2, a player's bar blinks
    // at 19 but not at 20.
    _isBlink = _kind == HealthBarKind::Player && aValue / _maxValue < activateBlinkPercent;
}

void HealthBarItem::SetValue(float aValue) {
    UpdateBlink(aValue);
    _prevValue = _value;
    _value = aValue;
    _time = 0;
    _isAnimate = true;
    UpdateVisual();
}

void HealthBarItem::SetValueInstant(float aValue) {
    _value = _visualValue = aValue;
    UpdateBlink(aValue);
    UpdateVisual();
}

void HealthBarItem::SetMaxValue(float aValue) {
    _maxValue = aValue;
    UpdateVisual();
}

glm::vec3 HealthBarItem::Position() const {
    return GetObject().LocalPosition();
}

void HealthBarItem::SetPosition(glm::vec3 position) {
    GetObject().SetLocalPosition(position);
}

void HealthBarItem::Update() {
    const float dt = static_cast<float>(GetWorld().GetTime().Delta());
    if (_isAnimate) {
        _time += dt;
        _visualValue =
            Zelmora::Utils::ZelMath::Lerp(_prevValue, _value, fillCurve.Evaluate(_time / fillDuration));
        if (_time >= fillDuration) _isAnimate = false;
        UpdateVisual();
    }
    // Without colours to cycle a blinking bar keeps its background.
    if (!_isBlink || blinkColors.empty()) return;
    _blinkInterval += dt;
    if (_blinkInterval <= blinkInterval) return;
    _blinkIndex = (_blinkIndex + 1) % static_cast<int>(blinkColors.size());
    background->color = blinkColors[static_cast<size_t>(_blinkIndex)];
    // Starting again from zero limits the cycle to one colour a frame, however long the frame was.
    _blinkInterval = 0;
}

void HealthBarItem::UpdateVisual() {
    const auto widthAt = [this](float value) {
        // With the default offset 16 and width 168, half the maximum gives 16 + 84 = 100 units.
        // The maximum must not be zero.
        return static_cast<float>(offset) + std::nearbyint(width * value / _maxValue);
    };
    fill->width = widthAt(_value);
    previousFill->width = widthAt(_visualValue);
    // While the bar blinks, the background colour belongs to Update.
    if (!_isBlink) background->color = defaultColor;
}

}  // namespace Kelvane
