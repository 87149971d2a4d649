/*
 * Raises labels over points in the world and checks how they merge, rise, fade and run out, and
 * how gems raise them when touched. The labels come from a pool with a fixed number for a kind, so
 * tests look at which are visible rather than at which exist. A second count, of nodes in the
 * engine, shows that finished labels are also taken out there. A main camera is set up before the
 * controller that places the labels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/console.h"
#include "engine/physics/collider.h"
#include "engine/scene/camera.h"
#include "framework/core/zel_engine.h"
#include "framework/logger/z.h"
#include "template/flying/flying_labels_controller.h"
#include "template/flying/gems.h"
#include "template/template_fixture.h"

namespace {

using Kelvane::FlyingLabel;
using Kelvane::FlyingLabelsController;
using Kelvane::LabelKind;
using Mode = Kelvane::FlyingLabelsController::ValueMode;

class FlyingLabels : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        engine::Object* eye = scene->CreateRoot("Camera");
        eye->SetLocalPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>().MakeMain();
        labels = menu->Create<FlyingLabelsController>();
    }
    std::vector<FlyingLabel*> Visible() const {
        std::vector<FlyingLabel*> visible;
        // Asks for visibility and not for whether the label is free, since a fading label is
        // already free but still on screen.
        for (const auto& label : labels->Pool())
            if (label->IsVisible()) visible.push_back(label.Get());
        return visible;
    }
    int InEngine() const {
        return Zelmora::Core::ZelEngine::GetNodes<Zelmora::Core::ZelNode<FlyingLabel>>()->Count();
    }

    std::shared_ptr<FlyingLabelsController> labels;
    std::vector<engine::Object*> gems;
};

TEST_F(FlyingLabels, CoinsRaisedCloseTogetherShowOneSumWithAFreshLife) {
    labels->SpawnLabel(1, {0, 0, 0}, LabelKind::Coin, Mode::Add);
    // Still within the first label's life of 1 s, so the next coin finds it and joins it: 1 and 2
    // make 3, and the life starts again at 1.
    Seconds(0.8);
    labels->SpawnLabel(2, {0.5f, 0, 0}, LabelKind::Coin, Mode::Add);
    ASSERT_EQ(Visible().size(), 1u);
    EXPECT_EQ(Visible()[0]->Caption(), "+3 💰");
    EXPECT_FLOAT_EQ(Visible()[0]->LifeTime(), 1);

    // This is 0.9 from the first coin but 0.4 from the second, so nearness is measured from where
    // the label was last raised. Replace leaves 5, where Add would give 8.
    labels->SpawnLabel(5, {0.9f, 0, 0}, LabelKind::Coin, Mode::Replace);  // near the second
    ASSERT_EQ(Visible().size(), 1u);
    EXPECT_EQ(Visible()[0]->Value(), 5);

    // At 1.1 from the last coin this is too far to join, so it takes a label of its own.
    labels->SpawnLabel(1, {2, 0, 0}, LabelKind::Coin, Mode::Add);
    labels->SpawnLabel("Ouch", {0, 0, 0}, LabelKind::Default);  // another kind does not merge
    EXPECT_EQ(Visible().size(), 3u);
    EXPECT_EQ(InEngine(), 3);
}

TEST_F(FlyingLabels, ALabelKeepsRisingThroughItsFadeThenLeavesTheEngine) {
    labels->SpawnLabel("Ouch", {0, 0, 0}, LabelKind::Default);
    FlyingLabel& label = *Visible()[0];
    const float start = label.GetObject().LocalPosition().y;
    // Past the 1 s of life and partway through the fade.
    Seconds(1.5);
    EXPECT_TRUE(label.IsFree());
    EXPECT_TRUE(label.IsVisible());
    EXPECT_LT(label.Alpha(), 1);
    Seconds(0.6);
    EXPECT_FALSE(label.IsVisible());
    EXPECT_FALSE(label.GetObject().ActiveSelf());
    // It rises through a second of life and a second of fade, so twice its speed per second. The
    // margin is a tenth of a second's rise.
    EXPECT_NEAR(label.GetObject().LocalPosition().y - start, 2 * label.flyingSpeed, label.flyingSpeed * 0.1f);
    Frames(1);
    EXPECT_EQ(InEngine(), 0);
}

TEST_F(FlyingLabels, AKindWithNoFreeLabelShowsNothingAndSaysSo) {
    std::vector<std::string> lines;
    engine::Console::SetSink([&](engine::ConsoleLevel, const std::string& text, const engine::Tracked*) {
        lines.push_back(text);
    });
    Z::SetVerbosity(Verbosity::Verbose);
    // Six labels serve this kind, so the seventh request shows nothing and logs one line. The
    // places are 3 apart, too far to merge if this kind did.
    for (int i = 0; i < 7; ++i)
        labels->SpawnLabel("Ouch", {3.f * static_cast<float>(i), 0, 0}, LabelKind::Default);
    // A kind that has no labels at all ends the same way as one that has run out: one line and
    // nothing shown.
    labels->SpawnLabel("Ouch", {0, 0, 0}, "Sparkle");
    engine::Console::SetSink(nullptr);
    EXPECT_EQ(Visible().size(), 6u);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Can't spawn label `Default`"), std::string::npos);
    EXPECT_NE(lines[1].find("Can't spawn label `Sparkle`"), std::string::npos);
}

TEST_F(FlyingLabels, RunningIntoGemsCollectsThemWithOneCoinLabelThatCounts) {
    // The gems are 0.4 apart, near enough for their coin labels to join into one with the value 2.
    for (float x : {2.f, 2.4f}) {
        engine::Object* gem = scene->CreateRoot("Gem");
        gem->SetPosition({x, 0.5f, 0});
        auto& box = gem->AddComponent<engine::BoxCollider>();
        box.size = glm::vec3(0.3f);
        box.isTrigger = true;
        gem->AddComponent<Kelvane::GemTrigger>();
        gems.push_back(gem);
    }
    engine::Object* runner = scene->CreateRoot("Runner");
    auto& body = runner->AddComponent<engine::CapsuleCollider>();
    body.radius = 0.3f;
    body.height = 1.6f;
    body.center = {0, 0.8f, 0};
    // The capsule's radius of 0.3 and the box's half width of 0.15 make them overlap for 0.9 along
    // the way, so steps of 0.1 cannot jump over a gem.
    for (int i = 0; i < 30; ++i) {
        runner->SetPosition({i * 0.1f, 0, 0});
        Frames(1);
    }
    for (engine::Object* gem : gems) EXPECT_FALSE(gem->ActiveSelf());
    ASSERT_EQ(Visible().size(), 1u);
    EXPECT_EQ(Visible()[0]->Value(), 2);
    EXPECT_EQ(Visible()[0]->kind, "Coin");
}

TEST_F(FlyingLabels, GemsBobAndSwingWithinTheirSizesOutOfStep) {
    std::vector<engine::Object*> bobbing;
    for (int i = 0; i < 2; ++i) {
        engine::Object* gem = scene->CreateRoot("Gem");
        auto& rotator = gem->AddComponent<Kelvane::GemRotator>();
        rotator.levitation = {.speed = 3, .size = 0.2f, .offset = 1};
        rotator.rotation = {.speed = 2, .size = 30, .offset = 0};
        bobbing.push_back(gem);
    }
    float low = 9, high = -9;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        const float y = bobbing[0]->LocalPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
        // Angles may be given as 0 to 360, so a swing to -30 can read as 330; the remainder brings
        // it back to -30 before the size is compared.
        EXPECT_LE(std::abs(std::remainder(bobbing[0]->LocalEuler().y, 360.f)), 30.01f);
    }
    // The offset of 1 is the middle and the size of 0.2 the reach to each side, giving 0.8 to 1.2.
    EXPECT_NEAR(low, 0.8f, 0.01f);
    EXPECT_NEAR(high, 1.2f, 0.01f);
    // Both gems have the same settings and age, so a difference in height means each has a phase
    // of its own.
    EXPECT_NE(bobbing[0]->LocalPosition().y, bobbing[1]->LocalPosition().y);
}

TEST_F(FlyingLabels, LabelsDrawInTheGamesLook) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    Sky();
    labels->SpawnLabel(12, {0, 0, 0}, LabelKind::Coin, Mode::Add);
    labels->SpawnLabel("Perfect!", {0, -1.5f, 0}, LabelKind::Default);
    // Half of the 1 s life, before the fade would dim the text.
    Seconds(0.5);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_TEMPLATE_LABELS_PICTURE");
    int white = 0;
    const glm::vec2 at = root->FromScreen(Visible()[0]->GetWidget()->ScreenPosition());
    // A grid of 100 by 20 samples around the label. All three channels must be near full, so the
    // pale sky, which is weaker in red, does not count as white.
    for (int x = -150; x < 150; x += 3)
        for (int y = -30; y < 30; y += 3)
            white += glm::all(glm::greaterThan(Pixel(picture, at + glm::vec2(x, y)), glm::vec3(0.95f)));
    EXPECT_GT(white, 40);
}

}  // namespace
