/*
 * Drives the settings popup with taps on its widgets and simulated time, then checks what it
 * stores, draws and calls back. The fixture hands over a popup that is already shown and has had
 * 0.6 s to open. A switch is judged from two sides: the preference key, which is current right
 * after the tap, and the knob, track and icon, which get 0.3 s to settle. The rating popup is
 * created beside the settings because one test walks from one to the other and back.
 */
#include <gtest/gtest.h>

#include "engine/scene/resources.h"
#include "shell/save/save_box_loader.h"
#include "template/rate_us/rate_us_controller.h"
#include "template/rate_us/star_button.h"
#include "template/settings/settings_controller.h"
#include "template/settings/settings_toggle.h"
#include "template/template_fixture.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::SettingsController;
using Kelvane::SettingsToggle;
using Kelvane::SettingsView;

class Settings : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        settings = menu->Create<SettingsController>();
        rateUs = menu->Create<Kelvane::RateUsController>();
        view = settings->View();
        // Registered once, before the first Show(). The close test relies on this: it closes the
        // popup twice without registering again and expects the count to stay at 1.
        settings->OnNext([this] { ++nexts; });
        settings->Show();
        Seconds(0.6);
    }
    void Tap(SettingsToggle& toggle) { TapOn(*toggle.GetWidget()); }
    // The sign tells the side: positive is on, negative is off, and 0 is the middle, where the
    // knob stays when the wanted state has no entry.
    float Knob(const SettingsToggle& toggle) const { return toggle.sprToggle->GetObject().LocalPosition().x; }
    // The fallback of -1 keeps a key that was never written apart from a stored 0 or 1.
    int Stored(const char* key) { return world->Prefs().GetInt(key, -1); }
    // The waits let the hiding and the opening finish, so what is read afterwards belongs to a new
    // showing and not to the one that was tapped.
    void Reopen() {
        settings->Hide();
        Seconds(1);
        settings->Show();
        Seconds(0.6);
    }

    std::shared_ptr<SettingsController> settings;
    std::shared_ptr<Kelvane::RateUsController> rateUs;
    SettingsView* view = nullptr;
    int nexts = 0;
};

TEST_F(Settings, OnAFirstStartBothSwitchesAreOnAndATapStoresItsSwitchAtOnce) {
    SettingsToggle& sounds = *view->toggleSounds;
    EXPECT_TRUE(sounds.Value());
    EXPECT_TRUE(view->toggleVibro->Value());
    EXPECT_GT(Knob(sounds), 0);

    Tap(sounds);
    // Both keys are read before the 0.3 s wait, so storing does not depend on the knob's slide.
    // The untapped key must already hold 1; had it never been written, Stored() would give -1.
    EXPECT_EQ(Stored("enableSounds"), 0);
    EXPECT_EQ(Stored("enableVibro"), 1);
    EXPECT_FALSE(sounds.Value());
    Seconds(0.3);
    EXPECT_LT(Knob(sounds), 0);
    EXPECT_FLOAT_EQ(sounds.sprBackground->Alpha(),
                    sounds.GetState(SettingsToggle::State::Off).backgroundAlpha);
    EXPECT_EQ(sounds.sprIcon->SpriteName(), "off");

    Reopen();
    EXPECT_FALSE(view->toggleSounds->Value());
    EXPECT_TRUE(view->toggleVibro->Value());
}

TEST_F(Settings, QuickTapsInvertTheSwitchEachTime) {
    SettingsToggle& vibro = *view->toggleVibro;
    std::vector<int> stored;
    for (int i = 0; i < 3; ++i) {
        Tap(vibro);
        stored.push_back(Stored("enableVibro"));
    }
    // The switch starts on, so three taps store 0, 1, 0. There is no wait between them: a tap that
    // lands while the knob still slides must invert the value already stored, not the position
    // drawn.
    EXPECT_EQ(stored, (std::vector<int>{0, 1, 0}));
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Knob(vibro), vibro.GetState(SettingsToggle::State::Off).togglePosition);
}

TEST_F(Settings, TheVersionLineNamesTheBuildOrAQuestionMark) {
    EXPECT_EQ(view->lblVersion->Text(), std::string("Ver ") + BEDSIDE_VERSION + " (build 1)");
    // Registering again under the same path replaces the build entry. A default-made entry reads
    // as build 0, while a null one gives the question mark. The static VersionText() is asked
    // directly, so the popup need not be opened again to see the change.
    world->GetResources().Register<Kelvane::BuildVersion>(Kelvane::BuildVersion::kPath,
                                                          std::make_shared<Kelvane::BuildVersion>());
    EXPECT_EQ(SettingsController::VersionText(), std::string("Ver ") + BEDSIDE_VERSION + " (build 0)");
    world->GetResources().Register<Kelvane::BuildVersion>(Kelvane::BuildVersion::kPath, nullptr);
    EXPECT_EQ(SettingsController::VersionText(), std::string("Ver ") + BEDSIDE_VERSION + " (build ?)");
}

