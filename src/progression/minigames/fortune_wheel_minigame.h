#pragma once
// The wheel of fortune, played at its spot in the hall: the camera flies to the wheel and the doctor steps
// aside; one spin is bought with a ticket or an advert; the wheel turns for several seconds and stops on a
// prize decided in advance; the player claims it, and once the camera is back the prize is given (cash piles,
// the VIP day or the roller skates). Closing before the spin ends the game with nothing. It shows no minigame
// overlay, so that it cannot be closed in the middle of a spin.

#include <vector>

#include "progression/minigames/fortune_wheel.h"
#include "progression/minigames/minigame.h"

class WheelOfFortuneOverlay;

class FortuneWheelMinigame : public Minigame {
public:
    // Set by the scene.
    /// The wheel's labels and lights, shown during the game.
    engine::Ref<engine::Object> canvas;
    float _minSpinTime = 7, _maxSpinTime = 10;
    /// The upper bound is excluded: the defaults always make 2 whole turns.
    int _minTurns = 2, _maxTurns = 3;
    engine::Ref<FortuneWheelController> _wheelController;
    /// Raised whenever the object is enabled.
    engine::Event<> onEnable;
    /// One per segment.
    std::vector<Prize> bonuses;

    FortuneWheelMinigame();

    /// Spins once per game: a second payment or tap in the same game does nothing.
    void DoSpin();
    void SpinCompleteHandler(Prize prize);
    void AllPatientsDroppedHandler();

    // The prizes' actions.
    /// Cash piles by size: 5 a pile up to 100, 10 up to 500, 20 up to 3,000, 100 above; a remainder below a
    /// pile is not paid.
    void Bonus_GiveCash(int amount);
    void Bonus_ActivateVipDay();
    void Bonus_ActivateRS();

    /// A check of the prize table: 1000 trial draws, as a spin draws its prize, and how often each prize
    /// came, in the list's order; the tally is also written to the console. No spin is made.
    std::vector<int> DoTest();
    static constexpr int kTestDraws = 1000;

    /// The prize won and not yet given.
    const Prize& LastBonus() const { return _lastBonus; }
    bool HasSpun() const { return _spun; }

protected:
    void PlayIntro(Callback callback) override;
    void OnIntroComplete() override;
    void PlayOutro(Callback callback) override;
    void OnOutroComplete() override;

private:
    void OnEnable() override;
    void FillSegments();
    void Subscribe(WheelOfFortuneOverlay& overlay);
    void Unsubscribe();
    WheelOfFortuneOverlay* Overlay() const;

    Prize _lastBonus;
    bool _spun = false;
    std::vector<engine::SubscriptionId> _overlaySubscriptions;
    engine::SubscriptionId _droppedSubscription = 0;
};
