/*
 * A tap goes from the button trigger on the same object through OnClick to EventChange and changes
 * nothing by itself; the value moves only when someone calls SetValueNow or SetValue. Both store
 * it and have UpdateVisual look up the item for that state and apply it, either directly or
 * through two tweens.
 */
#include "template/settings/settings_toggle.h"

#include "engine/scene/object.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

namespace {
constexpr float kSlideSeconds = 0.25f;
/// The knob sits a little low in its track.
constexpr float kKnobY = -2;
}  // namespace

void SettingsToggle::Awake() {
    UIElement::Awake();
    _trigger = GetComponent<UIButtonTrigger>();
    if (UIButtonTrigger* trigger = _trigger.Get())
        trigger->EventClick.Subscribe(this, &SettingsToggle::OnClick);
}

void SettingsToggle::OnDestroy() {
    if (UIButtonTrigger* trigger = _trigger.Get())
        trigger->EventClick.Unsubscribe(this, &SettingsToggle::OnClick);
    _trigger.Reset();
}

void SettingsToggle::OnClick() {
    EventChange.Raise(*this);
}

void SettingsToggle::SetValueNow(bool aValue) {
    _value = aValue;
    UpdateVisual(false);
}

void SettingsToggle::SetValue(bool aValue) {
    _value = aValue;
    UpdateVisual(true);
}

SettingsToggle::StateItem SettingsToggle::GetState(State aState) const {
    for (const StateItem& item : states)
        if (item.state == aState) return item;
    return {.state = aState};
}

void SettingsToggle::UpdateVisual(bool aAnimate) {
    const StateItem item = GetState(_value ? State::On : State::Off);
    // The icon has no tween: it changes at once even when the knob and the background are
    // animated.
    sprIcon->SetSpriteName(item.iconSpriteName);
    const glm::vec3 knob{item.togglePosition, kKnobY, 0};
    // Running tweens end before either branch, or an earlier slide could go on writing its old
    // target over the new alpha and position.
    _tweenBackgroundAlpha.Kill();
    _tweenTogglePosition.Kill();
    if (!aAnimate) {
        sprBackground->SetAlpha(item.backgroundAlpha);
        sprToggle->GetObject().SetLocalPosition(knob);
        return;
    }
    _tweenBackgroundAlpha = UISpriteExtension::DoAlpha(*sprBackground, item.backgroundAlpha, kSlideSeconds);
    _tweenTogglePosition =
        UISpriteExtension::DoPosition(*sprToggle, knob, kSlideSeconds).SetEase(engine::Ease::OutSine);
}

}  // namespace Kelvane
