// The rating prompt in the whole game: a star first, then rate; only a high rating goes on to the store's
// review; one prompt at a time, each starting afresh.

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "services/review/in_app_review.h"
#include "support/app_fixture.h"
#include "ui/overlays/in_app_review_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {

constexpr const char* kLaunch = R"("service":"review","name":"launch")";
constexpr const char* kRequest = R"("service":"review","name":"request")";

// Each test gets its own running game, one second in, so the start-up has passed before a prompt
// is opened.
class ReviewPrompt : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Start();
        Seconds(1);
    }
    InAppReview& Review() { return *InAppReview::Instance(); }
    InAppReviewOverlay& Overlay() { return Torvik::UI::TKGUI::i()->Get<InAppReviewOverlay>(); }
    // A prompt on its way out can still have an active object, so the hiding state is checked as
    // well.
    bool Shown() { return Overlay().GetObject().ActiveSelf() && !Overlay().IsHiding(); }
    // Takes the rating counted from 1, one more than the index given to OnStarTapped: star 2 is
    // looked up as rating 3.
    int Rated(int rating) {
        return CountLogged(
            {R"("service":"events")", R"("AppRating")", R"("fakeRating")", std::to_string(rating)});
    }
    void Open() {
        // Starting the count over lets a second Open() in one test count only callbacks that run
        // after it.
        ended = 0;
        Review().Show([this] { ++ended; });
        Seconds(.5);
    }
    int ended = 0;
};

TEST_F(ReviewPrompt, RatePressedBeforeAStarOnlyAsksForOne) {
    Open();
    ASSERT_TRUE(Shown());
    Overlay().OnRateTapped();
    Seconds(.1);
    EXPECT_TRUE(Torvik::UI::TKGUI::i()->Get<NotifyOverlay>().GetObject().ActiveSelf());
    // A refused press must leave the prompt up and the button usable, not start a close that shows
    // later.
    Seconds(2);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Overlay()._rateButton->interactable);
}

TEST_F(ReviewPrompt, ALowRatingIsReportedAndEndsThePromptWithoutTheStore) {
    Open();
    Overlay().OnStarTapped(2);
    Overlay().OnRateTapped();
    Seconds(1.3);
    EXPECT_EQ(Rated(3), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Review().IsBusy());
    EXPECT_EQ(CountLogged({kLaunch}), 0);
    Seconds(.5);
    EXPECT_FALSE(Shown());
}

TEST_F(ReviewPrompt, AHighRatingGoesOnToTheStoresReviewRequestedWhenThePromptOpened) {
    Open();
    EXPECT_EQ(CountLogged({kRequest}), 1);
    Overlay().OnStarTapped(4);
    Overlay().OnRateTapped();
    // The same wait as for a low rating, yet the callback is still held back until the launched
    // store review ends.
    Seconds(1.3);
    EXPECT_EQ(Rated(5), 1);
    EXPECT_EQ(CountLogged({kLaunch}), 1);
    EXPECT_EQ(ended, 0) << "the store's review is still running";
    Seconds(.5);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Review().LastShowResult());
    EXPECT_EQ(Review().LastRating(), 5);
}

TEST_F(ReviewPrompt, OneAtATimeAndEachStartsAfreshWithMaybeLaterComingLate) {
    Open();
    Overlay().OnStarTapped(1);
    // A restart would put LastRating() back to -1; the star chosen in the running prompt has to
    // survive this call.
    Review().Show();  // a second while one runs
    Seconds(.1);
    EXPECT_EQ(Overlay().LastRating(), 1);
    EXPECT_FALSE(Overlay()._maybeLaterButton->GetObject().ActiveSelf());
    // With the .5 s of Open() and the .1 s above this makes 3.1 s, just past the moment the button
    // appears.
    Seconds(2.5);
    EXPECT_TRUE(Overlay()._maybeLaterButton->GetObject().ActiveSelf()) << "3 s after it opened";
    Overlay().OnMaybeLaterTapped();
    Seconds(.5);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Review().IsBusy());
    EXPECT_EQ(ended, 0) << "putting it off runs no callback";

    Open();
    // -1 means no star chosen yet.
    EXPECT_EQ(Overlay().LastRating(), -1);
    EXPECT_TRUE(Overlay()._rateButton->interactable);
    EXPECT_TRUE(Overlay()._maybeLaterButton->interactable);
    Overlay().OnStarTapped(3);
    Overlay().OnRateTapped();
    Seconds(2.5);
    EXPECT_EQ(Rated(4), 1) << "the later prompt reports its rating once";
}

TEST_F(ReviewPrompt, APromptHiddenFromOutsideCountsAsPutOff) {
    Open();
    // No button of the overlay is tapped here; if the service stayed busy, the next Show() would
    // be ignored.
    Torvik::UI::TKGUI::i()->HideUI<InAppReviewOverlay>();
    Seconds(.5);
    EXPECT_FALSE(Review().IsBusy());
    Open();
    EXPECT_TRUE(Shown()) << "a new prompt can open";
    EXPECT_TRUE(errors.empty());
}

}  // namespace
