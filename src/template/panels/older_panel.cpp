/*
 * Show and Hide mirror each other: each returns early if the panel is already headed that way,
 * makes sure the set-up has run, flips the target state, switches touches and starts a fade. The
 * state flips when the fade starts, so IsShown tells where the panel is going and not what its
 * alpha is.
 */
#include "template/panels/older_panel.h"

#include "engine/scene/object.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

void OlderPanel::InitializeOnce() {
    if (_isInitializedAM) return;
    // Set before the hooks run, so a Show or Hide called from InitializePanel does not start the
    // set-up again.
    _isInitializedAM = true;
    Initialize();
    InitializePanel();
}

OlderPanel& OlderPanel::Show() {
    if (_isTargetStateToShow) return *this;
    InitializeOnce();
    _isTargetStateToShow = true;
    _touchGate.SetTouchable(GetObject(), true);
    Fade(0, 1, kShowSeconds, engine::Ease::OutSine);
    return *this;
}

OlderPanel& OlderPanel::Hide() {
    if (!_isTargetStateToShow) return *this;
    InitializeOnce();
    _isTargetStateToShow = false;
    _touchGate.SetTouchable(GetObject(), false);
    Fade(1, 0, kHideSeconds, engine::Ease::OutCubic);
    return *this;
}

void OlderPanel::Fade(float from, float to, float seconds, engine::Ease ease) {
    // Ends the running fade first, so that two tweens do not both drive the alpha.
    _tweenAlpha.Kill();
    if (engine::widgets::Widget* widget = _widget.Get())
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, from, to, seconds).SetEase(ease);
}

void TouchGate::SetTouchable(engine::Object& panel, bool touchable) {
    if (touchable) {
        for (const auto& widget : _touchTargets)
            if (widget) widget->raycastTarget = true;
        _touchTargets.clear();
        return;
    }
    // Records just the widgets that took touches. One that was already off is not in the list, so
    // showing the panel again does not switch it on.
    for (auto* widget : panel.GetComponentsInChildren<engine::widgets::Widget>(true))
        if (widget->raycastTarget) {
            widget->raycastTarget = false;
            _touchTargets.emplace_back(widget);
        }
}

}  // namespace Kelvane
