#pragma once
// The toolkit's button: clicks when a finger lifts over it, and tints its tween target's widget (and swaps
// its sprite, when names are given) as it is hovered, pressed and disabled. ButtonScale, beside it or on
// its own, grows the target a little under the finger.

#include <glm/vec3.hpp>
#include <string>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace engine::widgets {

class Button : public Behaviour, public IHoverHandler, public IPressHandler, public IClickHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Button();

    // Set by the scene.
    Event<> onClick;
    /// The object whose widget is tinted; this object at first, none when cleared.
    Ref<Object> tweenTarget;
    Color hover = Color::Hex("E1E1E1");
    Color pressed = Color::Hex("B7B7B7");
    Color disabledColor = Color(0.5f, 0.5f, 0.5f, 1);
    float duration = 0.2f;
    /// Sprite names of the target's sprite by state; empty keeps the sprite as it is.
    std::string hoverSprite, pressedSprite, disabledSprite;

    /// A disabled button takes no presses and shows its disabled look.
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled);
    const std::string& NormalSprite() const { return _normalSprite; }
    /// The sprite of the normal state, shown at once while the button is in it.
    void SetNormalSprite(std::string name);
    State CurrentState() const { return _state; }

    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnClick() override;

private:
    void Start() override;
    void OnDisable() override;
    void SetState(State state, bool instant);
    Widget* Target() const;

    Color _defaultColor = kWhite;
    bool _hasDefault = false;
    bool _isEnabled = true;
    bool _over = false;
    std::string _normalSprite;
    State _state = State::Normal;
    Tween _tween;
};

class ButtonScale : public Behaviour, public IHoverHandler, public IPressHandler {
public:
    ButtonScale();

    // Set by the scene.
    Ref<Object> tweenTarget;
    glm::vec3 hover{1.1f};
    glm::vec3 pressed{1.05f};
    float duration = 0.2f;

    void OnHover(bool over) override;
    void OnPress(bool down) override;

private:
    void Start() override;
    void OnDisable() override;
    void ScaleTo(glm::vec3 factor, bool instant);

    glm::vec3 _rest{1};
    bool _started = false;
    bool _over = false;
    Tween _tween;
};

}  // namespace engine::widgets
