/*
 * Gives each test its own world and steps it in fixed frames, so a test's seconds are simulated.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/scene/world.h"

namespace testing_support {

/// A fresh World per test, frames of 1/60 s, and the errors that escaped callbacks.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<engine::World>(7);
        engine::ErrorLog::SetSink([this](const std::string& line) { errors.push_back(line); });
        scene = &world->Scenes().CreateScene("Test");
    }
    void TearDown() override {
        // The world goes while the sink is still set, so errors raised in its destruction are
        // recorded.
        world.reset();
        engine::ErrorLog::SetSink(nullptr);
    }
    void Frames(int n = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world->Frame(dt);
    }
    void Seconds(double s, double dt = 1.0 / 60) {
        // The 1e-9 keeps rounding in t from adding a frame: 0.5 s is 30 frames.
        for (double t = 0; t < s - 1e-9; t += dt) world->Frame(dt);
    }

    std::unique_ptr<engine::World> world;
    engine::Scene* scene = nullptr;
    std::vector<std::string> errors;
};

}  // namespace testing_support
