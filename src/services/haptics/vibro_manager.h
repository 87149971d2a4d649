#pragma once
// Short haptic feedback for four game events: money gained (at most once per 2 s of game time), a room area,
// a room and a bunk bought. The kind of each is set on the component.

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/behaviour.h"

namespace Fenwyn {

enum class HapticKind {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9
};

class VibroManager : public engine::Behaviour {
public:
    // Set by the scene.
    bool isActive = true;
    bool debugLog = false;
    float android_recieveMoneyCooldown = 2;
    HapticKind android_moneyGainedVibrationType = HapticKind::Selection;
    HapticKind android_boughtBunkVibrationType = HapticKind::Selection;
    HapticKind android_boughtZoneVibrationType = HapticKind::Selection;
    HapticKind android_boughtRoomVibrationType = HapticKind::Selection;

    /// Set before the first frame.
    static VibroManager* Current();

    void RecieveMoney();
    void RecieveZone();
    void RecieveRoom();
    void RecieveBunk();
    void Haptic(HapticKind kind);
    void TransientHaptic(float intensity, float sharpness);
    bool IsSupported();
    void Initialize() {}
    void Release() {}

    /// The value of T named by the text, or the default when it names none.
    template <class T>
    static T Parse(const std::string& value, T defaultValue) {
        return engine::EnumParse<T>(value).value_or(defaultValue);
    }

private:
    void Start() override;
    void Update() override;

    bool _isSupported = false;
    bool _canRecieveMoney = true;
    float _accumulatedTime = 0;
};

/// Loads the time-zone tables of the date code when the app starts, so that local dates read right later.
class DateTimeCalendarFixer : public engine::Behaviour {
private:
    void Awake() override;
};

enum class AvailableLanguages { en_US = 0, zh = 1 };

/// Picks the start language of the interface.
class LocalizationTest : public engine::Behaviour {
public:
    // Set by the scene.
    AvailableLanguages startLanguage = AvailableLanguages::en_US;

private:
    void Start() override;
};

}  // namespace Fenwyn

template <>
struct engine::EnumNames<Fenwyn::HapticKind> {
    using E = Fenwyn::HapticKind;
    static constexpr std::array<std::pair<E, std::string_view>, 10> values = {
        {{E::Selection, "Selection"},
         {E::Success, "Success"},
         {E::Warning, "Warning"},
         {E::Failure, "Failure"},
         {E::LightImpact, "LightImpact"},
         {E::MediumImpact, "MediumImpact"},
         {E::HeavyImpact, "HeavyImpact"},
         {E::RigidImpact, "RigidImpact"},
         {E::SoftImpact, "SoftImpact"},
         {E::None, "None"}}};
};
