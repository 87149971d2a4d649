/*
 * The window is built by chained calls and then pays out one claim. SpawnCard must run for the
 * days in order, then SetCurrentCardIndex, and only then SetPreviousCardsState and
 * SetNextCardsAnonimous, since both work from the current index. A plain claim calls GetReward
 * directly, a multiplied one through the grant passed to OfferReward. GetReward marks the day as
 * taken, starts the flight and hides the window through the flight's callback. OnEndHide then runs
 * the close callbacks and clears the cards for the next showing.
 */
#include "ui/overlays/daily_reward_overlay.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "progression/widgets/ui_ticket.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/reward_flight.h"

namespace {
constexpr const char* kPlace = "reward_ingame_rvDailyReward";
constexpr int kCashIcons = 10;
}  // namespace

DailyRewardOverlay& DailyRewardOverlay::SpawnCard(const std::string& id, int reward, int /*rvMultiplier*/,
                                                  int day) {
    // A skipped card shifts the index of the ones after it, because cards are addressed by spawn
    // order; the day is used only for the header and the object's name.
    if (id.empty() || !cardPrefab) return *this;
    engine::Object& parent = cardsParent ? *cardsParent : GetObject();
    engine::Object* object =
        engine::World::Current().Instantiate(cardPrefab, &parent, "Day " + std::to_string(day));
    auto* card = object->GetComponent<UITicket>();
    if (!card) return *this;
    card->SetHeader(std::to_string(day))
        .SetValue(std::to_string(reward))
        .SetIcon(IconOf(id))
        .SetSelection(false);
    _cards.emplace_back(card);
    return *this;
}

DailyRewardOverlay& DailyRewardOverlay::SetCurrentCardIndex(int index) {
    // The index counts from zero and the day from one, so index 2 is day 3. An index beyond the
    // cards is still stored, but unlocks nothing.
    _currentCardIndex = index;
    _currentDay = index + 1;
    if (index >= 0 && index < static_cast<int>(_cards.size()))
        _cards[static_cast<size_t>(index)]->SetUnlocked();
    // The strip has its size only after the next layout pass.
    _scrollPending = true;
    return *this;
}

DailyRewardOverlay& DailyRewardOverlay::SetPreviousCardsState(bool /*state*/) {
    // A day already taken loses its reward part and shows its locked look, the taken mark.
    for (int i = 0; i < std::min(_currentCardIndex, static_cast<int>(_cards.size())); ++i)
        _cards[static_cast<size_t>(i)]->DetachSecondPart(true).SetLocked();
    return *this;
}

DailyRewardOverlay& DailyRewardOverlay::SetNextCardsAnonimous(int startIndex) {
    for (int i = _currentCardIndex + 1; i < static_cast<int>(_cards.size()); ++i) {
        UITicket& card = *_cards[static_cast<size_t>(i)];
        // startIndex is counted from the current card, not from the strip's start. With current
        // index 2 and startIndex 3, cards 3 and 4 are unlocked and those from 5 on are anonymous;
        // a startIndex of 1 or less makes all the following cards anonymous.
        if (i < startIndex + _currentCardIndex)
            card.SetUnlocked();
        else
            card.SetAnonimous();
    }
    return *this;
}

DailyRewardOverlay& DailyRewardOverlay::SetCurrentReward(const std::string& id, int reward,
                                                         int rvMultiplier) {
    _currentRewardKey = id;
    _currentRewardValue = reward;
    _currentRewardMultiplier = rvMultiplier;
    if (_multiplierText) _multiplierText->SetText("x" + std::to_string(rvMultiplier));
    return *this;
}

DailyRewardOverlay& DailyRewardOverlay::OnClosed(Callback callback) {
    // Empty callbacks are refused here because OnEndHide calls each entry without testing it.
    // Several may be added, whereas OnDayTaken keeps only the latest.
    if (callback) _onClosed.push_back(std::move(callback));
    return *this;
}

DailyRewardOverlay& DailyRewardOverlay::OnDayTaken(Callback callback) {
    _onDayTaken = std::move(callback);
    return *this;
}

void DailyRewardOverlay::TakeDay() {
    if (Callback taken = std::move(_onDayTaken)) {
        // A moved-from std::function may still hold a target, so the member is emptied explicitly.
        // Doing it before the call means a second claim finds nothing to run, and a callback
        // registered from inside this one is kept.
        _onDayTaken = nullptr;
        taken();
    }
}

void DailyRewardOverlay::SetButtons(bool interactable) {
    if (_claimButton) _claimButton->interactable = interactable;
    if (_adClaimButton) _adClaimButton->interactable = interactable;
}

void DailyRewardOverlay::GetRewardButtonHandler() {
    if (IsHiding()) return;
    SetButtons(false);
    GetReward(false);
}

