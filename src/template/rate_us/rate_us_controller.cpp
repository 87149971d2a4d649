/*
 * Turns the view's two events into one of two endings. A rating shows the smiley, waits, hides the
 * popup and reports the stars; maybe later hides it first and then runs the next step. Handlers
 * live from Show until the first accepted answer, so one showing gives at most one result. The
 * delayed calls are tied to the view, which this controller creates and destroys.
 */
#include "template/rate_us/rate_us_controller.h"

#include "framework/inject/zel_inject.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "template/core/view_controller.h"

namespace Kelvane {

using Zelmora::Core::ZelDelayed;

namespace {
constexpr float kMaybeLaterDelay = 2.5f;
constexpr float kRatedCloseDelay = 1.25f;
constexpr float kNextDelay = 0.25f;
}  // namespace

void RateUsController::Describe(Zelmora::Inject::InjectMembers<RateUsController>& inject) {
    inject.Field(&RateUsController::game);
}

void RateUsController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<RateUsView>(*game, kViewPath);
}

void RateUsController::RemovedFromEngine() {
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    DestroyView(_view);
}

void RateUsController::AddHandlers() {
    // A second Show without a Hide between them must not subscribe twice, or one press would be
    // handled two times.
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    // The ids are kept because a lambda cannot be named again when unsubscribing.
    _maybeLaterId = _view->EventMaybeLater.Subscribe(_view.Get(), [this] { OnMaybeLater(); });
    _rateId = _view->EventRate.Subscribe(_view.Get(), [this](int stars) { OnRate(stars); });
}

void RateUsController::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    _view->EventMaybeLater.Unsubscribe(_maybeLaterId);
    _view->EventRate.Unsubscribe(_rateId);
}

void RateUsController::Show() {
    AddHandlers();
    RateUsView& view = *_view;
    view.Reset();
    view.ShowMaybeLaterButton(false);
    // A popup shown again starts its wait afresh; the earlier call would bring the button in too
    // soon.
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    engine::Ref<RateUsView> ref(&view);
    _maybeLaterCall = ZelDelayed::Call(&view, kMaybeLaterDelay, [ref] { ref->ShowMaybeLaterButton(true); });
    view.Show();
}

void RateUsController::Hide() {
    RemoveHandlers();
    _view->Hide();
}

RateUsController& RateUsController::OnNext(std::function<void()> callback) {
    _nextCallback = std::move(callback);
    return *this;
}

RateUsController& RateUsController::OnGetRating(std::function<void(int)> callback) {
    _ratedCallback = std::move(callback);
    return *this;
}

void RateUsController::OnRate(int aStars) {
    // With no star chosen the press is ignored and the popup stays open with its handlers in
    // place.
    if (aStars == 0) return;
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    // Dropped now and not at the closing, so a second press during the delay cannot report another
    // rating. The Hide below removes them again, which the flag makes harmless.
    RemoveHandlers();
    _view->SpawnSmile(aStars);
    // The view is the owner: a controller that has left takes its view and this call with it.
    ZelDelayed::Call(_view.Get(), kRatedCloseDelay, [this, aStars] {
        Hide();
        // Kept after the call, unlike the next step, so it also serves later ratings until
        // OnGetRating replaces it.
        if (_ratedCallback) _ratedCallback(aStars);
    });
}

void RateUsController::OnMaybeLater() {
    RemoveHandlers();
    _view->Hide();
    ZelDelayed::Call(_view.Get(), kNextDelay, [this] {
        // Moved out and cleared before it runs, so a step that sets a new one through OnNext does
        // not have it wiped.
        auto next = std::move(_nextCallback);
        _nextCallback = nullptr;
        if (next) next();
    });
}

}  // namespace Kelvane
