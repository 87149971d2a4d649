#pragma once
// How the tests and the fuzz targets start the whole game.

#include <filesystem>
#include <memory>

#include "app/game_app.h"

namespace testing_support {

/// A launch on that profile with no window and no drawing, on a clock that moves with the frames only.
inline app::LaunchConfig HeadlessLaunch(const std::filesystem::path& profile) {
    app::LaunchConfig config;
    config.options.profile = profile.string();
    config.options.seed = 5;
    config.headless = true;
    config.draw = false;
    config.clock = std::make_unique<engine::ManualClock>();
    return config;
}

}  // namespace testing_support