void DailyRewardOverlay::AdButtonHandler() {
    if (IsHiding()) return;
    engine::Ref<DailyRewardOverlay> self(this);
    const int day = _currentDay;
    // Day and ticket balance are read at the press and captured, since either may have changed by
    // the time the grant runs. The lambdas test self because the window may be gone by then.
    const bool ticket = GameParametersHub::BonusTickets() > 0;
    const OfferOutcome outcome =
        OfferReward({.ticketPlace = kPlace,
                     .advertPlace = kPlace,
                     .grant =
                         [self, day, ticket] {
                             if (!self) return;
                             if (!ticket)
                                 Kelvane::StatsWrapper::Track(Kelvane::TrackId::DailyRewardRV, "day",
                                                              std::to_string(day));
                             self->GetReward(true);
                             // With a ticket there is no advert whose closing would hide the
                             // window, so the grant does it; otherwise advertClosed does.
                             if (ticket) self->Hide();
                         },
                     .notReadyText = engine::Localization::Translate("notify_advNotReady"),
                     .advertClosed =
                         [self] {
                             if (self) self->Hide();
                         }});
    // When no offer was ready the buttons stay active, so the player can still take the plain
    // reward or try again.
    if (outcome != OfferOutcome::NotReady) SetButtons(false);
}

void DailyRewardOverlay::GetReward(bool withMultiplier) {
    const int m = withMultiplier ? _currentRewardMultiplier : 1;
    const int value = _currentRewardValue;
    glm::vec2 from{0};
    // The flight starts at the current card's icon, or at (0, 0) when the index is outside the
    // strip or the card has no icon.
    if (_currentCardIndex >= 0 && _currentCardIndex < static_cast<int>(_cards.size())) {
        const UITicket& card = *_cards[static_cast<size_t>(_currentCardIndex)];
        if (card._unlockedIcon) from = card._unlockedIcon->GetRectTransform().ScreenPosition();
    }
    engine::Ref<DailyRewardOverlay> self(this);
    auto hide = [self] {
        if (self) self->Hide();
    };
    if (_currentRewardKey == "cash") {
        TakeDay();
        // Cash flies as a fixed number of icons and the sum is added in one go: 50 with multiplier
        // 2 adds 100. Only hide depends on the window, so the money is added even if the window no
        // longer exists.
        FlyRewardToCounter(RewardCounter::Cash, kCashIcons, from, nullptr, [value, m, hide] {
            PlayerMoney::AddMoney(value * m);
            hide();
        });
    } else if (_currentRewardKey == "ticket") {
        // Tickets and keys have a callback that adds a single unit, so the icon count carries the
        // amount: 3 with multiplier 2 sends 6 icons.
        TakeDay();
        FlyRewardToCounter(
            RewardCounter::Tickets, value * m, from,
            [] { GameParametersHub::SetBonusTickets(GameParametersHub::BonusTickets() + 1); }, hide);
    } else if (_currentRewardKey == "key") {
        TakeDay();
        FlyRewardToCounter(
            RewardCounter::Keys, value * m, from, [] { PlayerKeys::AddKeys(1); }, hide);
    }
}

void DailyRewardOverlay::OnStartShow() {
    UIController::OnStartShow();
    // A claim in an earlier showing left both buttons inactive.
    SetButtons(true);
    GameParametersHub::NeedToStopMoving();
}

void DailyRewardOverlay::OnEndHide() {
    UIController::OnEndHide();
    // The list is moved out first, so a callback may register another one without disturbing the
    // loop. The cards still exist while the callbacks run, but are destroyed right after and
    // _onDayTaken is reset, so the next set of cards must not be spawned from a callback.
    std::vector<Callback> closed = std::move(_onClosed);
    _onClosed.clear();
    for (Callback& callback : closed) callback();
    for (const engine::Ref<UITicket>& card : _cards)
        if (card) engine::World::Current().QueueDestroy(&card->GetObject());
    _cards.clear();
    _onDayTaken = nullptr;
}

void DailyRewardOverlay::Update() {
    if (_scrollPending) ApplyScroll();
}

void DailyRewardOverlay::ApplyScroll() {
    _scrollPending = false;
    const int count = static_cast<int>(_cards.size());
    // The share of the way along the strip: index 3 of 7 cards gives 3 / 6 = 0.5. A single card
    // has no way to go, and the test avoids dividing by zero.
    _scrollPosition =
        count > 1
            ? std::clamp(static_cast<float>(_currentCardIndex) / static_cast<float>(count - 1), 0.f, 1.f)
            : 0.f;
    for (int i = 0; i < count; ++i) _cards[static_cast<size_t>(i)]->SetSelection(i == _currentCardIndex);
    if (!stripContent || !stripView) return;
    // The rebuild makes the content's width include the cards just spawned; without it the spare
    // width could be measured from an outdated size.
    engine::ForceRebuildLayout(*stripContent);
    const float spare = stripContent->GetRect().size.x - stripView->GetRect().size.x;
    if (spare <= 0) return;
    glm::vec2 at = stripContent->AnchoredPosition();
    // Content 1400 wide in a view of 600 leaves 800 spare, so position 0.5 moves it to x = -400. A
    // strip that fits its view has returned above, unmoved.
    at.x = -spare * _scrollPosition;
    stripContent->SetAnchoredPosition(at);
}

std::string DailyRewardOverlay::IconOf(const std::string& id) const {
    // The first matching entry wins, and an unknown id gives an empty sprite name.
    for (const IconInfo& entry : icons)
        if (entry.id == id) return entry.GetSprite();
    return {};
}
