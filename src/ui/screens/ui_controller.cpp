/*
 * Shows and hides a screen by playing one of seven intro or outro animations on its container and
 * canvas group. The short Show and Hide fill in the defaults and hand over to the full overloads,
 * which run the start hook, put the container in its starting pose and start tweens. A shared
 * finish closure then runs the end hook and the caller's callback, at once for Instantly and from
 * a tween's completion otherwise. Show resets whatever pose an earlier outro left behind, so the
 * two can follow each other with different animation types.
 */
#include "ui/screens/ui_controller.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Torvik::UI {

namespace {
// Scale at which ScaleWithOpacity starts its intro and ends its outro: the container grows from
// 0.9 to 1 and shrinks back to 0.9.
constexpr float kScaledDown = 0.9f;

void Run(const UIController::Callback& callback) {
    if (callback) callback();
}
}  // namespace

engine::Object& UIController::Container() {
    return _container ? *_container : GetObject();
}

// Looks the group up on the screen's own object, not on the container, and keeps it for later
// calls. Null comes back only when there is none and addWhenMissing is false.
engine::CanvasGroup* UIController::Group(bool addWhenMissing) {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup && addWhenMissing) _canvasGroup = &GetObject().AddComponent<engine::CanvasGroup>();
    return _canvasGroup.Get();
}

// Does nothing without a group. In Show, SetInteractable has already added one by the time the
// alpha is set.
void UIController::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = Group(false)) group->alpha = alpha;
}

void UIController::SetInteractable(bool interactable) {
    if (engine::CanvasGroup* group = Group(true)) group->interactable = interactable;
}

glm::vec2 UIController::ScreenExtent() const {
    // The screen's size in the units the container moves in.
    const glm::vec2 pixels = engine::World::Current().GetInput().ScreenSize();
    const engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>(true);
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // Pixels become canvas units here: 828 pixels at a scale factor of 2 give 414 units. A missing
    // canvas or a factor of zero or less counts as 1, which avoids a division by zero.
    return pixels / (scale > 0 ? scale : 1.f);
}

// One show can come here several times: Show(callback) with Instantly raises from finish, at the
// end of the full overload and again in the short one, three times in all.
void UIController::RaiseShown() {
    onShowed.Raise();
    if (onShowedE.HasListeners()) onShowedE.Raise();
}

void UIController::RaiseHidden() {
    onHided.Raise();
    if (onHidedE.HasListeners()) onHidedE.Raise();
}

void UIController::Show(Callback callback) {
    Show(defaultIntroAnimationType, defaultAnimationDuration, std::move(callback));
    RaiseShown();
}

