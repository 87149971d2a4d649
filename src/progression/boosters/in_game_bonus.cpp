/*
 * Carries one booster from button to effect and back. A press is either free, running activation
 * and effect at once, or goes to a reward offer whose callbacks do the same work later. Show and
 * Hide keep the attached button in step with the showed flag, while lastTimeShowed and
 * timeToDeactivate are the marks the scheduler compares with game time. Callbacks that may outlive
 * the record check its _alive token first.
 */
#include "progression/boosters/in_game_bonus.h"

#include "engine/core/console.h"
#include "engine/scene/world.h"
#include "services/ads/reward_offer.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/in_game_bonuses_overlay.h"

namespace {
double Now() {
    return engine::World::Current().GetTime().time;
}
}  // namespace

InGameBonus::InGameBonus(std::string name, float delay, float duration)
    : name(std::move(name)), delay(delay), duration(duration) {}

// The members not listed take their defaults, so a copy has no button or subscription to release
// in its destructor, and has an _alive token of its own.
InGameBonus::InGameBonus(const InGameBonus& other)
    : name(other.name),
      description(other.description),
      activeOnStart(other.activeOnStart),
      withAd(other.withAd),
      delay(other.delay),
      duration(other.duration) {}

InGameBonus::~InGameBonus() {
    // The button's listener holds a bare pointer to this record, so it must be dropped before the
    // record goes.
    Dispose();
}

void InGameBonus::AttachUI(UniversalIGBonus& button, const engine::Tracked* owner) {
    // Drops the previous button's subscription first; otherwise presses of both buttons would
    // reach this record.
    Dispose();
    attachedUI = &button;
    _pressSubscription =
        button.onPressed.Subscribe(owner, [this](bool withAdIcon) { OnPressed(withAdIcon); });
}

// An id of 0 means not subscribed, so a second call does nothing. The button itself stays
// attached, and Show and Hide still reach it.
void InGameBonus::Dispose() {
    if (attachedUI && _pressSubscription != 0) attachedUI->onPressed.Unsubscribe(_pressSubscription);
    _pressSubscription = 0;
}

void InGameBonus::Show(bool withAdIcon) {
    // The scheduler may call this every frame; without the test each call would move
    // lastTimeShowed forward.
    if (showed) return;
    showed = true;
    lastTimeShowed = Now();
    if (attachedUI) attachedUI->Show(withAdIcon);
    Log(": Show");
}

void InGameBonus::Hide() {
    if (!showed) return;
    showed = false;
    if (attachedUI) attachedUI->Hide();
    Log(": Hide");
}

void InGameBonus::Activated() {
    Log(": OnActivated");
    onActivated.Raise();
    onActivatedE.Raise();
}

void InGameBonus::StartEffect(double now) {
    // Set before the events, so a listener that asks whether the booster runs gets true.
    isActivated = true;
    onAdReward.Raise();
    onAdRewardE.Raise();
    // Sets the end rather than extending it: with a duration of 30, a start at 100 ends after 130,
    // and another start at 110 moves that to 140.
    timeToDeactivate = now + duration;
}

void InGameBonus::OnPressed(bool withAdIcon) {
    pressedWithAd = withAdIcon;
    Log(": OnPressed");
    onPressed.Raise();
    onPressedE.Raise();
    if (!withAdIcon) {
        lastTimeShowed = Now();
        isActivated = true;
        Activated();
        StartEffect(Now());
    } else {
        // The record goes with its level; an advert may close after the level is gone.
        InGameBonus* self = this;
        auto live = [alive = std::weak_ptr<bool>(_alive)] { return !alive.expired(); };
        // A ticket press is a free press that spends the ticket: activated first, then the effect.
        const bool byTicket = NextOfferPayment() == OfferPayment::Ticket;
        // For a booster named "Skates" the places are "reward_ingame_Skates" and
        // "reward_ingame_rvSkates". The kind of payment was read before the offer, as the answer
        // may differ by the time the callbacks run.
        OfferReward({.ticketPlace = "reward_ingame_" + name,
                     .advertPlace = "reward_ingame_rv" + name,
                     .grant =
                         [self, live, byTicket] {
                             if (!live()) return;
                             if (byTicket) {
                                 self->lastTimeShowed = Now();
                                 self->isActivated = true;
                                 self->Activated();
                                 self->StartEffect(Now());
                                 return;
                             }
                             self->Log(": OnAdReward");
                             // Then whether no code follows the reward from elsewhere.
                             if (self->debug)
                                 engine::Console::Info(std::string("onAdRewardE == true ") +
                                                       (self->onAdRewardE.HasListeners() ? "False" : "True"));
                             self->StartEffect(Now());
                         },
                     .opened =
                         [self, live] {
                             if (!live()) return;
                             self->Log(": OnAdShowed");
                             self->onAdShowed.Raise();
                             self->onAdShowedE.Raise();
                         },
                     .finished =
                         [self, live, byTicket] {
                             // A ticket press was activated in the grant, and doing it here too
                             // would raise the events twice. For an advert the wait restarts at
                             // its close, so the time spent watching does not count.
                             if (!live() || byTicket) return;
                             self->lastTimeShowed = Now();
                             self->Activated();
                         }});
    }
    // Does not wait for the offer's outcome.
    Hide();
}

void InGameBonus::Deactivate() {
    isActivated = false;
    onDeactivated.Raise();
    onDeactivatedE.Raise();
}

void InGameBonus::LoadFromConfig() {
    // Without a record of this name the present timing stays. An effect already running keeps its
    // end, which was worked out when it began.
    if (const InGameBonus* timing = GameParametersHub::GetIngameBonus(name)) {
        delay = timing->delay;
        duration = timing->duration;
    }
}

void InGameBonus::Log(const std::string& what) const {
    if (debug) engine::Console::Info("[InGameBonus] " + name + what);
}
