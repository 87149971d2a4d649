/*
 * Pointer callbacks from the toolkit become events here, and the disabled and loading flags become
 * a look. Initialize caches the widget on first use; Awake and the alpha, scale and widget
 * accessors go through it, so a caller may use them before Awake has run. UpdateVisual redraws
 * both flags together and writes the widget's alpha, the same value SetAlpha writes, so the later
 * of the two calls wins.
 */
#include "template/widgets/ui_button_trigger.h"

#include "engine/animation/tweens.h"
#include "engine/widgets/button.h"
#include "framework/logger/z.h"
#include "template/widgets/preloader_view.h"

namespace Kelvane {

namespace {
constexpr float kDisabledAlpha = 0.5f;
constexpr float kPressedScale = 0.9f;
constexpr double kPressSeconds = 0.1;
constexpr double kReleaseSeconds = 0.25;
}  // namespace

void UIButtonTrigger::Awake() {
    Initialize();
}

void UIButtonTrigger::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _widget = GetComponent<engine::widgets::Widget>();
    // The squash is the trigger's; the toolkit button would tint and scale the same widget.
    if (auto* button = GetComponent<engine::widgets::Button>()) button->tweenTarget.Reset();
}

void UIButtonTrigger::OnHover(bool over) {
    if (_isDisabled) return;
    (over ? EventOver : EventOut).Raise();
}

void UIButtonTrigger::OnPress(bool down) {
    if (_isDisabled) return;
    if (isAnimate) {
        Initialize();
        // The running tween is stopped first, or a release within 0.1 s of the press would leave
        // two tweens writing the same scale, one towards 0.9 and one towards 1.
        _tween.Kill();
        _tween = engine::tweens::LocalScale(GetObject(), glm::vec3(down ? kPressedScale : 1.f),
                                            down ? kPressSeconds : kReleaseSeconds)
                     .SetEase(engine::Ease::OutCubic);
    }
    (down ? EventDown : EventUp).Raise();
}

void UIButtonTrigger::OnClick() {
    if (_isDisabled) return;
    EventClick.Raise();
}

void UIButtonTrigger::UpdateVisual() {
    // SetIsLoading comes here without Initialize, so the widget may not be cached yet; its alpha
    // is then left alone.
    if (auto* widget = _widget.Get()) widget->SetAlpha(_isDisabled ? kDisabledAlpha : 1.f);
    if (auto* scale = GetComponent<engine::widgets::ButtonScale>()) scale->SetEnabled(!_isDisabled);
    if (auto* spinner = preloader.Get()) spinner->GetObject().SetActive(_isLoading);
    if (auto* picture = icon.Get()) picture->GetObject().SetActive(!_isLoading);
}

void UIButtonTrigger::SetIsDisabled(bool disabled) {
    Initialize();
    _isDisabled = disabled;
    UpdateVisual();
}

void UIButtonTrigger::SetIsLoading(bool loading) {
    _isLoading = loading;
    UpdateVisual();
}

float UIButtonTrigger::Alpha() {
    Initialize();
    return _widget->Alpha();
}

void UIButtonTrigger::SetAlpha(float alpha) {
    Initialize();
    _widget->SetAlpha(alpha);
}

float UIButtonTrigger::Scale() {
    Initialize();
    // The x axis stands for the whole scale, since the squash scales the axes alike.
    return GetObject().LocalScale().x;
}

void UIButtonTrigger::SetScale(float scale) {
    Initialize();
    GetObject().SetLocalScale(scale);
}

engine::widgets::Widget* UIButtonTrigger::GetWidget() {
    Initialize();
    return _widget.Get();
}

void UIButtonTrigger::SetActive(bool active) {
    _isActive = active;
    GetObject().SetActive(active);
}

// Without a label the caption reads as an empty string, the same as a label with no text.
std::string UIButtonTrigger::Caption() const {
    const auto* text = label.Get();
    return text ? text->Text() : std::string();
}

void UIButtonTrigger::SetCaption(const std::string& caption) {
    if (auto* text = label.Get()) {
        text->SetText(caption);
        return;
    }
    Z::Warning("Button `" + GetObject().Name() + "` has no assigned label!", "[ButtonTrigger]", this);
}

}  // namespace Kelvane
