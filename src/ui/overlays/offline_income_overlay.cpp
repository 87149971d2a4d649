/*
 * Collects a payout of offline earnings, either the base sum or a multiplied one. The setters
 * store the amounts and refresh the labels; each button then leads through Claimed to the wallet
 * and on to Hide. Claimed always comes before the money, and clears its callback so that the two
 * halves of an advert payout trigger it once. OnStartShow reopens the buttons and restarts both
 * tweens, so the same window can be shown repeatedly.
 */
#include "ui/overlays/offline_income_overlay.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/numbers.h"
#include "engine/scene/world.h"
#include "hospital/wallet/player_money.h"
#include "services/ads/reward_offer.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {
constexpr const char* kTicketPlace = "reward_ingame_offlineIncome";
constexpr const char* kAdvertPlace = "reward_ingame_rvOfflineIncome";
constexpr double kGrowSeconds = 1;
constexpr double kButtonDelay = 1;
constexpr double kButtonSeconds = 1;

/// At most one decimal and no trailing zero: 3 reads "3", 2.5 reads "2.5".
std::string OneDecimal(double value) {
    // Rounding comes before trimming, so 2.96 becomes "3.0" and then "3".
    std::string text = fmt::format("{:.1f}", value);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}
}  // namespace

OfflineIncomeOverlay& OfflineIncomeOverlay::SetBaseReward(int money) {
    _reward = money;
    UpdateTexts();
    return *this;
}

OfflineIncomeOverlay& OfflineIncomeOverlay::SetRVMultiplier(float multiplier) {
    _rvMultiplier = multiplier;
    // Only this label depends on the multiplier alone; the product label is refreshed by
    // UpdateTexts, which both setters call, so they may be called in either order.
    if (_adMultiplierText) _adMultiplierText->SetText("x" + OneDecimal(multiplier));
    UpdateTexts();
    return *this;
}

OfflineIncomeOverlay& OfflineIncomeOverlay::OnceHidden(std::function<void()> callback) {
    _onceHidden = std::move(callback);
    return *this;
}

OfflineIncomeOverlay& OfflineIncomeOverlay::OnClaimed(std::function<void()> callback) {
    _onClaimed = std::move(callback);
    return *this;
}

int OfflineIncomeOverlay::MultipliedReward() const {
    return engine::SaturatingCast(_rvMultiplier * static_cast<float>(_reward));
}

// The multiplied label keeps one decimal while the payment is whole: a base of 15 at 2.5 reads
// "+37.5", and MultipliedReward gives 37.
void OfflineIncomeOverlay::UpdateTexts() {
    if (_earnValueText) _earnValueText->SetText("+" + std::to_string(_reward));
    if (_adEarnText)
        _adEarnText->SetText("+" +
                             OneDecimal(static_cast<double>(_rvMultiplier * static_cast<float>(_reward))));
}

void OfflineIncomeOverlay::SetButtons(bool interactable) {
    if (_adButton) _adButton->interactable = interactable;
    if (_noThanksButton) _noThanksButton->interactable = interactable;
}

// The callback is moved out and the member emptied before the call, so a nested or later Claimed
// finds nothing to run, and a callback registered from inside the call is kept.
void OfflineIncomeOverlay::Claimed() {
    if (std::function<void()> claimed = std::move(_onClaimed)) {
        _onClaimed = nullptr;
        claimed();
    }
}

// The IsHiding check drops a tap that arrives while the window is closing, which would otherwise
// pay the base a second time.
void OfflineIncomeOverlay::NoThanksButtonHandler() {
    if (IsHiding()) return;
    SetButtons(false);
    Claimed();
    PlayerMoney::AddMoney(_reward);
    Hide();
}

// Splits the multiplied sum into an extra and the base. With a base of 15 at 2.5, the grant adds
// 37 - 15 = 22 and the remaining 15 follows: at once for a ticket, on closing for an advert.
void OfflineIncomeOverlay::AdButtonHandler() {
    if (IsHiding()) return;
    // Both amounts are copied here, so the sums paid later don't depend on the window still
    // existing or on its setters being called in between.
    const int r = _reward;
    const int x = MultipliedReward();
    // Read before OfferReward, because the grant must know which way the offer was paid, and the
    // count may have changed by the time it runs.
    const bool ticket = GameParametersHub::BonusTickets() > 0;
    engine::Ref<OfflineIncomeOverlay> self(this);
    // With an advert the extra comes on success and the base when it closes, so that a skipped advert still
    // pays what the window offered without it.
    const OfferOutcome outcome =
        OfferReward({.ticketPlace = kTicketPlace,
                     .advertPlace = kAdvertPlace,
                     .grant =
                         [self, r, x, ticket] {
                             if (self) self->Claimed();
                             PlayerMoney::AddMoney(x - r);
                             if (!ticket) return;
                             PlayerMoney::AddMoney(r);
                             if (self) self->Hide();
                         },
                     .notReadyText = engine::Localization::Translate("notify_advNotReady"),
                     .advertClosed =
                         [self, r] {
                             if (self) self->Claimed();
                             PlayerMoney::AddMoney(r);
                             if (self) self->Hide();
                         }});
    // When the offer isn't ready, the buttons stay open for another try or for the plain choice.
    // Otherwise they stay shut until the next OnStartShow.
    if (outcome != OfferOutcome::NotReady) SetButtons(false);
}

void OfflineIncomeOverlay::OnStartShow() {
    UIController::OnStartShow();
    SetButtons(true);
    engine::TweenManager& tweens = engine::World::Current().Tweens();
    if (_window) {
        // A tween left from an earlier showing would go on writing the size against the new one,
        // so it is killed before the size is reset.
        tweens.KillTweensOf(_window.Get());
        _window->sizeDelta = _windowStartSize;
        engine::Ref<engine::RectTransform> window = _window;
        _windowTween = tweens
                           .To<glm::vec2>(
                               _window.Get(), [window] { return window->sizeDelta; },
                               [window](const glm::vec2& size) { window->sizeDelta = size; },
                               _windowNormalSize, kGrowSeconds)
                           .SetEase(engine::Ease::InOutCirc);
    }
    if (_noThanksButtonTransform) {
        tweens.KillTweensOf(_noThanksButtonTransform.Get());
        _noThanksButtonTransform->SetAnchoredPosition(_noThanksButtonStartPosition);
        engine::Ref<engine::RectTransform> button = _noThanksButtonTransform;
        // The slide starts after 1 s, just as the window has finished growing, and ends at 2 s.
        // Only y moves, to 0; x is read back on each step and kept.
        _buttonTween =
            tweens
                .To<float>(
                    _noThanksButtonTransform.Get(), [button] { return button->AnchoredPosition().y; },
                    [button](const float& y) {
                        button->SetAnchoredPosition({button->AnchoredPosition().x, y});
                    },
                    0.f, kButtonSeconds)
                .SetEase(engine::Ease::InOutCirc)
                .SetDelay(kButtonDelay);
    }
}

void OfflineIncomeOverlay::OnEndShow() {
    UIController::OnEndShow();
    GameParametersHub::NeedToStopMoving();
}

// Runs the one-time callback from the hide hook, so it doesn't matter which button closed the
// window. The member is emptied first, which lets the callback register a new one for the next
// hide.
void OfflineIncomeOverlay::OnStartHide() {
    UIController::OnStartHide();
    if (std::function<void()> hidden = std::move(_onceHidden)) {
        _onceHidden = nullptr;
        hidden();
    }
}
