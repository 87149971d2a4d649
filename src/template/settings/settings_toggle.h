#pragma once
// A two-state switch of the settings popup: a tap reports it; its knob, background and icon show the value.

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/sprite_widget.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class UIButtonTrigger;

class SettingsToggle : public UIElement {
public:
    enum class State { On = 0, Off = 1 };
    struct StateItem {
        State state = State::On;
        /// The knob's horizontal place.
        float togglePosition = 0;
        float backgroundAlpha = 0;
        std::string iconSpriteName;
    };
    using SettingsToggleDelegate = std::function<void(SettingsToggle&)>;

    /// Raised with the toggle when it is tapped; the listener decides the new value.
    engine::Event<SettingsToggle&> EventChange;
    // Set by the scene.
    engine::Ref<engine::widgets::SpriteWidget> sprBackground, sprIcon, sprToggle;
    std::vector<StateItem> states;

    bool Value() const { return _value; }
    /// Shows the value at once.
    void SetValueNow(bool aValue);
    /// Shows the value with the knob sliding.
    void SetValue(bool aValue);
    void UpdateVisual(bool aAnimate);
    /// The first item of the state; an empty one (no icon, knob at 0, alpha 0) when there is none.
    StateItem GetState(State aState) const;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();

    engine::Ref<UIButtonTrigger> _trigger;
    bool _value = false;
    engine::Tween _tweenBackgroundAlpha, _tweenTogglePosition;
};

}  // namespace Kelvane
