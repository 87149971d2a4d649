/*
 * Slides the HUD bars in and out and runs the cash counter. Both bars move through Slide, which
 * owns the two tweens and switches the bar's object on before it comes in and off after it has
 * gone. In the counter, the setters write the target, and Update moves the shown number towards it
 * and redraws the label. The restart bar turns clicks of its button into EventRestart, and listens
 * to the button only between Show and Hide.
 */
#include "template/hud_widgets/hud_bars.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr float kSlideSeconds = 0.25f;
constexpr glm::vec3 kAbove{0, 60, 0};
constexpr float kChangeTolerance = 0.00001f;
/// Close enough to land on the value.
constexpr float kLandDistance = 0.5f;
}  // namespace

void HudBar::Slide(bool aVisible) {
    engine::widgets::Widget& moving = *container;
    _tweenPosition.Kill();
    _tweenAlpha.Kill();
    if (aVisible) {
        SetActive(true);
        _tweenPosition =
            UIWidgetExtension::DoPosition(moving, kAbove, glm::vec3(0), kSlideSeconds).SetEase(Ease::OutSine);
        _tweenAlpha = UIWidgetExtension::DoAlpha(moving, 0, 1, kSlideSeconds).SetEase(Ease::OutSine);
        return;
    }
    _tweenPosition = UIWidgetExtension::DoPosition(moving, kAbove, kSlideSeconds).SetEase(Ease::InSine);
    // The callback holds a Ref and not a bare pointer, because the bar may be gone by the time the
    // fade ends.
    engine::Ref<HudBar> self(this);
    _tweenAlpha =
        UIWidgetExtension::DoAlpha(moving, 0, kSlideSeconds).SetEase(Ease::InSine).OnComplete([self] {
            if (HudBar* bar = self.Get()) bar->SetActive(false);
        });
}

void CashBar::SetValue(float aValue) {
    if (std::abs(aValue - _currentValue) < kChangeTolerance) return;
    _currentValue = aValue;
    _isAnimate = true;
}

void CashBar::SetValue(int aValue) {
    _currentValue = static_cast<float>(aValue);
    _displayValue = _currentValue;
    _isAnimate = false;
    Redraw();
}

void CashBar::Update() {
    if (!_isAnimate) return;
    // Each update covers a share of what is left: at speed 5 and a delta of 0.02 the share is 0.1,
    // so a count from 0 to 100 shows 10, then 19. The steps keep shrinking, so the landing test
    // below is what ends the count.
    const float t = animateSpeed * static_cast<float>(GetWorld().GetTime().Delta());
    _displayValue += (_currentValue - _displayValue) * t;
    if (std::abs(_currentValue - _displayValue) < kLandDistance) {
        _displayValue = _currentValue;
        _isAnimate = false;
    }
    Redraw();
}

void CashBar::Redraw() {
    label->SetText(fmt::format("{}", std::llround(_displayValue)));
}

void ButtonsBar::Show() {
    // The flag keeps a repeated Show from subscribing twice, which would raise EventRestart twice
    // for one click.
    if (!_isHasHandlers) {
        _isHasHandlers = true;
        btnRestart->EventClick.Subscribe(this, &ButtonsBar::OnRestartClick);
    }
    Slide(true);
}

void ButtonsBar::Hide() {
    if (_isHasHandlers) {
        _isHasHandlers = false;
        btnRestart->EventClick.Unsubscribe(this, &ButtonsBar::OnRestartClick);
    }
    Slide(false);
}

void ButtonsBar::OnRestartClick() {
    EventRestart.Raise();
}

}  // namespace Kelvane
