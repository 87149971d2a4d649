/*
 * Numbers the states of an assistant's work and gives the engine's enum name lookup a text for
 * each.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

/// Where an assistant is in its working cycle.
enum class AssistantState {
    Disable = 0,
    WaitingForPatients = 1,
    GoingToFreePatient = 2,
    WaitingForFreeBunk = 3,
    GoingWithPatientToBunk = 4,
    GoingToMedicineItems = 5,
    GoingToPatientWithMedicine = 6,
    Lazy = 7,
};

template <>
struct engine::EnumNames<AssistantState> {
    // The size is fixed by hand: a ninth pair would not compile, while a missing one would leave a
    // zero-filled last entry, which reads as Disable with an empty name.
    static constexpr std::array<std::pair<AssistantState, std::string_view>, 8> values = {{
        {AssistantState::Disable, "Disable"},
        {AssistantState::WaitingForPatients, "WaitingForPatients"},
        {AssistantState::GoingToFreePatient, "GoingToFreePatient"},
        {AssistantState::WaitingForFreeBunk, "WaitingForFreeBunk"},
        {AssistantState::GoingWithPatientToBunk, "GoingWithPatientToBunk"},
        {AssistantState::GoingToMedicineItems, "GoingToMedicineItems"},
        {AssistantState::GoingToPatientWithMedicine, "GoingToPatientWithMedicine"},
        {AssistantState::Lazy, "Lazy"},
    }};
};
