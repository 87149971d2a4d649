#pragma once
// The older hospital panels of the template HUD come and go alike: their object stays active and only the
// widget's alpha changes, quickly in and quicker out. A panel counts as shown from construction, so the HUD's
// first hiding animates and the first showing after it does too.

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "template/core/ui_element.h"

namespace Kelvane {

/// A hidden panel stays active but takes no touches: its buttons are not there to be found. The widgets that
/// took touches get them back when the panel shows again.
class TouchGate {
public:
    void SetTouchable(engine::Object& panel, bool touchable);

private:
    std::vector<engine::Ref<engine::widgets::Widget>> _touchTargets;
};

class OlderPanel : public UIElement {
public:
    static constexpr float kShowSeconds = 0.1f, kHideSeconds = 0.05f;
    /// The not-ready message of the template's own panels.
    static constexpr const char* kAdvertNotReady = "Advertising is not ready yet.";

    OlderPanel& Show();
    OlderPanel& Hide();
    bool IsShown() const { return _isTargetStateToShow; }

protected:
    /// Runs once, at the first showing or hiding: the panel's own wiring.
    virtual void InitializePanel() {}
    /// Takes the widget and runs InitializePanel, once.
    void InitializeOnce();

private:
    void Fade(float from, float to, float seconds, engine::Ease ease);

    bool _isTargetStateToShow = true;
    bool _isInitializedAM = false;
    engine::Tween _tweenAlpha;
    TouchGate _touchGate;
};

}  // namespace Kelvane
