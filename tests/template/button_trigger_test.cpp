/*
 * Drives buttons and loading spinners with simulated touches and time, and checks what they raise
 * and show. One fixture records the names of a button's events in order, so a whole gesture is
 * compared as one list. The other builds a spinner with a chosen number of dots, whose light times
 * and alphas its tests read. The drawing test samples pixels instead, and is skipped where no
 * picture can be made.
 */
#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "framework/logger/z.h"
#include "support/picture.h"
#include "template/looks/kit.h"
#include "template/template_fixture.h"
#include "template/widgets/preloader_view.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace {

using Kelvane::PreloaderView;
using Kelvane::UIButtonTrigger;

class ButtonTrigger : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        button = &Kelvane::looks::Button(*rootObject, "Play", {.caption = "Play", .icon = "▶"});
        // The handler keeps its own copy of the name pointer through the init-capture, because the
        // bindings and the list are gone when the loop ends. The literals it points to live on.
        for (auto [event, name] : {std::pair{&button->EventOver, "over"},
                                   {&button->EventOut, "out"},
                                   {&button->EventDown, "down"},
                                   {&button->EventUp, "up"},
                                   {&button->EventClick, "click"}})
            event->Subscribe([this, name = name] { events.push_back(name); });
        Frames(1);
    }
    // Moves time on before reading, so calls in a row look further along the same animation.
    float ScaleAfter(double seconds) {
        Seconds(seconds);
        return button->Scale();
    }

    UIButtonTrigger* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(ButtonTrigger, ATapRaisesItsEventsAndADisabledOneNone) {
    Tap({0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"over", "down", "up", "click", "out"}));

    Seconds(0.3);  // the release squash ends
    events.clear();
    button->SetIsDisabled(true);
    Press({0, 0});
    // A live button is down to 0.9 after 0.15 s, so still being at 1 after 0.2 s shows that the
    // press was ignored.
    EXPECT_FLOAT_EQ(ScaleAfter(0.2), 1);
    Release({0, 0});
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(button->Alpha(), 0.5f);

    button->SetIsDisabled(false);
    EXPECT_FLOAT_EQ(button->Alpha(), 1);
}

TEST_F(ButtonTrigger, APressSquashesItAndAPressDuringTheReleaseSquashesFromWhereItStands) {
    Press({0, 0});
    EXPECT_NEAR(ScaleAfter(0.15), 0.9f, 1e-4);
    Release({0, 0});
    // The release is cut short on purpose: 0.05 s in, the scale is strictly between 0.9 and 1,
    // which gives the second press an unfinished tween to take over.
    const float midway = ScaleAfter(0.05);
    EXPECT_GT(midway, 0.9f);
    EXPECT_LT(midway, 1);

    Press({0, 0});
    const float pressed = button->Scale();
    EXPECT_LE(pressed, midway + 0.02f);  // no jump back to full size
    EXPECT_NEAR(ScaleAfter(0.15), 0.9f, 1e-4);
    Release({0, 0});
    EXPECT_NEAR(ScaleAfter(0.3), 1, 1e-4);
}

TEST_F(ButtonTrigger, WithoutAnimationItRaisesPressAndReleaseAtItsSize) {
    button->isAnimate = false;
    Press({0, 0});
    // An animated press would have reached 0.9 by now.
    EXPECT_FLOAT_EQ(ScaleAfter(0.15), 1);
    Release({0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"over", "down", "up", "click", "out"}));
}

