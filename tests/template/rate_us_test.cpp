/*
 * Plays the rate-us popup as a player would, by tapping stars and buttons, and checks what it
 * reports and when. The fixture sets one callback for the next step and one for the rating, shows
 * the popup and waits until it has come in; the tests then read what the callbacks recorded. Many
 * checks are about delays, so the waits between taps are part of what is tested.
 */
#include <gtest/gtest.h>

#include "template/rate_us/rate_us_controller.h"
#include "template/rate_us/star_button.h"
#include "template/template_fixture.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::RateUsController;
using Kelvane::RateUsView;

class RateUs : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        rateUs = menu->Create<RateUsController>();
        rateUs->OnNext([this] { ++nexts; }).OnGetRating([this](int stars) { ratings.push_back(stars); });
        view = rateUs->View();
        rateUs->Show();
        Seconds(0.6);  // the popup is in
    }
    // Stars are indexed from 0, so the rating for a tapped star is its index plus one.
    void TapStar(int index) { TapOn(*view->Stars()[static_cast<size_t>(index)]->GetWidget()); }
    void TapRate() { TapOn(*view->btnRate->GetWidget()); }
    bool MaybeLaterShown() const { return view->btnMaybeLater->GetObject().ActiveInHierarchy(); }

    std::shared_ptr<RateUsController> rateUs;
    RateUsView* view = nullptr;
    int nexts = 0;
    std::vector<int> ratings;
};

TEST_F(RateUs, ATapSelectsTheStarsUpToItAndARatingClosesAfterTheSmileyRose) {
    TapStar(2);
    // Tapping a lower star takes the selection back from three stars to one.
    TapStar(0);
    EXPECT_EQ(view->GetStarsAmount(), 1);
    TapRate();
    Frames(1);
    EXPECT_TRUE(view->sprSmile->GetObject().ActiveSelf());
    // The smileys are indexed by the number of stars, so one star shows entry 1 and five stars
    // show entry 5.
    EXPECT_EQ(view->sprSmile->SpriteName(), view->ratingSmiles[1]);

    // The rating is still held back 1.0 s after the tap, has been reported by 1.3 s, and the popup
    // is gone by 2.0 s.
    Seconds(1.0);
    EXPECT_TRUE(ratings.empty());
    Seconds(0.3);
    EXPECT_EQ(ratings, std::vector<int>{1});
    EXPECT_GT(view->sprSmile->GetObject().LocalPosition().y, 300);  // rising
    Seconds(0.7);
    EXPECT_FALSE(view->Active());
    EXPECT_EQ(nexts, 0);              // a rating is no next step
    EXPECT_FALSE(MaybeLaterShown());  // rated before it was due
}

TEST_F(RateUs, FiveStarsShowTheLastSmiley) {
    TapStar(4);
    TapRate();
    EXPECT_EQ(view->sprSmile->SpriteName(), view->ratingSmiles[5]);
}

TEST_F(RateUs, RatingNoStarLeavesThePopupOpenAndMaybeLaterComesLate) {
    EXPECT_FALSE(MaybeLaterShown());
    TapRate();
    Seconds(2);
    EXPECT_TRUE(ratings.empty());
    EXPECT_TRUE(view->Active());
    EXPECT_TRUE(MaybeLaterShown());
}

TEST_F(RateUs, MaybeLaterRunsTheNextStepOnceAndOnlyForTheShowingThatSetIt) {
    Seconds(2);
    TapOn(*view->btnMaybeLater->GetWidget());
    // The next step runs between 0.2 and 0.3 s after the tap, not at once.
    Seconds(0.2);
    EXPECT_EQ(nexts, 0);
    Seconds(0.1);
    EXPECT_EQ(nexts, 1);
    Seconds(1);
    EXPECT_FALSE(view->Active());

    // Shown again without a new OnNext: the button still closes the popup, but the count stays at
    // 1.
    rateUs->Show();
    Seconds(3);
    TapOn(*view->btnMaybeLater->GetWidget());
    Seconds(1);
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(view->Active());
}

TEST_F(RateUs, ThePopupDimsTheScreenGrowsInAndItsTopBarSlidesDown) {
    // The fixture has already let the entrance pass, so the popup is closed and opened again to
    // watch it from the start.
    rateUs->Hide();
    Seconds(1);
    ASSERT_FALSE(view->Active());
    rateUs->Show();
    const float H = view->GetWidget()->height;
    const float h = view->top->height;
    EXPECT_FLOAT_EQ(view->top->GetObject().LocalPosition().y, H / 2 + h / 2);  // above the screen
    Seconds(0.2);
    EXPECT_FLOAT_EQ(view->popup->Alpha(), 0);  // waits for its delay
    Seconds(0.6);
    EXPECT_FLOAT_EQ(view->background->Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(view->popup->GetObject().LocalScale().x, 1);
    // With a screen 1000 high and a bar 100 high, the bar starts at 550, just out of sight, and
    // rests at 460, its upper edge ten units past the screen's.
    EXPECT_FLOAT_EQ(view->top->GetObject().LocalPosition().y, H / 2 - h / 2 + 10);
    EXPECT_FLOAT_EQ(view->top->Alpha(), 1);
}

TEST_F(RateUs, ThePopupDrawsInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    TapStar(3);
    Seconds(2);
    TapRate();
    // Long enough for the smiley to be on its way, yet before the rating is reported and the popup
    // closes.
    Seconds(0.6);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_RATE_US_PICTURE");

    // The fourth star is gold, the fifth hollow.
    const auto starAt = [&](int index) {
        return Pixel(picture, root->FromScreen(
                                  view->Stars()[static_cast<size_t>(index)]->GetWidget()->ScreenPosition()));
    };
    // Blue tells the two apart: gold has much red and little blue, while a hollow star stays
    // bright in blue.
    EXPECT_GT(starAt(3).x, 0.9f);
    EXPECT_LT(starAt(3).z, 0.4f);
    EXPECT_GT(starAt(4).z, 0.8f);
}

}  // namespace
