/*
 * Fixes the models' colours at compile time as inline constants, so the including files share one
 * definition of each and can use them in constexpr tables of their own. Bringing Color into
 * content::models lets model code name the type unqualified, while the nested palette namespace
 * keeps the colour names apart from other constants there. Names with equal values are still
 * separate constants: changing one leaves its twins as they were, so a match between families has
 * to be kept by hand.
 */
#pragma once
// The colours of the models: one place, so that a room, a person and a prop of one family match.

#include "engine/core/color.h"

namespace content::models {
using engine::Color;
}

namespace content::models::palette {

// Floors: two near tints per room.
inline constexpr Color kHallFloor = Color::Hex("FFE9C2");
// Near enough to kHallFloor to read as one floor: FFE9C2 against FDDFB0 differs by 2, 10 and 18
// out of 255. Change the two tints together to keep that small step.
inline constexpr Color kHallFloorAlt = Color::Hex("FDDFB0");
inline constexpr Color kRoomFloor = Color::Hex("B4ECF5");
inline constexpr Color kRoomFloorAlt = Color::Hex("A5E4F1");

// Walls: white with a coloured trim and window strips.
inline constexpr Color kWall = Color::Hex("FBFCFF");
inline constexpr Color kWallTrim = Color::Hex("3D8BFF");
inline constexpr Color kWallSkirting = Color::Hex("9CC8FF");
inline constexpr Color kWindow = Color::Hex("A8DEFA");
inline constexpr Color kWindowShine = Color::Hex("DDF4FF");

// Beds.
inline constexpr Color kBedBlue = Color::Hex("4A90FF");
inline constexpr Color kBedPink = Color::Hex("FF7FA8");
// Pure white, as are kEyeShine, kCoat, kCross, kDeskTop, kPaper and kTable; each can be tinted
// alone.
inline constexpr Color kLinen = Color::Hex("FFFFFF");

// People.
inline constexpr Color kSkinLight = Color::Hex("FFD2AE");
inline constexpr Color kSkinTan = Color::Hex("F2B48A");
inline constexpr Color kSkinDark = Color::Hex("B87A52");
inline constexpr Color kShirtRed = Color::Hex("FF6B6B");
inline constexpr Color kShirtYellow = Color::Hex("FFB92E");
inline constexpr Color kShirtPurple = Color::Hex("9B6BFF");
// Same value as kSeat; likewise kShirtYellow equals kSeatAlt and kShirtPurple equals kSofa. A new
// shade here does not reach the furniture.
inline constexpr Color kShirtBlue = Color::Hex("3D9BFF");
inline constexpr Color kTrousersNavy = Color::Hex("3A4B8C");
inline constexpr Color kTrousersDenim = Color::Hex("4F7BC9");
inline constexpr Color kTrousersBrown = Color::Hex("8A5A44");
inline constexpr Color kShoe = Color::Hex("2F3352");
inline constexpr Color kHairBrown = Color::Hex("6B3E26");
inline constexpr Color kHairDark = Color::Hex("2E2438");
inline constexpr Color kHairBlonde = Color::Hex("FFC94D");
inline constexpr Color kHairGinger = Color::Hex("E2632E");
inline constexpr Color kHairGrey = Color::Hex("ECEAF2");
inline constexpr Color kEye = Color::Hex("2A2540");
inline constexpr Color kEyeShine = Color::Hex("FFFFFF");
inline constexpr Color kCheek = Color::Hex("FF9CA0");
inline constexpr Color kMouth = Color::Hex("B8364F");
inline constexpr Color kTongue = Color::Hex("FF7F8E");
inline constexpr Color kCoat = Color::Hex("FFFFFF");
inline constexpr Color kCoatShade = Color::Hex("E4ECF7");
inline constexpr Color kDoctorCap = Color::Hex("2FC7CF");
inline constexpr Color kDoctorShirt = Color::Hex("6EC6FF");
inline constexpr Color kCross = Color::Hex("FFFFFF");
// Equal to kDoctorCap; edit both to keep the two matching.
inline constexpr Color kNurseCross = Color::Hex("2FC7CF");
inline constexpr Color kScrubs = Color::Hex("FF8FBF");
inline constexpr Color kStethoscope = Color::Hex("3B3F5C");
inline constexpr Color kMetal = Color::Hex("C9D2E3");

// Furniture.
inline constexpr Color kDesk = Color::Hex("FF8A5B");
inline constexpr Color kDeskTop = Color::Hex("FFFFFF");
inline constexpr Color kLaptop = Color::Hex("2F3A66");
inline constexpr Color kLaptopScreen = Color::Hex("7FD3FF");
inline constexpr Color kFolder = Color::Hex("4FB8FF");
inline constexpr Color kPaper = Color::Hex("FFFFFF");
inline constexpr Color kSeat = Color::Hex("3D9BFF");
inline constexpr Color kSeatAlt = Color::Hex("FFB92E");
inline constexpr Color kSofa = Color::Hex("9B6BFF");
inline constexpr Color kSofaCushion = Color::Hex("B894FF");
inline constexpr Color kRug = Color::Hex("5ED6C6");
inline constexpr Color kRugBorder = Color::Hex("43C2B3");
inline constexpr Color kQueueLane = Color::Hex("FFC79A");
inline constexpr Color kWood = Color::Hex("F2A65A");
inline constexpr Color kWoodDark = Color::Hex("D9853F");
inline constexpr Color kTable = Color::Hex("FFFFFF");
inline constexpr Color kWater = Color::Hex("8FD8FF");

// Plants and the outside.
inline constexpr Color kPot = Color::Hex("E8784A");
inline constexpr Color kPotRim = Color::Hex("F79A6B");
inline constexpr Color kSoil = Color::Hex("7A4A32");
inline constexpr Color kLeaf = Color::Hex("4CC66A");
inline constexpr Color kLeafLight = Color::Hex("7FE08A");
inline constexpr Color kGrass = Color::Hex("8FD46B");
inline constexpr Color kGrassDark = Color::Hex("7EC85E");
// Outside.cpp has a float of the same name for the pavement's width, so the colour must be written
// palette::kPavement there; a using-directive for this namespace would make the plain name
// ambiguous.
inline constexpr Color kPavement = Color::Hex("DCDDF2");
// Shows as a rim .15 wide round the pavement, because the slab in this colour is .3 larger in both
// directions and lies just beneath it.
inline constexpr Color kKerb = Color::Hex("C4C6E6");
inline constexpr Color kTrunk = Color::Hex("A8704A");
// Also colours the far hills, which cycle through green, dark and light by index, so a change to
// these three shifts the horizon as well as whatever else uses them.
inline constexpr Color kTreeGreen = Color::Hex("5CC25C");
inline constexpr Color kTreeLight = Color::Hex("7AD867");
inline constexpr Color kTreeDark = Color::Hex("47AE52");
inline constexpr Color kBush = Color::Hex("58BE5E");
inline constexpr Color kFlowerPink = Color::Hex("FF8FB8");
inline constexpr Color kFlowerYellow = Color::Hex("FFE066");

}  // namespace content::models::palette
