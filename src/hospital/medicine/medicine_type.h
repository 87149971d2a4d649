/*
 * Gives the medicines their fixed numbers and the table of their names, which the engine reads
 * through the EnumNames specialisation.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

/// The medicines of every room; a patient's ailment is named after the medicine that cures it.
enum class MedicineType {
    // The numbers are written out, so reordering the lines does not change them. Tablet is zero
    // and therefore what a value-initialised MedicineType{} holds, such as the item type of a
    // stack item before it is initialised.
    Tablet = 0,
    Pill = 1,
    Mixture = 2,
    Bandage = 3,
    Syringe = 4,
    Saw = 5,
    SurgicalBandage = 6,
    RadioactiveBarrel = 7,
    Enema = 8,
    Bacterium = 9,
    DNA = 10,
    Battery = 11,
    BucketWithWater = 12,
    GasBurner = 13,
    PasteTube = 14,
    LongPill = 15,
    Scissors = 16,
    Milk = 17,
    GemRed = 18,
    Bottle = 19,
    GemBlue = 20,
};

// A new medicine needs a row here and a larger array size. With 22 rows and a size of 21 the build
// fails, but a size of 22 with 21 rows compiles and leaves a last row of Tablet with an empty
// name.
template <>
struct engine::EnumNames<MedicineType> {
    static constexpr std::array<std::pair<MedicineType, std::string_view>, 21> values = {{
        {MedicineType::Tablet, "Tablet"},
        {MedicineType::Pill, "Pill"},
        {MedicineType::Mixture, "Mixture"},
        {MedicineType::Bandage, "Bandage"},
        {MedicineType::Syringe, "Syringe"},
        {MedicineType::Saw, "Saw"},
        {MedicineType::SurgicalBandage, "SurgicalBandage"},
        {MedicineType::RadioactiveBarrel, "RadioactiveBarrel"},
        {MedicineType::Enema, "Enema"},
        {MedicineType::Bacterium, "Bacterium"},
        {MedicineType::DNA, "DNA"},
        {MedicineType::Battery, "Battery"},
        {MedicineType::BucketWithWater, "BucketWithWater"},
        {MedicineType::GasBurner, "GasBurner"},
        {MedicineType::PasteTube, "PasteTube"},
        {MedicineType::LongPill, "LongPill"},
        {MedicineType::Scissors, "Scissors"},
        {MedicineType::Milk, "Milk"},
        {MedicineType::GemRed, "GemRed"},
        {MedicineType::Bottle, "Bottle"},
        {MedicineType::GemBlue, "GemBlue"},
    }};
};
