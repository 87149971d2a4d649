/*
 * Gives each analytics event a typed id and the text under which it is sent. StatsWrapper::Track
 * takes an id, looks up its text through engine::EnumName and passes that text on, so the numbers
 * never reach a service by that path. A new event therefore needs both an enumerator and an entry
 * in the matching table below. Changing a text starts a differently named event in the services'
 * reports.
 */
#pragma once
// The names of the analytics events: game events and advertising events. The value's name is the event's.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace Kelvane {

// The values are explicit and skip 17, so a number is not a position in the name table:
// DailyRewardRV is 18 but stands at index 17.
enum class TrackId {
    GameStarted = 0,
    LevelStart = 1,
    LevelCompleted = 2,
    LevelFailed = 3,
    LevelClosed = 4,
    TutorialStage = 5,
    UnlockLine = 6,
    UnlockSector = 7,
    UnlockAllSectors = 8,
    UnlockAllSectorsFull = 9,
    UnlockAllGame = 10,
    WatchedRewardVideo = 11,
    PlayMiniGame = 12,
    AppRating = 13,
    StaffUpgrade = 14,
    IdleUpgrade = 15,
    TicketShow = 16,
    DailyRewardRV = 18
};

enum class AdId {
    AdBannerClick = 0,
    AdBannerError = 1,
    AdRewardShow = 2,
    AdRewardSuccess = 3,
    AdRewardCollected = 4,
    AdRewardClick = 5,
    AdRewardError = 6,
    AdInterError = 7,
    AdInterShow = 8,
    AdInterSuccess = 9,
    AdInterClick = 10
};

}  // namespace Kelvane

// A specialization must be declared before any use that would instantiate the template, so it
// stands in the same header as its enum.
template <>
struct engine::EnumNames<Kelvane::TrackId> {
    using E = Kelvane::TrackId;
    // The size counts entries, not the highest value plus one. Raise it with each new entry: too
    // small does not compile, too large leaves a last pair of value 0 and empty text.
    static constexpr std::array<std::pair<E, std::string_view>, 18> values = {
        {{E::GameStarted, "GameStarted"},
         {E::LevelStart, "LevelStart"},
         {E::LevelCompleted, "LevelCompleted"},
         {E::LevelFailed, "LevelFailed"},
         {E::LevelClosed, "LevelClosed"},
         {E::TutorialStage, "TutorialStage"},
         {E::UnlockLine, "UnlockLine"},
         {E::UnlockSector, "UnlockSector"},
         {E::UnlockAllSectors, "UnlockAllSectors"},
         {E::UnlockAllSectorsFull, "UnlockAllSectorsFull"},
         {E::UnlockAllGame, "UnlockAllGame"},
         {E::WatchedRewardVideo, "WatchedRewardVideo"},
         {E::PlayMiniGame, "PlayMiniGame"},
         {E::AppRating, "AppRating"},
         {E::StaffUpgrade, "StaffUpgrade"},
         {E::IdleUpgrade, "IdleUpgrade"},
         {E::TicketShow, "TicketShow"},
         {E::DailyRewardRV, "DailyRewardRV"}}};
};

template <>
struct engine::EnumNames<Kelvane::AdId> {
    using E = Kelvane::AdId;
    // Eleven entries for the values 0 to 10; the size must follow the enum here too.
    static constexpr std::array<std::pair<E, std::string_view>, 11> values = {
        {{E::AdBannerClick, "AdBannerClick"},
         {E::AdBannerError, "AdBannerError"},
         {E::AdRewardShow, "AdRewardShow"},
         {E::AdRewardSuccess, "AdRewardSuccess"},
         {E::AdRewardCollected, "AdRewardCollected"},
         {E::AdRewardClick, "AdRewardClick"},
         {E::AdRewardError, "AdRewardError"},
         {E::AdInterError, "AdInterError"},
         {E::AdInterShow, "AdInterShow"},
         {E::AdInterSuccess, "AdInterSuccess"},
         {E::AdInterClick, "AdInterClick"}}};
};
