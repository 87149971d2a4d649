// A sample screen of the widget toolkit drawn by the game's renderer: rounded sprites with borders and lips,
// outlined labels, a filled bar and a radial timer, a clipped list and a faded group. Set
// BEDSIDE_WIDGET_PICTURE to a PNG path to look at it.

#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widgets_fixture.h"
#include "support/picture.h"

namespace {

using namespace engine::widgets;
using engine::Color;

class WidgetPicture : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        atlas->Shape("white", engine::kWhite, 0)
            .Shape("panel", Color::Hex("FFF6E5"), 40, 8, Color::Hex("27335C"), 10, Color::Hex("B8C2D9"))
            .Shape("pill", engine::kWhite, 35)
            .Shape("round", engine::kWhite, 60)
            .Shape("button", Color::Hex("62DD45"), 30, 0, engine::kBlack, 12, Color::Hex("2FA533"));
    }
    SpriteWidget& Sprite(engine::Object& parent, std::string name, const char* sprite, glm::vec2 at,
                         glm::vec2 size, Color color = engine::kWhite, int depth = 0) {
        auto& s = Add<SpriteWidget>(parent, std::move(name), at, size, depth);
        s.atlas = atlas;
        s.SetSpriteName(sprite);
        s.color = color;
        return s;
    }
    Label& Text(engine::Object& parent, std::string text, glm::vec2 at, glm::vec2 size, float fontSize,
                int depth = 1) {
        auto& label = Add<Label>(parent, "label", at, size, depth);
        label.SetText(std::move(text));
        label.fontSize = fontSize;
        return label;
    }
    /// Straight RGB of a pixel of a point of the root's space.
    glm::vec3 Pixel(const testing_support::Picture& picture, glm::vec2 units) const {
        const glm::vec2 p = Screen(units);
        return glm::vec3(picture.At(static_cast<int>(p.x), static_cast<int>(p.y))) / 255.f;
    }
    std::shared_ptr<Atlas> atlas = std::make_shared<Atlas>();
};

