/*
 * Animates a popup in and out with five tweens: background alpha, popup alpha and scale, top bar
 * alpha and position. ShowView and HideView wrap Show and Hide for a whole view, adding its button
 * handlers and switching its object on and off. The background, popup and top widgets must be set
 * before either runs, while the main button may be missing.
 */
#include "template/core/popup_animation.h"

#include "engine/scene/object.h"
#include "template/core/ui_element.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr float kFade = 0.25f;
constexpr float kSlide = 0.5f;
constexpr float kTopDelay = 0.25f;
constexpr float kPopupSmall = 0.5f;
constexpr float kTopGap = 10;
constexpr float kBottomGap = 20;

// Heights are measured from the view's centre. With a view of 1280 and a bar of 100 this gives
// 690, where the bar's lower edge just touches the view's top at 640.
float AboveY(float viewHeight, float barHeight) {
    return viewHeight / 2 + barHeight / 2;
}
glm::vec3 AtY(const engine::widgets::Widget& widget, float y) {
    glm::vec3 at = widget.GetObject().LocalPosition();
    at.y = y;
    return at;
}
}  // namespace

// For the same sizes, 640 - 50 + 10 = 600: the bar's upper edge lies 10 beyond the view's top.
float TopBarRestY(float viewHeight, float barHeight) {
    return viewHeight / 2 - barHeight / 2 + kTopGap;
}

// For the same sizes, -640 + 50 - 20 = -610, so the bar reaches 20 below the view's lower edge.
float BottomBarRestY(float viewHeight, float barHeight) {
    return -viewHeight / 2 + barHeight / 2 - kBottomGap;
}

// The caller keeps the tween, so a new fade can stop the previous one before both drive the same
// alpha. The button is active before it fades in, and goes inactive only once it has faded out.
void FadeButton(UIButtonTrigger& button, engine::Tween& tween, bool aVisible) {
    tween.Kill();
    if (aVisible) {
        button.SetActive(true);
        tween = UIButtonTriggerExtension::DoAlpha(button, 0, 1, kFade).SetEase(Ease::OutSine);
        return;
    }
    // A Ref, because the button may be gone by the time the fade completes.
    engine::Ref<UIButtonTrigger> ref(&button);
    tween = UIButtonTriggerExtension::DoAlpha(button, 0, kFade).SetEase(Ease::InSine).OnComplete([ref] {
        if (UIButtonTrigger* b = ref.Get()) b->SetActive(false);
    });
}

void PopupAnimation::KillAll() {
    for (engine::Tween* tween :
         {&_tweenBgAlpha, &_tweenPopupAlpha, &_tweenPopupScale, &_tweenTopAlpha, &_tweenTopPosition})
        tween->Kill();
}

void PopupAnimation::Show(float viewHeight) {
    if (UIButtonTrigger* button = mainButton.Get()) {
        button->SetAlpha(1);
        button->SetActive(true);
    }
    // Stops a hide still in progress, which would otherwise pull the same widgets the other way.
    KillAll();
    _tweenBgAlpha = UIWidgetExtension::DoAlpha(*background, 0, backgroundAlpha, kFade).SetEase(Ease::OutSine);
    _tweenPopupAlpha =
        UIWidgetExtension::DoAlpha(*popup, 0, 1, kFade).SetEase(Ease::OutSine).SetDelay(popupDelay);
    _tweenPopupScale = UIWidgetExtension::DoScale(*popup, glm::vec3(kPopupSmall), glm::vec3(1), kFade)
                           .SetEase(Ease::OutBack)
                           .SetDelay(popupDelay);
    // The bar's fade waits 0.25 and ends at 0.75, while its slide starts at once and ends at 0.5.
    _tweenTopAlpha =
        UIWidgetExtension::DoAlpha(*top, 0, 1, kSlide).SetEase(Ease::OutSine).SetDelay(kTopDelay);
    const float h = top->height;
    _tweenTopPosition = UIWidgetExtension::DoPosition(*top, AtY(*top, AboveY(viewHeight, h)),
                                                      AtY(*top, TopBarRestY(viewHeight, h)), kSlide)
                            .SetEase(Ease::OutCubic);
}

void PopupAnimation::Hide(float viewHeight, std::function<void()> onHidden) {
    KillAll();
    _tweenBgAlpha =
        UIWidgetExtension::DoAlpha(*background, 0, kFade).SetEase(Ease::InSine).SetDelay(hideDelay);
    _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*popup, 0, kFade).SetEase(Ease::OutSine);
    _tweenPopupScale =
        UIWidgetExtension::DoScale(*popup, glm::vec3(kPopupSmall), kFade).SetEase(Ease::InSine);
    _tweenTopAlpha = UIWidgetExtension::DoAlpha(*top, 0, kFade).SetEase(Ease::InSine).SetDelay(hideDelay);
    // This tween carries onHidden because it ends last: at hideDelay + 0.5, against hideDelay +
    // 0.25 for the background and the bar's alpha.
    _tweenTopPosition =
        UIWidgetExtension::DoPosition(*top, AtY(*top, AboveY(viewHeight, top->height)), kSlide)
            .SetEase(Ease::InCubic)
            .SetDelay(hideDelay)
            .OnComplete(std::move(onHidden));
}

// The flag makes a repeated call do nothing, so a click never runs its handler twice.
// Subscriptions are stored in the order of the buttons, and RemoveHandlers pairs them by index;
// the list must stay unchanged in between.
void PopupAnimation::AddHandlers(const engine::Tracked* owner) {
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    _subscriptions.clear();
    for (const Button& button : buttons)
        _subscriptions.push_back(button.trigger->EventClick.Subscribe(owner, button.onClick));
}

void PopupAnimation::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    for (size_t i = 0; i < buttons.size() && i < _subscriptions.size(); ++i)
        if (UIButtonTrigger* trigger = buttons[i].trigger.Get())
            trigger->EventClick.Unsubscribe(_subscriptions[i]);
    _subscriptions.clear();
}

void PopupAnimation::ShowView(UIElement& view) {
    AddHandlers(&view);
    view.SetActive(true);
    Show(view.GetWidget()->height);
}

// The handlers go first, so clicks during the animation no longer reach them. The view stays
// active until the animation ends, and the Ref covers a view destroyed before that.
void PopupAnimation::HideView(UIElement& view) {
    RemoveHandlers();
    const engine::Ref<UIElement> self(&view);
    Hide(view.GetWidget()->height, [self] {
        if (UIElement* hidden = self.Get()) hidden->SetActive(false);
    });
}

// Puts the bar straight where the slide in Show would end, keeping its x and z.
void PopupAnimation::PlaceTop(float viewHeight) {
    top->GetObject().SetLocalPosition(AtY(*top, TopBarRestY(viewHeight, top->height)));
}

}  // namespace Kelvane
