/*
 * Checks where elements land on the screen: anchors and insets under different window sizes, the
 * expandToFit scale, and a layout group with a size fitter. The tests build elements on the canvas
 * root, read their corners through Corners, which lays out first, and compare them with sums done
 * by hand. Expected positions are canvas units times the canvas scale.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/layout.h"

namespace {

using engine::TextAnchor;
namespace ui = engine::ui;

class CanvasLayout : public testing_support::CanvasTest {};

// Compares by distance, so an error in x and one in y count together against the tolerance.
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::length(arg - expected) <= tolerance;
}

TEST_F(CanvasLayout, AnchoredRectsScaleWithTheWindow) {
    auto& corner =
        ui::Element(*root, "Corner", {.size = {120, 80}, .at = {-20, -30}, .anchor = TextAnchor::UpperRight});
    auto& inset = ui::Element(*root, "Inset", {.fill = true, .insets = {10, 20, 30, 40}});
    auto& child =
        ui::Element(inset.GetObject(), "Child", {.size = {50, 50}, .anchor = TextAnchor::LowerLeft});
    child.GetObject().SetLocalScale(2);

    struct Row {
        glm::vec2 screen;
        float scale;
    };
    // The reference size, half of it, and a landscape window blended between width and height.
    for (const Row row : {Row{{828, 1792}, 1.f}, Row{{414, 896}, 0.5f}, Row{{1656, 1792}, std::sqrt(2.f)}}) {
        SetScreen(row.screen);
        const float s = row.scale;
        EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
        auto [lo, hi] = Corners(corner);
        EXPECT_THAT(hi, Near(row.screen - glm::vec2(20, 30) * s, 0.01f));
        // Offset 20 plus width 120 gives 140, and 30 plus height 80 gives 110.
        EXPECT_THAT(lo, Near(row.screen - glm::vec2(140, 110) * s, 0.01f));
        std::tie(lo, hi) = Corners(inset);
        EXPECT_THAT(lo, Near(glm::vec2(10, 20) * s, 0.01f));
        EXPECT_THAT(hi, Near(row.screen - glm::vec2(30, 40) * s, 0.01f));
        // Scale applies about the pivot, the child's bottom left.
        std::tie(lo, hi) = Corners(child);
        EXPECT_THAT(lo, Near(glm::vec2(10, 20) * s, 0.01f));
        // The child is 50 wide at scale 2, so it runs 100 from its corner at (10, 20).
        EXPECT_THAT(hi, Near(glm::vec2(110, 120) * s, 0.01f));
    }
}

TEST_F(CanvasLayout, ACanvasThatExpandsToFitKeepsTheWholeReferenceOnAnyScreen) {
    canvas->expandToFit = true;
    auto& window = ui::Element(*root, "Window", {.size = {828, 1792}});
    struct Row {
        glm::vec2 screen;
        float scale;
    };
    // Upright as the reference, upright and wider, and landscape: the height decides, unless the width is
    // short.
    for (const Row row : {Row{{414, 896}, .5f}, Row{{1080, 1920}, 1920.f / 1792},
                          Row{{1280, 720}, 720.f / 1792}, Row{{300, 1792}, 300.f / 828}}) {
        SetScreen(row.screen);
        // The smaller of the two ratios wins. For 1280 by 720 that is 720 / 1792 = 0.40 and not
        // 1280 / 828 = 1.55, which would push the window off the screen.
        EXPECT_NEAR(canvas->ScaleFactor(), row.scale, 1e-4f) << row.screen.x << "x" << row.screen.y;
        const auto [lo, hi] = Corners(window);
        EXPECT_GE(lo.x, -.01f);
        EXPECT_GE(lo.y, -.01f);
        EXPECT_LE(hi.x, row.screen.x + .01f);
        EXPECT_LE(hi.y, row.screen.y + .01f);
    }
}

TEST_F(CanvasLayout, GroupsLineChildrenUpAndFittersTakeTheirSize) {
    auto& row = ui::Element(*root, "Row", {.size = {10, 10}, .anchor = TextAnchor::LowerLeft});
    auto& group = row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    group.padding = {.left = 20, .right = 20, .top = 5, .bottom = 5};
    group.spacing = 10;
    group.childAlignment = TextAnchor::MiddleCenter;
    row.GetObject().AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::FitMode::PreferredSize;
    std::vector<engine::RectTransform*> items;
    for (float h : {40.f, 60.f, 40.f})
        items.push_back(&ui::Element(row.GetObject(), "Item", {.size = {100, h}}));

    auto [lo, hi] = Corners(row);
    // The height is the tallest child, 60, plus 5 above and below.
    EXPECT_THAT(hi - lo, Near(glm::vec2(20 + 100 * 3 + 10 * 2 + 20, 70), 0.01f));
    std::tie(lo, hi) = Corners(*items[1]);
    EXPECT_THAT(lo, Near(glm::vec2(20 + 110, 5), 0.01f));
    std::tie(lo, hi) = Corners(*items[2]);
    // x is the padding of 20 plus two steps of 100 + 10. y is 5 plus half of the 60 - 40 left
    // over, since MiddleCenter centres the shorter child, so 15.
    EXPECT_THAT(lo, Near(glm::vec2(20 + 220, 15), 0.01f));

    // A hidden child leaves no gap, once the layout is rebuilt.
    items[1]->GetObject().SetActive(false);
    engine::ForceRebuildLayout(row);
    EXPECT_FLOAT_EQ(row.GetRect().size.x, 20 + 200 + 10 + 20);
}

}  // namespace
