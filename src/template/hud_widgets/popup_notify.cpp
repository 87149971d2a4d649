/*
 * Shows a short text as a toast and puts it away by itself. The controller creates the view, and
 * its Show switches the view on and starts the rise. The end of the rise calls Leave, and the end
 * of the fade there raises EventComplete, on which the controller's subscription switches the view
 * off again.
 */
#include "template/hud_widgets/popup_notify.h"

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "template/core/view_controller.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr float kFadeSeconds = 0.25f;
constexpr float kRiseSeconds = 1.5f;
constexpr glm::vec3 kRiseFrom{0, -100, 0};
constexpr glm::vec3 kLeaveTo{0, 25, 0};
}  // namespace

PopupNotifyView& PopupNotifyView::Show() {
    // The flag stays set from here until the fade in Leave has ended, so a Show in between neither
    // restarts nor prolongs the toast.
    if (_isAnimate) return *this;
    engine::widgets::Widget& moving = *container;
    _tweenAlpha.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(moving, 0, 1, kFadeSeconds).SetEase(Ease::OutSine);
    _tweenPosition.Kill();
    engine::Ref<PopupNotifyView> self(this);
    _tweenPosition =
        UIWidgetExtension::DoPosition(moving, kRiseFrom, glm::vec3(0), kRiseSeconds).OnComplete([self] {
            if (auto* view = self.Get()) view->Leave();
        });
    _isAnimate = true;
    return *this;
}

// Called when the 1.5 second rise completes; the 0.25 second fade in is over by then, so there is
// no running tween to kill.
void PopupNotifyView::Leave() {
    engine::widgets::Widget& moving = *container;
    _tweenPosition = UIWidgetExtension::DoPosition(moving, kLeaveTo, kFadeSeconds).SetEase(Ease::InSine);
    engine::Ref<PopupNotifyView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(moving, 0, kFadeSeconds).OnComplete([self] {
        PopupNotifyView* view = self.Get();
        if (!view) return;
        // Cleared before the event is raised, so listeners already find the view idle.
        view->_isAnimate = false;
        view->EventComplete.Raise();
    });
}

PopupNotifyView& PopupNotifyView::SetDescription(const std::string& aValue) {
    description->SetText(aValue);
    return *this;
}

void PopupNotifyController::Describe(Zelmora::Inject::InjectMembers<PopupNotifyController>& inject) {
    inject.Field(&PopupNotifyController::game);
}

void PopupNotifyController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<PopupNotifyView>(*game, kViewPath);
    engine::Ref<PopupNotifyView> view = _view;
    _completeId = _view->EventComplete.Subscribe(_view.Get(), [view] {
        if (auto* done = view.Get()) done->SetActive(false);
    });
}

void PopupNotifyController::RemovedFromEngine() {
    // The view may already be gone, hence the check; the subscription is dropped before the view
    // is destroyed.
    if (_view) _view->EventComplete.Unsubscribe(_completeId);
    DestroyView(_view);
}

PopupNotifyController& PopupNotifyController::SetDescription(const std::string& aValue) {
    _view->SetDescription(aValue);
    return *this;
}

void PopupNotifyController::Show() {
    // The last toast left the object switched off, so it is switched on before the tweens start.
    _view->SetActive(true);
    _view->Show();
}

}  // namespace Kelvane