TEST_F(WidgetPicture, TheSampleScreenShowsShapesTextsFillsClipsAndFades) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();

    auto& sky = Sprite(*rootObject, "sky", "white", {0, 0}, {10, 10}, Color::Hex("B4ECF5"), -10);
    sky.SetAnchor(rootObject, -10, -10, 10, 10);

    // The counter along the top.
    auto& cash = Sprite(*rootObject, "cash", "pill", {0, 0}, {300, 80}, Color::Hex("1E2747", 0.82f));
    cash.pivot = {0.5f, 1};
    cash.SetAnchor(rootObject, 0.5f, -150, 1.f, -110, 0.5f, 150, 1.f, -30);
    Text(cash.GetObject(), "💵 24,580", {0, -40}, {260, 70}, 48);

    // The popup with its title, a clipped list of rivals, a bar, a timer and a button.
    auto& popup = Add<Panel>(*rootObject, "popup", {0, 60}, {700, 1100});
    popup.depth = 5;
    Sprite(popup.GetObject(), "card", "panel", {0, 0}, {700, 1100});
    Text(popup.GetObject(), "Level complete!", {0, 470}, {600, 100}, 72);
    auto& list = Add<Panel>(popup.GetObject(), "list", {0, 170}, {600, 380});
    list.depth = 6;
    list.clipping = true;
    const char* rivals[] = {"#1 Ada", "#2 Bo", "#3 Chen", "#4 YOU"};
    for (int i = 0; i < 4; ++i) {
        const Color tint = i == 3 ? Color::Hex("FFB92E") : Color::Hex("3D9BFF");
        auto& row = Sprite(list.GetObject(), rivals[i], "pill", {0, 130 - 110.f * i}, {560, 90}, tint);
        Text(row.GetObject(), rivals[i], {0, 0}, {500, 80}, 44);
    }
    auto& track = Sprite(popup.GetObject(), "track", "pill", {0, -120}, {560, 70}, Color::Hex("27335C"));
    auto& fill = Sprite(track.GetObject(), "fill", "pill", {0, 0}, {540, 50}, Color::Hex("62DD45"), 1);
    fill.type = engine::ImageType::Filled;
    fill.fillAmount = 0.6f;
    Text(track.GetObject(), "Level 3", {0, 0}, {400, 60}, 40, 2);
    auto& timer = Sprite(popup.GetObject(), "timer", "round", {-200, -290}, {120, 120}, Color::Hex("FF6B6B"));
    timer.type = engine::ImageType::Filled;
    timer.fillDirection = engine::FillMethod::Radial360;
    timer.fillOrigin = 2;
    timer.fillAmount = 0.7f;
    Text(timer.GetObject(), "0:42", {0, 0}, {110, 60}, 36);
    auto& claim = Sprite(popup.GetObject(), "claim", "button", {80, -420}, {340, 120});
    claim.raycastTarget = true;
    claim.GetObject().AddComponent<Button>().tweenTarget.Reset();
    claim.GetObject().AddComponent<ButtonScale>();
    Text(claim.GetObject(), "Claim", {0, 0}, {300, 100}, 56);

    // A faded hint at the bottom.
    Widget& hint = Add(*rootObject, "hint", {0, -780}, {600, 100});
    hint.SetAlpha(0.5f);
    Sprite(hint.GetObject(), "hint plate", "pill", {0, 0}, {600, 100}, Color::Hex("FF6B6B"));

    Frames(2);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_WIDGET_PICTURE");

    // Points of the popup, which stands 60 units above the centre.
    auto onPopup = [&](glm::vec2 at) { return Pixel(picture, at + glm::vec2(0, 60)); };
    // The button's face is green, with its darker lip just under it.
    EXPECT_NEAR(onPopup({-60, -400}).y, Color::Hex("62DD45").g, 0.03f);
    EXPECT_NEAR(onPopup({-30, -486}).y, Color::Hex("2FA533").g, 0.03f);
    // The card's border is dark and its face cream.
    EXPECT_LT(glm::length(onPopup({-347, 0}) - glm::vec3(0x27, 0x33, 0x5C) / 255.f), 0.06f);
    EXPECT_NEAR(onPopup({-300, -260}).z, Color::Hex("FFF6E5").b, 0.03f);
    // The list is cut at its lower edge: the last row's orange stops there and the card shows below.
    EXPECT_NEAR(onPopup({-200, -10}).z, Color::Hex("FFB92E").b, 0.05f);
    EXPECT_NEAR(onPopup({-200, -30}).z, Color::Hex("FFF6E5").b, 0.03f);
    // The bar is green on the left of its share and dark beyond it.
    EXPECT_GT(onPopup({-200, -120}).y, 0.7f);
    EXPECT_LT(onPopup({200, -120}).y, 0.3f);
    // The timer is lit clockwise from the top, so its upper left quarter is dark.
    EXPECT_GT(onPopup({-170, -260}).x, 0.9f);
    EXPECT_NEAR(onPopup({-230, -260}).z, Color::Hex("FFF6E5").b, 0.03f);
    // The faded plate is halfway between its red and the sky.
    const glm::vec3 half =
        (glm::vec3(1, 0x6B / 255.f, 0x6B / 255.f) + glm::vec3(0xB4, 0xEC, 0xF5) / 255.f) * 0.5f;
    EXPECT_LT(glm::length(Pixel(picture, {0, -780}) - half), 0.04f);
    // The title is white inside a dark outline.
    int white = 0, ink = 0;
    for (int x = -300; x < 300; x += 2)
        for (int y = 490; y < 570; y += 2) {
            const glm::vec3 v = Pixel(picture, {x, y});
            white += v.x > 0.95f && v.y > 0.95f && v.z > 0.95f;
            ink += glm::length(v - glm::vec3(0x27, 0x33, 0x5C) / 255.f) < 0.05f;
        }
    EXPECT_GT(white, 150);
    EXPECT_GT(ink, 150);
}

}  // namespace