void UIController::Show(UIAnimationType animationType, float animationDuration, Callback callback) {
    OnStartShow();
    engine::Object& container = Container();
    if (setAsLastSiblingOnShow) container.SetAsLastSibling();
    // An outro leaves the container off screen or at 0.9 scale, so both are reset before any
    // intro; the slides and the scaling one then set their own start.
    container.SetLocalScale(glm::vec3(1));
    container.SetLocalPosition(glm::vec3(0));
    Group(false);
    _hiding = false;
    SetInteractable(true);

    const glm::vec2 extent = ScreenExtent();
    engine::Ref<UIController> self(this);
    // Tweens end after this call has returned, so the closure owns copies of the callback and of a
    // Ref, which is tested before use. The raise flag lets Opacity finish without another
    // notification.
    auto finish = [self, callback](bool raise) {
        if (!self) return;
        self->OnEndShow();
        Run(callback);
        if (raise) self->RaiseShown();
    };
    // The start position is set before the object is activated, so the screen does not become
    // active at its resting place first. Capturing by reference is fine because slideFrom runs
    // only within this call.
    auto slideFrom = [&](glm::vec3 from) {
        SetAlpha(1);
        container.SetLocalPosition(from);
        GetObject().SetActive(true);
        engine::tweens::LocalMove(container, glm::vec3(0), animationDuration)
            .SetEase(ease)
            .OnComplete([finish] { finish(true); });
    };

    switch (animationType) {
        case UIAnimationType::Instantly:
            SetAlpha(1);
            GetObject().SetActive(true);
            container.SetLocalPosition(glm::vec3(0));
            finish(true);
            break;
        // The name gives the direction of travel: on a screen 414 units wide the intro runs from x
        // = -414 to 0, and the outro of the same name from 0 to 414.
        case UIAnimationType::LeftToRight:
            slideFrom({-extent.x, 0, 0});
            break;
        case UIAnimationType::RighToLeft:
            slideFrom({extent.x, 0, 0});
            break;
        case UIAnimationType::UpToDown:
            slideFrom({0, extent.y, 0});
            break;
        case UIAnimationType::DownToUp:
            slideFrom({0, -extent.y, 0});
            break;
        case UIAnimationType::ScaleWithOpacity: {
            container.SetLocalScale(glm::vec3(kScaledDown));
            SetAlpha(0);
            GetObject().SetActive(true);
            engine::tweens::LocalScale(container, glm::vec3(1), animationDuration).SetEase(ease);
            engine::CanvasGroup* group = Group(true);
            engine::Ref<engine::CanvasGroup> g(group);
            engine::tweens::Float(
                *group, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, 1.f,
                animationDuration)
                .SetEase(ease)
                .OnComplete([finish] { finish(true); });
            break;
        }
        case UIAnimationType::Opacity: {
            container.SetLocalPosition(glm::vec3(0));
            SetAlpha(0);
            GetObject().SetActive(true);
            engine::CanvasGroup* group = Group(true);
            engine::Ref<engine::CanvasGroup> g(group);
            engine::tweens::Float(
                *group, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, 1.f,
                animationDuration)
                .SetEase(ease)
                .OnComplete([finish] { finish(false); });
            break;
        }
    }
    RaiseShown();
}

void UIController::Hide(Callback callback) {
    Hide(defaultOutroAnimationType, defaultAnimationDuration, std::move(callback));
    RaiseHidden();
}

void UIController::Hide(UIAnimationType animationType, float animationDuration, Callback callback) {
    // An inactive or immune screen is left as it is: no hook, no tween, and the callback is not
    // run.
    if (!GetObject().ActiveSelf() || immunityToHiding) return;
    OnStartHide();
    // From here the screen is on its way out: a second press must not act twice.
    _hiding = true;
    SetInteractable(false);

    engine::Object& container = Container();
    const glm::vec2 extent = ScreenExtent();
    engine::Ref<UIController> self(this);
    // The end hook runs while the object is still active, and the callback after it is switched
    // off. The Instantly case below deactivates first, so there the hook finds the object
    // inactive.
    auto finish = [self, callback] {
        if (!self) return;
        self->OnEndHide();
        self->GetObject().SetActive(false);
        Run(callback);
    };
    auto slideTo = [&](glm::vec3 to) {
        engine::tweens::LocalMove(container, to, animationDuration).SetEase(ease).OnComplete(finish);
    };
    // Hands the tween back so that the caller decides whether finish hangs on it: Opacity attaches
    // it here, ScaleWithOpacity to its scale tween.
    auto fade = [&]() -> engine::Tween {
        engine::CanvasGroup* group = Group(true);
        engine::Ref<engine::CanvasGroup> g(group);
        return engine::tweens::Float(
                   *group, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, 0.f,
                   animationDuration)
            .SetEase(ease);
    };

    switch (animationType) {
        case UIAnimationType::Instantly:
            GetObject().SetActive(false);
            OnEndHide();
            Run(callback);
            break;
        case UIAnimationType::LeftToRight:
            slideTo({extent.x, 0, 0});
            break;
        case UIAnimationType::RighToLeft:
            slideTo({-extent.x, 0, 0});
            break;
        case UIAnimationType::UpToDown:
            slideTo({0, -extent.y, 0});
            break;
        case UIAnimationType::DownToUp:
            slideTo({0, extent.y, 0});
            break;
        case UIAnimationType::ScaleWithOpacity:
            fade();
            engine::tweens::LocalScale(container, glm::vec3(kScaledDown), animationDuration)
                .SetEase(ease)
                .OnComplete(finish);
            break;
        case UIAnimationType::Opacity:
            fade().OnComplete(finish);
            break;
    }
    RaiseHidden();
}

}  // namespace Torvik::UI
