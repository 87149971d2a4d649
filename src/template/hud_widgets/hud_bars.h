#pragma once
// The bars of the template HUD: the cash counter, which counts towards its value, and the restart bar. Both
// drop in from 60 units above their place and leave the same way.

#include <functional>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "template/core/screen_links.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class UIButtonTrigger;

/// A HUD bar's coming and going: its container slides and fades; its object is hidden once it has gone.
class HudBar : public UIElement {
public:
    // Set by the scene.
    engine::Ref<engine::widgets::Widget> container;

protected:
    void Slide(bool aVisible);

private:
    engine::Tween _tweenPosition, _tweenAlpha;
};

class CashBar : public HudBar, public ICashBar {
public:
    // Set by the scene.
    engine::Ref<engine::widgets::Label> label;
    /// The share of the way to the value covered per second.
    float animateSpeed = 0;

    float Value() const override { return _currentValue; }
    /// Counts towards the value from what is shown; a value within 0.00001 of the last changes nothing.
    void SetValue(float aValue);
    /// Shows the value at once.
    void SetValue(int aValue) override;
    void Show(bool aVisible) override { Slide(aVisible); }
    bool IsAnimate() const { return _isAnimate; }

private:
    void Update() override;
    void Redraw();

    float _currentValue = 0;
    float _displayValue = 0;
    bool _isAnimate = false;
};

class ButtonsBar : public HudBar, public IButtonsBar {
public:
    using ButtonsBarDelegate = std::function<void()>;

    engine::Event<> EventRestart;
    // Set by the scene.
    engine::Ref<UIButtonTrigger> btnRestart;

    void Show() override;
    void Hide() override;
    engine::Event<>& RestartEvent() override { return EventRestart; }

private:
    void OnRestartClick();

    bool _isHasHandlers = false;
};

}  // namespace Kelvane
