/*
 * Checks that the screen watcher reports size and scale in the first frame and again after each
 * change of the screen. The fixture builds a UI root and a watcher, sets pixel sizes through the
 * input, and keeps each report with its frame number.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/widgets/ui_root.h"
#include "framework/screen/resize_screen_handler.h"
#include "support/world_fixture.h"

namespace {

class ScreenSizeWatcher : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen({1080, 2340});
        scene->CreateRoot("UI Root")->AddComponent<engine::widgets::UiRoot>();
        watcher = &scene->CreateRoot("Game")->AddComponent<Kelvane::ResizeScreenHandler>();
        watcher->OnResizeEvent(nullptr, [this](glm::vec2 size, float scale) {
            reports.push_back({size.x, size.y, scale, static_cast<float>(world->FrameCount())});
        });
    }
    void Screen(glm::vec2 pixels) { world->GetInput().SetScreenSize(pixels); }

    Kelvane::ResizeScreenHandler* watcher = nullptr;
    std::vector<std::array<float, 4>> reports;  // width, height, scale, frame
};

TEST_F(ScreenSizeWatcher, ReportsTheFirstFrameAndEachChangeInUnitsOfTheRoot) {
    Frames(3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (std::array<float, 4>{828, 1792, 1, 1}));

    Screen({2340, 1080});  // turned on its side
    Frames(2);
    ASSERT_EQ(reports.size(), 2u);
    // The height stays at 1792 units and the width follows the screen's shape: 1792 * 2340 / 1080
    // is 3882.67, reported as 3883. The scale is that width over 828.
    EXPECT_EQ(reports[1], (std::array<float, 4>{3883, 1792, 3883.f / 828, 4}));
    EXPECT_EQ(watcher->Width(), 3883);
    EXPECT_FLOAT_EQ(watcher->Scale(), 3883.f / 828);
}

TEST_F(ScreenSizeWatcher, ALateListenerHearsOnlyLaterChanges) {
    Frames(2);
    int heard = 0;
    watcher->OnResizeEvent(nullptr, [&](glm::vec2, float) { ++heard; });
    Frames(2);
    EXPECT_EQ(heard, 0);
    // In units this is 828 by 1792 once more, the same as before, yet the listener must hear of
    // the change in pixels.
    Screen({414, 896});
    Frames(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(watcher->Height(), 1792);
}

}  // namespace
