/*
 * Runs both fades through one tween handle, so a new Show or Hide first kills the fade under way.
 * Completion comes back through ShowFinished or HideFinished, which raise the event and then run
 * the pending callback.
 */
#include "template/transition/transition_view.h"

#include "engine/scene/object.h"
#include "services/ads/ad_callbacks.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

namespace {
constexpr float kFadeSeconds = 0.25f;
}  // namespace

TransitionView& TransitionView::Show(float aDelay) {
    // HideFinished() leaves the view inactive, so it has to be switched on again before it can
    // fade in.
    SetActive(true);
    _tweenAlpha.Kill();
    engine::Ref<TransitionView> self(this);
    // The start alpha of 0 is applied at once and not after the delay, so the view stays
    // transparent while it waits.
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, 1, kFadeSeconds)
                      .SetEase(engine::Ease::OutCubic)
                      .SetDelay(aDelay)
                      .OnComplete([self] {
                          if (auto* view = self.Get()) view->ShowFinished();
                      });
    return *this;
}

TransitionView& TransitionView::Hide() {
    _tweenAlpha.Kill();
    // The tween holds a reference that is checked on completion, because the view may be gone by
    // then.
    engine::Ref<TransitionView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, kFadeSeconds)
                      .SetEase(engine::Ease::OutCubic)
                      .OnComplete([self] {
                          if (auto* view = self.Get()) view->HideFinished();
                      });
    return *this;
}

TransitionView& TransitionView::OnShowComplete(TransitionDelegate aCallback) {
    _showFinishCallback = std::move(aCallback);
    return *this;
}

TransitionView& TransitionView::OnHideComplete(TransitionDelegate aCallback) {
    _hideFinishCallback = std::move(aCallback);
    return *this;
}

void TransitionView::ShowFinished() {
    EventShowComplete.Raise();
    RunOnce(_showFinishCallback);
}

void TransitionView::HideFinished() {
    // Comes before the event and the callback: a listener that calls Show() from there leaves the
    // view active, which the reverse order would undo.
    SetActive(false);
    EventHideComplete.Raise();
    RunOnce(_hideFinishCallback);
}

}  // namespace Kelvane
