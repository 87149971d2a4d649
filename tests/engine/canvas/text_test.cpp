/*
 * Checks text layout and drawn labels: choice of font per character, rich text tags, best fit,
 * wrapping and the bitmaps handed to the texture factory. Strings are measured with text::Lay at
 * 40 pixels and compared through bounds or with each other, so exact glyph widths do not matter.
 * The last test builds draw lists and reads the recorded pixels back.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/text.h"

namespace {

namespace ui = engine::ui;
namespace text = engine::text;

class CanvasText : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // A failed assert here skips the test body, so missing fonts show up as this message and
        // not as a row of size mismatches; TearDown still runs.
        ASSERT_TRUE(text::FontsAvailable()) << "the fonts are laid in assets/fonts beside the tests";
        engine::CanvasSystem::Get().SetTextures(&textures);
    }
    void TearDown() override {
        engine::CanvasSystem::Get().SetTextures(nullptr);
        CanvasTest::TearDown();
    }
    float Width(std::string_view s) { return text::Lay(s, {.pixelSize = 40}).size.x; }

    testing_support::RecordingTextures textures;
};

TEST_F(CanvasText, EachCharacterFallsBackToAFontThatHasIt) {
    EXPECT_EQ(text::FaceOf('U'), text::Face::Main);
    EXPECT_EQ(text::FaceOf(U'中'), text::Face::Cjk);
    EXPECT_EQ(text::FaceOf(U'💵'), text::Face::Emoji);
    const float latin = Width("Upgrade");
    EXPECT_GT(latin, 0);
    EXPECT_GT(Width("Upgrade 中文"), latin + 60);
    EXPECT_GT(Width("Upgrade 中文 💵"), Width("Upgrade 中文") + 30);
    // An emoji is scaled to the line: about as wide as the font is tall.
    const float emoji = Width("💵");
    EXPECT_GT(emoji, 30);
    EXPECT_LT(emoji, 70);
}

TEST_F(CanvasText, RichTextChangesSizeAndColourWithoutShowingTheTags) {
    EXPECT_FLOAT_EQ(Width("<color=#FF0000>Cash</color>"), Width("Cash"));
    // 80 is twice the 40 used by Width; 1.7 leaves room for widths that do not scale exactly.
    EXPECT_GT(Width("<size=80>Cash</size>"), Width("Cash") * 1.7f);
    EXPECT_GT(Width("<b>Cash</b>"), Width("Cash"));
    EXPECT_GT(Width("<unknown>"), Width("unknown")) << "what is not a tag stays text";
}

TEST_F(CanvasText, BestFitShrinksUntilTheTextFits) {
    engine::Text& label = ui::Label(*root, "Cure patients 6/10 and collect 💵 24,580",
                                    {.box = {.size = {300, 60}}, .fontSize = 60, .bestFit = true});
    EXPECT_LT(label.ShownFontSize(), 60);
    const glm::vec2 shown = label.ShownSize();
    EXPECT_LE(shown.x, 300);
    EXPECT_LE(shown.y, 60);
    EXPECT_GT(label.ShownFontSize(), 10) << "it does not shrink further than it must";

    // The fitting leaves fontSize itself alone, so the full 60 comes back.
    label.bestFit = false;
    EXPECT_FLOAT_EQ(label.ShownFontSize(), 60);
}

TEST_F(CanvasText, WrappingBreaksLinesBetweenWordsAndChineseCharacters) {
    const float oneLine = text::Lay("Upgrade", {.pixelSize = 40}).size.y;
    // The Chinese line has no spaces, so it can keep to 150 only if breaks fall between
    // characters.
    for (const char* s : {"Upgrade the staff desk now", "升级员工桌子现在就升级"}) {
        const text::Layout l = text::Lay(s, {.pixelSize = 40, .wrapWidth = 150});
        EXPECT_LE(l.size.x, 150) << s;
        EXPECT_GT(l.size.y, oneLine * 2) << s;
    }
}

TEST_F(CanvasText, AnEmptyLabelDrawsNothingAndBitmapsAreSharedAndFreed) {
    engine::Text& empty = ui::Label(*root, "", {.box = {.size = {200, 60}}});
    ui::Label(*root, "💵 24,580", {.box = {.size = {300, 60}}});
    engine::Text& twin = ui::Label(*root, "💵 24,580", {.box = {.size = {300, 60}, .at = {0, 200}}});
    const auto& lists = engine::CanvasSystem::Get().BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    // Three labels give two quads, as the empty one adds none, and equal text in equal style
    // shares one texture though the positions differ.
    EXPECT_EQ(lists[0].quads.size(), 2u);
    EXPECT_EQ(lists[0].quads[0].texture, lists[0].quads[1].texture);
    ASSERT_EQ(textures.live.size(), 1u);
    EXPECT_EQ(empty.ShownSize(), glm::vec2(0));

    // The emoji keeps its colours and the outline lies around the white glyphs.
    const auto& px = textures.live.begin()->second;
    bool green = false, white = false, outline = false;
    for (size_t i = 0; i < px.rgba.size(); i += 4) {
        const int r = px.rgba[i], g = px.rgba[i + 1], b = px.rgba[i + 2], a = px.rgba[i + 3];
        green |= a > 200 && g > r + 40;
        white |= a > 250 && r > 250 && g > 250 && b > 250;
        // The outline is matched by its exact bytes, the white with a little slack. The alpha
        // limit keeps to nearly solid pixels, where premultiplying hardly alters the colour.
        outline |= a > 250 && r == 0x27 && g == 0x33 && b == 0x5C;
    }
    EXPECT_TRUE(green && white && outline);

    twin.SetText("💵 24,581");
    empty.GetObject().SetActive(false);
    for (int i = 0; i < 150; ++i) engine::CanvasSystem::Get().BuildDrawLists();
    // The unnamed label still draws 24,580 and twin now draws 24,581, which makes two.
    EXPECT_EQ(textures.live.size(), 2u) << "the bitmap nobody draws is freed";
}

}  // namespace
