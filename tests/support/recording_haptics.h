#pragma once
// A haptics device that keeps what it was asked to play, for tests that check which haptics the game plays.

#include <vector>

#include "engine/device/haptics.h"

namespace testing_support {

class RecordingHaptics : public engine::device::HapticsService {
public:
    explicit RecordingHaptics(std::vector<engine::device::HapticPattern>& played) : _played(played) {}
    bool IsSupported() override { return true; }
    void Play(engine::device::HapticPattern pattern) override { _played.push_back(pattern); }
    void Transient(float, float) override {}

private:
    std::vector<engine::device::HapticPattern>& _played;
};

}  // namespace testing_support
