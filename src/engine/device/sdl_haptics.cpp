/*
 * Turns haptic patterns and free-form taps into SDL rumbles of a strength and a length. SDL is
 * left alone until the first call that needs the device; Open then tries once, and its outcome
 * stands for the life of the object. Without a device Play and Transient return quietly, but a
 * device that refuses a rumble makes them throw.
 */
#include "engine/device/sdl_haptics.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::device {

namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection:
            return {0.25f, 12};
        case HapticPattern::Success:
            return {0.5f, 40};
        case HapticPattern::Warning:
            return {0.6f, 60};
        case HapticPattern::Failure:
            return {0.8f, 80};
        case HapticPattern::LightImpact:
            return {0.3f, 20};
        case HapticPattern::MediumImpact:
            return {0.55f, 25};
        case HapticPattern::HeavyImpact:
            return {0.9f, 30};
        case HapticPattern::RigidImpact:
            return {1.0f, 15};
        case HapticPattern::SoftImpact:
            return {0.4f, 45};
    }
    return {0.5f, 20};
}

// Transient maps sharpness onto this range: 0 lasts 50 ms, 0.5 lasts 30 and 1 lasts 10.
constexpr float kShortestMs = 10;
constexpr float kLongestMs = 50;

}  // namespace

// The device is closed before its subsystem. SDL counts the inits of a subsystem, so it is quit
// here only if the init in Open succeeded.
SdlHaptics::~SdlHaptics() {
    if (_device) SDL_HapticClose(_device);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::Open() {
    if (_tried) return _device != nullptr;
    _tried = true;
    _subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!_subsystem || SDL_NumHaptics() < 1) return false;
    _device = SDL_HapticOpen(0);
    // A device that cannot rumble is closed and counts as none.
    if (_device && SDL_HapticRumbleInit(_device) != 0) {
        SDL_HapticClose(_device);
        _device = nullptr;
    }
    return _device != nullptr;
}

bool SdlHaptics::IsSupported() {
    return Open();
}

void SdlHaptics::Play(HapticPattern pattern) {
    if (!Open()) return;
    const Rumble rumble = RumbleOf(pattern);
    if (SDL_HapticRumblePlay(_device, rumble.strength, rumble.milliseconds) != 0)
        throw std::runtime_error(std::string("the haptic device refused: ") + SDL_GetError());
}

void SdlHaptics::Transient(float intensity, float sharpness) {
    if (!Open()) return;
    // A sharper haptic is a shorter one.
    const float ms = kLongestMs - (kLongestMs - kShortestMs) * std::clamp(sharpness, 0.f, 1.f);
    if (SDL_HapticRumblePlay(_device, std::clamp(intensity, 0.f, 1.f), static_cast<Uint32>(ms)) != 0)
        throw std::runtime_error(std::string("the haptic device refused: ") + SDL_GetError());
}

}  // namespace engine::device
