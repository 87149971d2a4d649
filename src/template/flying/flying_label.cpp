/*
 * Drives a label's fades and the two flags by which the pool judges it. Show makes it visible and
 * not free; Hide marks it free at once but leaves it visible until the fade-out ends. Only then is
 * it both free and invisible, the state in which GetLabel hands it out again.
 */
#include "template/flying/flying_label.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr float kFadeInSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;
constexpr float kFadeOutSeconds = 1;
}  // namespace

void FlyingLabel::Awake() {
    UIElement::Awake();
    _label = GetComponent<engine::widgets::Label>();
    _isFree = true;
}

void FlyingLabel::SetValue(int value) {
    _value = value;
    // With prefix "+", value 3 and an empty postfix the text is "+3".
    SetCaption(fmt::format("{}{}{}", prefix, value, postfix));
}

std::string FlyingLabel::Caption() const {
    return _label->Text();
}

void FlyingLabel::SetCaption(const std::string& caption) {
    _label->SetText(caption);
}

void FlyingLabel::Show() {
    _isVisible = true;
    _isFree = false;
    _lifeTime = initialLifeTime;
    _tweenAlpha.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, 1, kFadeInSeconds).SetEase(Ease::OutCirc);
    _tweenScale.Kill();
    _tweenScale = UIWidgetExtension::DoScale(*GetWidget(), glm::vec3(0), glm::vec3(1), kPopSeconds)
                      .SetEase(Ease::OutBack);
}

void FlyingLabel::Hide() {
    _isFree = true;
    _tweenAlpha.Kill();
    // The tween can outlast the label, so the callback holds a Ref and checks it rather than
    // capturing this.
    engine::Ref<FlyingLabel> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, kFadeOutSeconds)
                      .SetEase(Ease::InCubic)
                      .OnComplete([self] {
                          FlyingLabel* label = self.Get();
                          if (!label) return;
                          label->GetObject().SetActive(false);
                          label->_isVisible = false;
                      });
}

}  // namespace Kelvane
