/*
 * Defines the stages of a patient's visit and the table that pairs each stage with its name.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

/// Where a patient is in its visit. The values are written to its animators as they stand.
enum class PatientState {
    ManualControl = -4,
    WalkToStartPoint = -3,
    SearchFreeSitPoint = -2,
    WalkToSitPoint = -1,
    // Zero, so a value-initialised state reads as Disabled.
    Disabled = 0,
    WaitDoctor = 1,
    OnDoctorHands = 2,
    WaitMedicine = 3,
    GoAway = 4,
    WantToSit = 5,
    Dropped = 6,
};

// The table's size is written by hand: a new state needs its own row and a larger count. Raising
// the count without adding the row still compiles and leaves a pair of Disabled and an empty name.
template <>
struct engine::EnumNames<PatientState> {
    static constexpr std::array<std::pair<PatientState, std::string_view>, 11> values = {{
        {PatientState::ManualControl, "ManualControl"},
        {PatientState::WalkToStartPoint, "WalkToStartPoint"},
        {PatientState::SearchFreeSitPoint, "SearchFreeSitPoint"},
        {PatientState::WalkToSitPoint, "WalkToSitPoint"},
        {PatientState::Disabled, "Disabled"},
        {PatientState::WaitDoctor, "WaitDoctor"},
        {PatientState::OnDoctorHands, "OnDoctorHands"},
        {PatientState::WaitMedicine, "WaitMedicine"},
        {PatientState::GoAway, "GoAway"},
        {PatientState::WantToSit, "WantToSit"},
        {PatientState::Dropped, "Dropped"},
    }};
};
