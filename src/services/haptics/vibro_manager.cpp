/*
 * Plays the haptic pattern set for a game event, if the device supports haptics. Start records
 * that support and makes the component current; until then Haptic plays nothing. Money is the one
 * event with a cooldown, which RecieveMoney begins and Update ends. Two small unrelated start-up
 * behaviours stand at the end.
 */
#include "services/haptics/vibro_manager.h"

#include <fmt/format.h>

#include "engine/canvas/localization.h"
#include "engine/core/console.h"
#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace Fenwyn {

namespace {

struct VibroState {
    engine::Ref<VibroManager> instance;
};

VibroState& State() {
    return engine::RunState<VibroState>();
}

engine::device::HapticsService& Service() {
    return engine::device::Device::Haptics();
}

}  // namespace

VibroManager* VibroManager::Current() {
    return State().instance.Get();
}

void VibroManager::Start() {
    _isSupported = Service().IsSupported();
    State().instance = this;
}

void VibroManager::Update() {
    // Time is counted only while the cooldown runs. With a cooldown of 2 and frames of 0.5 s, the
    // fourth update allows money again.
    if (_canRecieveMoney) return;
    _accumulatedTime += static_cast<float>(engine::World::Current().GetTime().deltaTime);
    if (_accumulatedTime < android_recieveMoneyCooldown) return;
    _canRecieveMoney = true;
    _accumulatedTime = 0;
}

void VibroManager::RecieveMoney() {
    if (!_canRecieveMoney) return;
    // The cooldown starts even when Haptic then plays nothing, for example with kind None.
    _canRecieveMoney = false;
    Haptic(android_moneyGainedVibrationType);
}

void VibroManager::RecieveZone() {
    Haptic(android_boughtZoneVibrationType);
}

void VibroManager::RecieveRoom() {
    Haptic(android_boughtRoomVibrationType);
}

void VibroManager::RecieveBunk() {
    Haptic(android_boughtBunkVibrationType);
}

void VibroManager::Haptic(HapticKind kind) {
    if (!isActive || kind == HapticKind::None || !_isSupported) return;
    try {
        // The number is passed on unchanged, so HapticKind and the engine's HapticPattern must
        // keep the same numbering. None has been turned away above.
        Service().Play(static_cast<engine::device::HapticPattern>(static_cast<int>(kind)));
        if (debugLog) engine::Console::Info(fmt::format("Haptic: <b>{}</b>", engine::EnumName(kind)));
    } catch (const std::exception& e) {
        engine::Console::Warning(e.what());
    }
}

void VibroManager::TransientHaptic(float intensity, float sharpness) {
    if (!_isSupported) return;
    try {
        Service().Transient(intensity, sharpness);
    } catch (const std::exception& e) {
        engine::Console::Warning(e.what());
    }
}

// Asks the service anew instead of reading the stored flag, so it also answers before Start.
bool VibroManager::IsSupported() {
    return Service().IsSupported();
}

void DateTimeCalendarFixer::Awake() {
    // POSIX does not require localtime_r to read the time-zone setting itself, so it is read here
    // once.
    tzset();
}

void LocalizationTest::Start() {
    engine::Localization::SetLanguage(startLanguage == AvailableLanguages::zh ? "Chinese"
                                                                              : "English (United States)");
}

}  // namespace Fenwyn
