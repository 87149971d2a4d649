/*
 * Turns hover, press and enable changes into one state and shows it as a tint and a sprite on the
 * target's widget. The handlers and setters keep _over and _isEnabled and choose the state, and
 * SetState draws it. Start captures the widget's own colour as the normal tint; until then
 * SetState may swap sprites but leaves the colour alone. ButtonScale works alike for size, with
 * its scales multiples of the one found in Start.
 */
#include "engine/widgets/button.h"

#include "engine/animation/tweens.h"
#include "engine/widgets/sprite_widget.h"

namespace engine::widgets {

// --- Button

Button::Button() : tweenTarget(&GetObject()) {}

Widget* Button::Target() const {
    Object* target = tweenTarget.Get();
    return target ? target->GetComponent<Widget>() : nullptr;
}

void Button::Start() {
    if (Widget* target = Target()) {
        _defaultColor = target->color;
        _hasDefault = true;
        if (auto* sprite = dynamic_cast<SpriteWidget*>(target); sprite && _normalSprite.empty())
            _normalSprite = sprite->SpriteName();
    }
    SetState(_isEnabled ? State::Normal : State::Disabled, true);
}

void Button::OnDisable() {
    _over = false;
    if (_hasDefault) SetState(_isEnabled ? State::Normal : State::Disabled, true);
}

void Button::SetIsEnabled(bool enabled) {
    if (_isEnabled == enabled) return;
    _isEnabled = enabled;
    // OnHover records _over even while the button is disabled, so enabling it under a finger goes
    // straight to Hover.
    SetState(enabled ? (_over ? State::Hover : State::Normal) : State::Disabled, false);
}

void Button::SetNormalSprite(std::string name) {
    _normalSprite = std::move(name);
    if (_state == State::Normal) SetState(State::Normal, true);
}

void Button::OnHover(bool over) {
    _over = over;
    // A finger leaving while pressed changes only _over; the release in OnPress then reads it to
    // choose Hover or Normal.
    if (_isEnabled && _state != State::Pressed) SetState(over ? State::Hover : State::Normal, false);
}

void Button::OnPress(bool down) {
    if (!_isEnabled) return;
    SetState(down ? State::Pressed : (_over ? State::Hover : State::Normal), false);
}

void Button::OnClick() {
    if (_isEnabled) onClick.Raise();
}

void Button::SetState(State state, bool instant) {
    _state = state;
    Widget* target = Target();
    if (!target) return;
    if (auto* sprite = dynamic_cast<SpriteWidget*>(target)) {
        // The normal sprite is the fallback for a state without a name of its own.
        const std::string* name = &_normalSprite;
        if (state == State::Hover && !hoverSprite.empty()) name = &hoverSprite;
        if (state == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
        if (state == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
        if (!name->empty()) sprite->SetSpriteName(*name);
    }
    if (!_hasDefault) return;
    // Indexed by State, so the order must stay that of the enum: Normal, Hover, Pressed, Disabled.
    const Color tints[] = {_defaultColor, hover, pressed, disabledColor};
    Color to = tints[static_cast<int>(state)];
    to.a = target->color.a;  // the alpha is the fades'
    // A fade still running would go on writing its own colour over the new one, even after an
    // instant change.
    _tween.Kill();
    if (instant || duration <= 0) {
        target->color = to;
        return;
    }
    Ref<Widget> ref(target);
    _tween = tweens::Manager()
                 .To<glm::vec4>(
                     target, [ref] { return ref->color.Vec4(); },
                     [ref](const glm::vec4& v) { ref->color = Color(v.x, v.y, v.z, ref->color.a); },
                     to.Vec4(), duration)
                 .SetEase(Ease::Linear);
}

// --- ButtonScale

ButtonScale::ButtonScale() : tweenTarget(&GetObject()) {}

void ButtonScale::Start() {
    if (Object* target = tweenTarget.Get()) _rest = target->LocalScale();
    _started = true;
}

void ButtonScale::OnHover(bool over) {
    _over = over;
    ScaleTo(over ? hover : glm::vec3(1), false);
}

void ButtonScale::OnPress(bool down) {
    ScaleTo(down ? pressed : (_over ? hover : glm::vec3(1)), false);
}

void ButtonScale::OnDisable() {
    _over = false;
    if (_started) ScaleTo(glm::vec3(1), true);
}

void ButtonScale::ScaleTo(glm::vec3 factor, bool instant) {
    Object* target = tweenTarget.Get();
    // Before Start, _rest is not yet the target's own scale, and scaling by it would lose that
    // size. Afterwards a rest of 2 with a factor of 1.1 gives 2.2.
    if (!target || !_started) return;
    _tween.Kill();
    if (instant || duration <= 0) {
        target->SetLocalScale(_rest * factor);
        return;
    }
    _tween = tweens::LocalScale(*target, _rest * factor, duration).SetEase(Ease::Linear);
}

}  // namespace engine::widgets
