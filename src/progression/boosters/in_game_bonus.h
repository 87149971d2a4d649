#pragma once
// A timed booster: its name, the wait before its button is offered again and how long its effect runs, the
// events its effects hang on, and where it stands in its cycle. The remote configuration keeps records of
// timing only under the same names; the level's boosters copy their timing from those.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

class UniversalIGBonus;

class InGameBonus {
public:
    InGameBonus(std::string name = {}, float delay = 0, float duration = 0);
    /// A copy takes the settings (name, description, schedule, advert, timing), not the listeners or the
    /// running state.
    InGameBonus(const InGameBonus& other);
    InGameBonus& operator=(const InGameBonus&) = delete;
    ~InGameBonus();

    // Settings.
    std::string name;
    std::string description;
    /// Scheduled from the level's start.
    bool activeOnStart = false;
    /// Offered for a ticket or an advert (the button shows the advert icon) rather than free.
    bool withAd = true;
    /// Seconds from the last showing or press of the button until it may show again.
    float delay = 0;
    /// Seconds the effect lasts.
    float duration = 0;

    // What the booster does is wired by the level to the first event of each pair; code that follows a
    // booster from elsewhere (the shop stall that shuts while the skates run) listens to the second, which
    // is raised right after it.
    /// The button was pressed.
    engine::Event<> onPressed, onPressedE;
    /// The press is over: at once for a free or ticket press, when the advert closes otherwise.
    engine::Event<> onActivated, onActivatedE;
    /// The effect has ended.
    engine::Event<> onDeactivated, onDeactivatedE;
    /// Kept for scene wiring; the button sliding in raises neither.
    engine::Event<> onButtonShowed, onButtonShowedE;
    /// The advert began to show.
    engine::Event<> onAdShowed, onAdShowedE;
    /// The effect begins: on the advert's success, or at once for a free or ticket press.
    engine::Event<> onAdReward, onAdRewardE;

    // State.
    bool pressedWithAd = false;
    /// Game time of the last showing of the button, press, or close of its advert.
    double lastTimeShowed = 0;
    bool showed = false;
    /// Game time at which the running effect ends.
    double timeToDeactivate = 0;
    bool isActivated = false;
    bool debug = false;
    engine::Ref<UniversalIGBonus> attachedUI;

    /// Listens to the button's presses; `owner` is the level module, whose end ends the listening.
    void AttachUI(UniversalIGBonus& button, const engine::Tracked* owner);
    void Dispose();
    void Show(bool withAdIcon);
    void Hide();
    /// A press of the button: free (withAdIcon false) starts at once; otherwise a ticket, or else a ready
    /// rewarded advert, pays for it. The button hides in every case.
    void OnPressed(bool withAdIcon);
    void Deactivate();
    /// Takes delay and duration from the remote configuration's record of this name, when there is one.
    void LoadFromConfig();

private:
    void Activated();
    void StartEffect(double now);
    /// With debug set, a line "[InGameBonus] <name><what>" on the console.
    void Log(const std::string& what) const;

    engine::SubscriptionId _pressSubscription = 0;
    /// Held only here: what outlives the record (an advert's callbacks) sees it expire.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
