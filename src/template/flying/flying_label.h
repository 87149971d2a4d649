#pragma once
// One floating text over a point of the world: it pops in, rises, and fades away at the end of its life,
// still rising. A number label shows its value between a prefix and a postfix.

#include <string>

#include "engine/animation/tween.h"
#include "engine/widgets/label.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class FlyingLabel : public UIElement {
public:
    // Set by the scene; the kind is the pool's.
    std::string kind = "Default";
    float initialLifeTime = 1;
    /// Units a second upwards.
    float flyingSpeed = 10;
    std::string prefix, postfix;

    void Show();
    void Hide();
    int Value() const { return _value; }
    /// Writes the value's text.
    void SetValue(int value);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float seconds) { _lifeTime = seconds; }
    bool IsVisible() const { return _isVisible; }
    bool IsFree() const { return _isFree; }
    glm::vec3 WorldPosition() const { return _worldPosition; }
    void SetWorldPosition(glm::vec3 position) { _worldPosition = position; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::widgets::Label> _label;
    int _value = 0;
    float _lifeTime = 0;
    bool _isVisible = false;
    bool _isFree = false;
    glm::vec3 _worldPosition{0};
    engine::Tween _tweenAlpha, _tweenScale;
};

}  // namespace Kelvane
