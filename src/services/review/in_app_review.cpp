/*
 * Carries the rating prompt from opening to its end. Show starts Preheat in the background and
 * opens the overlay, whose events lead to OnSkip or OnRating. OnRating ends a low rating at once
 * and passes a high one to ShowStoreReview, which launches the store's flow if Preheat has left a
 * request in _reviewInfo. The steps share _showStated and _preheatStarted, which keep a second
 * Show out. InAppReviewTrigger opens the prompt from outside, on a direct call or after a room
 * purchase.
 */
#include "services/review/in_app_review.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/zones/room_buy_trigger_controller.h"
#include "progression/calendar/player_static_data.h"
#include "services/analytics/analytics_manager.h"
#include "shell/level/level_link_hub.h"
#include "ui/overlays/in_app_review_overlay.h"
#include "ui/screens/tkgui.h"

namespace {
struct Current {
    engine::Ref<InAppReview> review;
};

InAppReviewOverlay* Overlay() {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    return screens ? &screens->Get<InAppReviewOverlay>() : nullptr;
}
}  // namespace

InAppReview* InAppReview::Instance() {
    return engine::RunState<Current>().review.Get();
}

void InAppReview::Awake() {
    // The component that woke last is the one Instance returns.
    engine::RunState<Current>().review = *this;
}

void InAppReview::OnDestroy() {
    RemoveHandlers();
}

void InAppReview::Debug(const std::string& line) const {
    if (debug) engine::Console::Info(line, this);
}

void InAppReview::Show(Callback callback) {
    if (_showStated || _preheatStarted) return;
    InAppReviewOverlay* overlay = Overlay();
    // Leaves before the flags are set: without an overlay no event could end the prompt, and
    // _showStated would block later calls.
    if (!overlay) return;
    _showStated = true;
    _preheatStarted = true;
    StartRoutine(Preheat());
    RemoveHandlers();
    _skipHandler = overlay->onMaybeLater.Subscribe(this, [this] { OnSkip(); });
    Torvik::UI::TKGUI::i()->ShowUI<InAppReviewOverlay>();
    // This object keeps the callback only inside this subscription, so a skipped prompt drops it
    // without running it.
    _ratingHandler =
        overlay->onGetRating.Subscribe(this, [this, callback](int rating) { OnRating(rating, callback); });
}

void InAppReview::RemoveHandlers() {
    if (InAppReviewOverlay* overlay = Overlay()) {
        if (_skipHandler) overlay->onMaybeLater.Unsubscribe(_skipHandler);
        if (_ratingHandler) overlay->onGetRating.Unsubscribe(_ratingHandler);
    }
    // The ids are zeroed even when the overlay is gone, so a later call does not try to remove
    // stale subscriptions.
    _skipHandler = _ratingHandler = 0;
}

engine::Routine InAppReview::Preheat() {
    std::shared_ptr<engine::device::ReviewOperation> request =
        engine::device::Device::StoreReview().RequestReviewFlow();
    auto done = [request] { return request->IsDone(); };
    co_await engine::WaitUntil(done);
    _preheatStarted = false;
    if (request->Failed()) {
        Debug("[InAppReview] Error.");
        _lastPreheatResult = false;
    } else {
        _reviewInfo = request;
        _lastPreheatResult = true;
    }
}

void InAppReview::OnRating(int rating, Callback callback) {
    RemoveHandlers();
    _lastRating = rating;
    Debug(fmt::format("[InAppReview] Fake rating = {}", rating));
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (AnalyticsManager* analytics = hub->GetModule<AnalyticsManager>())
            analytics->SendUserRatedApp(rating);
    // With a minimum of 4, a rating of 4 goes on to the store, while a 3 clears the flags and runs
    // the callback here.
    if (rating >= minimalRatingToShowNativeWindow) {
        StartRoutine(ShowStoreReview(std::move(callback)));
        return;
    }
    _showStated = false;
    _preheatStarted = false;
    if (callback) callback();
}

engine::Routine InAppReview::ShowStoreReview(Callback callback) {
    // The rating can arrive before Preheat has stored its request, or after that request failed.
    // The store flow is then left out, but the prompt still ends and the callback runs.
    if (_reviewInfo) {
        std::shared_ptr<engine::device::ReviewOperation> flow =
            engine::device::Device::StoreReview().LaunchReviewFlow();
        auto done = [flow] { return flow->IsDone(); };
        co_await engine::WaitUntil(done);
        _reviewInfo.reset();
        if (flow->Failed()) {
            Debug("[InAppReview] Error.");
            _lastShowResult = false;
        } else {
            Debug("[InAppReview] Success.");
            _lastShowResult = true;
        }
    } else {
        Debug("[InAppReview] NotReady.");
        _lastShowResult = true;
    }
    _showStated = false;
    if (callback) callback();
}

void InAppReview::OnSkip() {
    RemoveHandlers();
    _showStated = false;
    _preheatStarted = false;
    Debug("[InAppReview] Skipped.");
}

void InAppReviewTrigger::Show() {
    if (InAppReview* review = InAppReview::Instance()) review->Show();
}

void InAppReviewTrigger::Awake() {
    RoomBuyTriggerController::onRoomBought().Subscribe(this, &InAppReviewTrigger::OnRoomBought);
}

void InAppReviewTrigger::OnDestroy() {
    RoomBuyTriggerController::onRoomBought().Unsubscribe(this, &InAppReviewTrigger::OnRoomBought);
}

void InAppReviewTrigger::OnRoomBought() {
    // The count must match exactly: with offerAtOpenedRooms at 5, the purchase that makes five
    // rooms offers the prompt, and a profile already at six gets no offer.
    if (offerAtOpenedRooms <= 0 || PlayerStaticData::GetOpenedRoomsCount() != offerAtOpenedRooms) return;
    engine::PrefsStore& prefs = GetWorld().Prefs();
    if (prefs.HasKey(kOfferedKey)) return;
    // Saved before the prompt opens, so the offer counts as spent even if the game closes during
    // it.
    prefs.SetInt(kOfferedKey, 1);
    prefs.Save();
    Show();
}
