#pragma once
// Haptics through SDL's rumble of the first haptic device, where the machine has one; otherwise unsupported.

#include "engine/device/haptics.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name for its haptic device

namespace engine::device {

class SdlHaptics : public HapticsService {
public:
    ~SdlHaptics() override;
    bool IsSupported() override;
    void Play(HapticPattern pattern) override;
    void Transient(float intensity, float sharpness) override;

private:
    bool Open();

    bool _tried = false;
    bool _subsystem = false;
    _SDL_Haptic* _device = nullptr;
};

}  // namespace engine::device