TEST_F(ButtonTrigger, LoadingShowsTheSpinnerInsteadOfTheIcon) {
    ASSERT_TRUE(button->icon && button->preloader);
    EXPECT_FALSE(button->preloader->GetObject().ActiveSelf());
    button->SetIsLoading(true);
    // Checked in the hierarchy and not just on the object itself, since an inactive parent would
    // keep the spinner from showing.
    EXPECT_TRUE(button->preloader->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(button->icon->GetObject().ActiveSelf());
    button->SetIsLoading(false);
    EXPECT_FALSE(button->preloader->GetObject().ActiveSelf());
    EXPECT_TRUE(button->icon->GetObject().ActiveSelf());
}

TEST_F(ButtonTrigger, TheCaptionIsTheLabelsAndWithoutALabelAWriteOnlyWarns) {
    EXPECT_EQ(button->Caption(), "Play");
    button->SetCaption("Next");
    EXPECT_EQ(button->label->Text(), "Next");

    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it is taken off again before the first
    // ASSERT, which could leave the test early.
    engine::Console::SetSink([&](engine::ConsoleLevel, const std::string& text, const engine::Tracked*) {
        lines.push_back(text);
    });
    Z::SetVerbosity(Verbosity::Verbose);
    button->label.Reset();
    // Reading without a label gives an empty string and logs nothing: the single line counted
    // below belongs to the write.
    EXPECT_EQ(button->Caption(), "");
    button->SetCaption("Next");
    engine::Console::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[ButtonTrigger]"), std::string::npos);
    EXPECT_NE(lines[0].find("Button `Play` has no assigned label!"), std::string::npos);
}

TEST_F(ButtonTrigger, AlphaShortcutsShowTheirStartAtOnceAndTweenFromWhatStandsWhenTheyBegin) {
    // Linear from 0.2 to 0.6 over 0.5 s, so halfway, at 0.25 s, it stands at 0.4.
    Kelvane::UIButtonTriggerExtension::DoAlpha(*button, 0.2f, 0.6f, 0.5f).SetEase(engine::Ease::Linear);
    EXPECT_FLOAT_EQ(button->Alpha(), 0.2f);
    Seconds(0.25);
    EXPECT_NEAR(button->Alpha(), 0.4f, 0.02f);

    engine::widgets::Widget& label = *button->label;
    label.SetAlpha(0.5f);
    // With its delay this tween ends 1.5 s from here, and the position tween started 0.5 s later
    // for 1 s ends at the same time. The waits of 0.5 s and 1.2 s add up to 1.7 s, past both.
    Kelvane::UILabelExtension::DoScale(label, glm::vec3(2), 1).SetDelay(0.5);
    label.GetObject().SetLocalScale(1.5f);  // stands so when the tween begins
    Seconds(0.5);
    Kelvane::UILabelExtension::DoPosition(label, {0, 0, 0}, {0, 100, 0}, 1);
    EXPECT_EQ(label.GetObject().LocalPosition().y, 0);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(label.GetObject().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(label.GetObject().LocalPosition().y, 100);
}

class Spinner : public testing_support::TemplateTest {
protected:
    // The count is set before Initialize or a first frame, so the ring is built with that many
    // dots.
    PreloaderView& Make(int count) {
        auto& spinner = Kelvane::looks::Spinner(*rootObject, 100, 0);
        spinner.count = count;
        return spinner;
    }
    static std::vector<float> Alphas(const PreloaderView& spinner) {
        std::vector<float> alphas;
        for (const auto& item : spinner.Items()) alphas.push_back(item.sprite->Alpha());
        return alphas;
    }
};

TEST_F(Spinner, TheRingStartsWithADecayingTailAndLightsTowardsLowerAngles) {
    PreloaderView& spinner = Make(8);
    spinner.Initialize();
    ASSERT_EQ(spinner.Items().size(), 8u);
    // Each dot starts with a smaller share of the full 0.25 s: 0.25, 0.125, 0.083 and so on down
    // to 0.031 for the eighth.
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(spinner.Items()[i].time, 0.25f / static_cast<float>(i + 1));
    // Eight dots stand 45 degrees apart, so the third is at 90 degrees: straight up, at the radius
    // of 100.
    const glm::vec3 third = spinner.Items()[2].sprite->GetObject().LocalPosition();
    EXPECT_NEAR(third.x, 0, 1e-3);
    EXPECT_NEAR(third.y, 100, 1e-3);

    Seconds(0.13);  // one step: the last dot, at 315 degrees, lights
    EXPECT_NEAR(spinner.Items()[7].time, 0.25f, 0.01f);
    Seconds(0.125);
    EXPECT_NEAR(spinner.Items()[6].time, 0.25f, 0.01f);
    Frames(1);  // a dot shows its light from the frame after
    // Two steps have run: dot 6 has just been lit, dot 7 is one step into its fade and dot 5 has
    // yet to be lit, hence the order of the alphas.
    const std::vector<float> alphas = Alphas(spinner);
    EXPECT_GT(alphas[6], alphas[7]);
    EXPECT_GT(alphas[7], alphas[5]);
    Seconds(3);
    for (float alpha : Alphas(spinner)) EXPECT_GE(alpha, 0.1f - 1e-4);
}

TEST_F(Spinner, ALoneDotLightsEveryHalfFadeTime) {
    PreloaderView& spinner = Make(1);
    int lit = 0;
    float last = 0;
    for (int frame = 0; frame < 60; ++frame) {  // one second
        Frames(1);
        const float time = spinner.Items()[0].time;
        // The time runs down between steps, so a rise from one frame to the next marks a relight.
        // The comparison adds 0 or 1.
        lit += time > last;
        last = time;
    }
    EXPECT_EQ(lit, 8);  // every 0.125 s
}

TEST_F(Spinner, HidingFadesItOutAndThenHidesIt) {
    PreloaderView& spinner = Make(8);
    Frames(1);
    spinner.Hide(true);
    Seconds(0.1);
    // The object has to stay active while it fades, and is switched off when the fade is over.
    EXPECT_TRUE(spinner.GetObject().ActiveSelf());
    EXPECT_LT(spinner.Alpha(), 1);
    Seconds(0.2);
    EXPECT_FALSE(spinner.GetObject().ActiveSelf());
    // No frame runs between this call and the checks, so alpha and activity must both be back at
    // once.
    spinner.Show(false);
    EXPECT_FLOAT_EQ(spinner.Alpha(), 1);
    EXPECT_TRUE(spinner.GetObject().ActiveSelf());
}

TEST_F(ButtonTrigger, ButtonsDrawInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    button->GetObject().SetLocalPosition({0, 300, 0});
    auto& disabled = Kelvane::looks::Button(
        *rootObject, "Off",
        {.place = {.at = {0, 0}, .size = {360, 130}, .depth = 2}, .caption = "Claim", .icon = "🎬"});
    disabled.SetIsDisabled(true);
    auto& loading = Kelvane::looks::Button(
        *rootObject, "Loading",
        {.place = {.at = {0, -300}, .size = {360, 130}, .depth = 2}, .caption = "Claim", .icon = "🎬"});
    loading.SetIsLoading(true);
    Kelvane::looks::Spinner(*rootObject, 100, 0).GetObject().SetLocalPosition({0, -600, 0});
    Seconds(0.5);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_BUTTONS_PICTURE");

    const auto pixel = [&](glm::vec2 units) { return Pixel(picture, units); };
    // The face is green over its darker lip; the disabled one is halfway to the sky.
    EXPECT_NEAR(pixel({150, 300 + 40}).y, engine::Color::Hex("62DD45").g, 0.03f);
    EXPECT_NEAR(pixel({150, 300 - 71}).y, engine::Color::Hex("2FA533").g, 0.04f);
    // The face's red is 0.38 and the sky's 0.71, so half alpha gives about 0.55. The bounds of
    // 0.40 and 0.69 reject both a face drawn in full and one not drawn at all.
    const float faded = pixel({150, 40}).x;
    EXPECT_GT(faded, engine::Color::Hex("62DD45").r + 0.02f);
    EXPECT_LT(faded, engine::Color::Hex("B4ECF5").r - 0.02f);
    // The loading button's spinner stands where its icon was, white on the green.
    int white = 0;
    // A grid of 40 by 40 samples over the icon's place. Red tells white from the face, whose own
    // red is 0.38.
    for (int x = -150; x < -70; x += 2)
        for (int y = -340; y < -260; y += 2) white += pixel({x, y}).x > 0.9f;
    EXPECT_GT(white, 20);
}

}  // namespace
