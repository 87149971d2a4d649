#pragma once
// The advert settings of the build, loaded by path "Kelvane/AdSettings", and the fixed placements.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Kelvane {

struct AdSettings {
    /// The unit ids of the three formats.
    struct PlatformKey {
        std::string rewarded;
        std::string interstitial;
        std::string banner;
    };

    bool debugModeAdSdk = false;
    bool trackStats = true;
    /// The key the service starts with: 86 letters and digits, a setting of the build.
    std::string sdkKey;
    PlatformKey android;
    bool isUseDelayBetweenInterstitials = false;
    float delayBetweenInterstitials = 25;
};

enum class RewardPlace {
    LobbyReroll = 0,
    LobbyEpic = 1,
    DebriefingCoins = 2,
    DebriefingBonusUnlock = 3,
    FailSkipLevel = 4,
    InGameButtonVideo = 5,
    Interstitial = 6
};

enum class InterPlace { LevelBetween = 0, LevelFail = 1, LevelRestart = 2 };

struct RewardPlaceTo {
    /// The placement text; empty for a value outside the table.
    static std::string String(RewardPlace place);
};

struct InterPlaceTo {
    static std::string String(InterPlace place);
};

}  // namespace Kelvane

template <>
struct engine::EnumNames<Kelvane::RewardPlace> {
    using E = Kelvane::RewardPlace;
    static constexpr std::array<std::pair<E, std::string_view>, 7> values = {
        {{E::LobbyReroll, "LobbyReroll"},
         {E::LobbyEpic, "LobbyEpic"},
         {E::DebriefingCoins, "DebriefingCoins"},
         {E::DebriefingBonusUnlock, "DebriefingBonusUnlock"},
         {E::FailSkipLevel, "FailSkipLevel"},
         {E::InGameButtonVideo, "InGameButtonVideo"},
         {E::Interstitial, "Interstitial"}}};
};

template <>
struct engine::EnumNames<Kelvane::InterPlace> {
    using E = Kelvane::InterPlace;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values = {
        {{E::LevelBetween, "LevelBetween"}, {E::LevelFail, "LevelFail"}, {E::LevelRestart, "LevelRestart"}}};
};
