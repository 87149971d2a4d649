// The wheel of fortune in the whole game: started from its ring in the hall, spun once for a ticket or an
// advert, stopping on the prize drawn, and paying it once the camera is back. Set BEDSIDE_SCREEN_SHOTS to a
// folder to keep pictures of it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>

#include "engine/canvas/button.h"
#include "engine/device/device.h"
#include "engine/scene/camera.h"
#include "hospital/player/player_movement.h"
#include "hospital/wallet/player_money.h"
#include "progression/boosters/boosters_fixture.h"
#include "progression/minigames/fortune_wheel_minigame.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "ui/overlays/minigame_overlays.h"
#include "ui/overlays/wheel_of_fortune_overlay.h"

namespace {

using engine::device::Device;

// Plays the wheel inside a running level through four shortcuts: the minigame, its overlay, the
// doctor and the ring. Each is looked up again when asked for and nothing is stored between calls.
// The tests press the overlay's handlers directly, let game time run, and then read the phase, the
// disc and the wallet.
class Wheel : public testing_support::BoostersTest {
protected:
    // Reads the same variable as Keep, so a run that writes pictures also answers true here. Any
    // set value counts, even an empty one.
    bool Drawn() const override { return std::getenv("BEDSIDE_SCREEN_SHOTS") != nullptr; }

