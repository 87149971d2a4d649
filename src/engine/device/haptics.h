#pragma once
// Short haptic feedback of named kinds, and transient haptics of an intensity and a sharpness.

namespace engine::device {

enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual bool IsSupported() = 0;
    /// Plays one haptic of the kind; may throw when the device refuses.
    virtual void Play(HapticPattern pattern) = 0;
    /// Intensity and sharpness from 0 to 1.
    virtual void Transient(float intensity, float sharpness) = 0;
};

}  // namespace engine::device