TEST_F(Settings, CloseRunsTheNextStepOnceAQuarterSecondLater) {
    TapOn(*view->btnClose->GetWidget());
    // The two waits bracket the delay: nothing has run 0.2 s after the tap, and the step has run
    // by 0.3 s.
    Seconds(0.2);
    EXPECT_EQ(nexts, 0);
    Seconds(0.1);
    EXPECT_EQ(nexts, 1);
    Seconds(1);
    EXPECT_FALSE(view->Active());
    // The second round shows that the step is used up by its first run: closing again without a
    // new OnNext() adds nothing.
    settings->Show();
    Seconds(0.6);
    TapOn(*view->btnClose->GetWidget());
    Seconds(1);
    EXPECT_EQ(nexts, 1);
}

TEST_F(Settings, TheRatingPopupBringsTheSettingsBackWhetherRatedOrPutOff) {
    // The second pass starts from the popup that the first pass brought back, so the way to the
    // rating and back is also shown to work twice in a row.
    for (const bool rate : {true, false}) {
        TapOn(*view->btnRateUs->GetWidget());
        Seconds(1);
        // These two are ASSERTs because the taps below need the rating popup in front; going on
        // without it would tap widgets that are not shown.
        ASSERT_FALSE(view->Active());
        Kelvane::RateUsView& rating = *rateUs->View();
        ASSERT_TRUE(rating.Active());
        // Meanwhile the stored switch changes: the popup comes back showing it.
        Kelvane::SaveBox box = Kelvane::SaveBoxLoader::Load();
        // The value flips in both passes: the switch starts on, the first pass writes off and the
        // second writes on. A popup that came back with its old switch would therefore fail either
        // time.
        box.enableVibro = !rate;
        Kelvane::SaveBoxLoader::Write(box);
        if (rate) {
            TapOn(*rating.Stars()[3]->GetWidget());
            TapOn(*rating.btnRate->GetWidget());
        } else {
            Seconds(2);
            TapOn(*rating.btnMaybeLater->GetWidget());
        }
        Seconds(2);
        EXPECT_TRUE(view->Active()) << rate;
        EXPECT_EQ(view->toggleVibro->Value(), !rate) << rate;
        EXPECT_EQ(nexts, 0) << "the close's next step still waits";
    }
    // A later rating opened elsewhere does not bring the settings up.
    settings->Hide();
    Seconds(1);
    rateUs->Show();
    Seconds(0.6);
    TapOn(*rateUs->View()->Stars()[1]->GetWidget());
    TapOn(*rateUs->View()->btnRate->GetWidget());
    // Longer than the 2 s after which the settings were back in the loop above, so a late return
    // would be noticed here.
    Seconds(3);
    EXPECT_FALSE(view->Active());
}

TEST_F(Settings, ASwitchWithoutTheWantedStateShowsNoIconAndItsKnobAtTheMiddle) {
    SettingsToggle& sounds = *view->toggleSounds;
    sounds.states.erase(sounds.states.begin());  // On is gone
    // The value is set after the entry is erased, so the look for On is not found. It also applies
    // without a slide, which is why the checks follow with no wait.
    sounds.SetValueNow(true);
    EXPECT_EQ(sounds.sprIcon->SpriteName(), "");
    EXPECT_FLOAT_EQ(sounds.sprBackground->Alpha(), 0);
    EXPECT_FLOAT_EQ(Knob(sounds), 0);
}

TEST_F(Settings, ThePopupDrawsInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    // One tap turns the vibration off, so a single picture holds both looks of a switch.
    Tap(*view->toggleVibro);
    Seconds(0.5);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_SETTINGS_PICTURE");
    // The sound switch is green, the vibration switch grey.
    const auto trackAt = [&](const SettingsToggle& toggle) {
        return Pixel(picture, root->FromScreen(toggle.sprBackground->ScreenPosition()) + glm::vec2(-40, 0));
    };
    // Pixel() gives red, green and blue as x, y and z from 0 to 1. Green needs a high y with a low
    // x; grey is told from it by its high x.
    EXPECT_GT(trackAt(*view->toggleSounds).y, 0.75f);
    EXPECT_LT(trackAt(*view->toggleSounds).x, 0.5f);
    EXPECT_GT(trackAt(*view->toggleVibro).x, 0.6f);
}

}  // namespace