    // Searches the level scene's roots in order and returns the first wheel found beneath one. A
    // level without a wheel throws, which fails the test, so callers can use the reference without
    // a null check.
    FortuneWheelMinigame& Game() {
        engine::Object& level = LevelLinkHub::i()->GetObject();
        engine::Scene& scene = *level.GetScene();
        for (int i = 0; i < scene.RootCount(); ++i)
            if (auto* found = scene.Root(i)->GetComponentInChildren<FortuneWheelMinigame>(true))
                return *found;
        throw std::runtime_error("no wheel in the level");
    }
    /// The name of the icon shown on the spin button.
    std::string SpinIcon() {
        // Joins the names of all the icons that are active. With both on it gives
        // "TicketIconVideoIcon" and with neither an empty string, so a comparison with one name
        // also proves that the other icon is hidden.
        std::string shown;
        for (const char* name : {"TicketIcon", "VideoIcon"})
            if (engine::Object* icon = Overlay()._spinButton->GetObject().FindDescendant(name);
                icon && icon->ActiveSelf())
                shown += name;
        return shown;
    }
    WheelOfFortuneOverlay& Overlay() { return Torvik::UI::TKGUI::i()->Get<WheelOfFortuneOverlay>(); }
    PlayerMovement& Doctor() { return *LevelLinkHub::i()->GetModule<PlayerMovement>(); }
    // Puts the doctor on the ring in one step instead of walking him there. The game starts only
    // as time runs on, so the caller has to wait for the phase to change.
    void StandOnTheRing() {
        engine::Object* ring = Game().GetObject().FindDescendant("StartZone");
        Doctor().GetObject().SetPosition(ring->Position());
    }
    // Keep("hall") writes wheel-hall.png into the folder; without the variable it does nothing.
    void Keep(const std::string& name) {
        if (const char* folder = std::getenv("BEDSIDE_SCREEN_SHOTS"))
            game->WritePicture(std::string(folder) + "/wheel-" + name + ".png");
    }
    /// Which segment's middle is nearest straight up from the wheel's centre.
    int SegmentUnderThePointer() {
        const auto& segments = Game()._wheelController->segments;
        const engine::Object& disc = Game()._wheelController->GetObject();
        int best = -1;
        // Lower than any cosine, so the first segment is always accepted. The result stays -1 only
        // when the wheel has no segments, and of two equal segments the earlier one wins.
        float bestDot = -2;
        for (size_t i = 0; i < segments.size(); ++i) {
            // The segment's own up axis, taken into the world and measured from the disc's centre,
            // is the direction in which that segment points.
            const glm::vec3 up = segments[i]->GetObject().TransformPoint({0, 1, 0}) - disc.Position();
            // For unit vectors the dot product is the cosine of the angle to straight up: 1 at the
            // pointer, 0 at the side, -1 at the bottom.
            const float dot = glm::dot(glm::normalize(up), glm::vec3(0, 1, 0));
            if (dot > bestDot) bestDot = dot, best = static_cast<int>(i);
        }
        return best;
    }
};

TEST_F(Wheel, ATicketSpinStopsOnItsPrizeWhichIsPaidOnceTheCameraIsBack) {
    Seconds(1);
    Keep("hall");
    GameParametersHub::SetBonusTickets(1);
    StandOnTheRing();
    ASSERT_TRUE(Within(3, [&] { return Game().CurrentPhase() == Minigame::Phase::Playing; }))
        << "the ring starts the game";
    EXPECT_FALSE(Doctor().Enabled()) << "the doctor cannot act during the game";
    Seconds(0.4);
    Keep("spin");
    ASSERT_TRUE(Overlay()._spinButton->interactable);
    EXPECT_EQ(SpinIcon(), "TicketIcon") << "the press will take the ticket";

    Overlay().SpinButtonHandler();
    Overlay().SpinButtonHandler();  // a second tap of the same spin
    // One ticket was given and two presses came with no time between them: the count must stop at
    // 0, and the log below must hold a single ticket event.
    EXPECT_EQ(GameParametersHub::BonusTickets(), 0);
    Seconds(0.1);
    EXPECT_EQ(CountLogged({"TicketShow", WheelOfFortuneOverlay::kTicketPlace, R"("service":"buffered")"}), 1);
    EXPECT_TRUE(Game()._wheelController->IsSpinning());
    Seconds(3);
    Keep("spinning");
    // 0.1 s and 3 s have run since the press, so taking 3.1 s off the present time gives the
    // moment the spin began.
    const double spinStart = Now() - 3.1;
    ASSERT_TRUE(Within(10, [&] { return Game().LastBonus() != nullptr; }));
    const double spun = Now() - spinStart;
    // A spin lasts 7 to 10 seconds; the 0.05 s either way allows for time moving in steps. The
    // wait above could last until 13.1 s after the press, so the upper limit is enforced here and
    // not by the wait.
    EXPECT_GE(spun, 7 - 0.05);
    EXPECT_LE(spun, 10 + 0.05);
    // Rotation is the whole angle turned, not cut back to one circle: 900 degrees would be 2.5
    // turns.
    const float turns = Game()._wheelController->Rotation() / 360.f;
    EXPECT_GE(turns, 2.f);
    EXPECT_LT(turns, 3.f) << "two whole turns and the prize's offset";
    const auto& prizes = Game().bonuses;
    // The prize's index is compared with a segment's index, so bonuses and segments have to be
    // kept in the same order.
    const int won =
        static_cast<int>(std::find(prizes.begin(), prizes.end(), Game().LastBonus()) - prizes.begin());
    EXPECT_EQ(SegmentUnderThePointer(), won) << "the prize's segment stops under the pointer";
    Seconds(0.5);
    Keep("reward");

    // Read before the claim, so that money from the prize shows up as a rise.
    const int before = PlayerMoney::Money();
    Overlay().ClaimButtonHandler();
    EXPECT_EQ(Game().CurrentPhase(), Minigame::Phase::Outro);
    ASSERT_TRUE(Within(3, [&] { return Game().CurrentPhase() == Minigame::Phase::Idle; }));
    EXPECT_TRUE(Doctor().Enabled());
    EXPECT_EQ(Game().LastBonus(), nullptr) << "given";
    // LastBonus is already null here, so the prize is found again by the index saved earlier.
    const std::string prize = prizes[static_cast<size_t>(won)]->name;
    if (prize == "VipDay" || prize == "RS") {
        EXPECT_TRUE(Record(prize).isActivated) << prize;
    } else {
        // The piles land at the doctor's feet, and his magnet brings them in.
        EXPECT_TRUE(Within(6, [&] { return PlayerMoney::Money() > before; })) << prize;
    }

    // Still on the ring: the game does not start again under the doctor's feet.
    Seconds(3);
    EXPECT_EQ(Game().CurrentPhase(), Minigame::Phase::Idle);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Wheel, AnAdvertPaysForOneSpinOnlyWhenWatchedToItsEnd) {
    Seconds(1);
    // Starts the game without the ring. The test gives no ticket, so an advert is the only way to
    // pay.
    Game().StartGame();
    ASSERT_TRUE(Within(3, [&] { return Game().CurrentPhase() == Minigame::Phase::Playing; }));
    EXPECT_FALSE(Torvik::UI::TKGUI::i()->Get<MinigamesOverlay>().GetObject().ActiveSelf())
        << "the wheel has no overlay that could close it mid-spin";
    EXPECT_EQ(SpinIcon(), "VideoIcon") << "with no ticket the press will show an advert";

    Overlay().SpinButtonHandler();
    ASSERT_NE(Device::Adverts().Showing(), nullptr);
    EXPECT_EQ(Device::Adverts().Showing()->placement, WheelOfFortuneOverlay::kAdvertPlace);
    Seconds(1);
    // The same call ends both adverts in this test. What differs is the time on screen: 1 s here,
    // which earns nothing, and 5.3 s below, which earns the spin.
    Device::Adverts().CloseShowing();  // closed early
    Seconds(.1);
    EXPECT_FALSE(Game().HasSpun());
    EXPECT_TRUE(Overlay()._spinButton->interactable) << "nothing was paid: the button works again";

    // The next advert has to be ready before the press, or there would be nothing to show.
    ASSERT_TRUE(Within(3, [] { return Kelvane::AdWrapper::Rewarded()->IsReady(); }));
    Overlay().SpinButtonHandler();
    Seconds(5.3);
    Device::Adverts().CloseShowing();  // watched
    Seconds(.1);
    EXPECT_TRUE(Game()._wheelController->IsSpinning());
    EXPECT_FALSE(Overlay()._spinButton->interactable) << "a paid spin keeps its button shut";
    // With another advert ready, a null Showing() below means that the wheel refused the press,
    // not that no advert was available.
    ASSERT_TRUE(Within(3, [] { return Kelvane::AdWrapper::Rewarded()->IsReady(); }));
    Overlay().SpinButtonHandler();
    // Goes past the button, so the minigame itself must also refuse a second spin.
    Game().DoSpin();
    EXPECT_EQ(Device::Adverts().Showing(), nullptr) << "no second payment";
    ASSERT_TRUE(Within(11, [&] { return Game().LastBonus() != nullptr; }));
    EXPECT_FALSE(Game()._wheelController->IsSpinning()) << "and no second spin";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Wheel, ClosedBeforeItsSpinItGivesNothing) {
    Seconds(1);
    Game().StartGame();
    ASSERT_TRUE(Within(3, [&] { return Game().CurrentPhase() == Minigame::Phase::Playing; }));
    // Closes while the game is still waiting for a spin, so no prize has been drawn when the phase
    // returns to Idle.
    Overlay().CloseButtonHandler();
    ASSERT_TRUE(Within(3, [&] { return Game().CurrentPhase() == Minigame::Phase::Idle; }));
    EXPECT_FALSE(Record("VipDay").isActivated);
    EXPECT_FALSE(Record("RS").isActivated);
    EXPECT_TRUE(Doctor().GetObject().ActiveSelf()) << "the doctor is back";
}

}  // namespace
