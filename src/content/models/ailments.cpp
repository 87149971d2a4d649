/*
 * Places shapes on a patient's head by angle, and finds the ailment that a medicine cures in a
 * room. The levels' tables supply the rows; AilmentOf runs the matching row's maker and shifts
 * head models into place.
 */
#include "content/models/ailments.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"

namespace content::models {

namespace ailment {

// A unit vector: yaw turns from +Z towards +X and pitch lifts towards +Y. Yaw 0 and pitch 0 give
// (0, 0, 1); yaw 90 gives (1, 0, 0).
glm::vec3 Direction(float yaw, float pitch) {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    return {std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
}

// Pitch is negated because a positive turn about X tips +Z downwards. A negative lift sinks the
// shape into the head.
engine::render::Shape OnFace(float yaw, float pitch, float lift, glm::vec3 size, Color color, float detail) {
    return {.at = Direction(yaw, pitch) * (kHeadRadius + lift),
            .size = size,
            .rotation = {-pitch, yaw, 0},
            .color = color,
            .detail = detail};
}

Model SkinShell(Color skin, float lift) {
    // The hair's rim lies at -6 degrees before it is tilted back by 36.
    constexpr float kRim = -6, kHairTilt = 36;
    constexpr int kSteps = 6;
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= kSteps; ++i) {
        // Seven points run from -90 degrees, the bottom pole, up to -6 in steps of 14; the middle
        // one is at -48.
        const float a = glm::radians(-90 + (90 + kRim) * static_cast<float>(i) / kSteps);
        profile.emplace_back(std::cos(a), std::sin(a));
    }
    Model shell;
    shell.Lathe({.size = glm::vec3(kHeadRadius + lift), .color = skin, .detail = .6f}, profile);
    // The tilt is applied to the finished shell, so its rim leans back with the hair's.
    return Model{}.Append(shell, glm::vec3(0), {-kHairTilt, 0, 0});
}

}  // namespace ailment

Ailment AilmentOf(std::string_view room, MedicineType cure, const PersonLook& look) {
    // Levels are searched in order and the first match wins, so a later row with the same room and
    // cure is never reached.
    for (auto level : {Level0Ailments(), Level1Ailments(), Level2Ailments(), Level3Ailments()})
        for (const AilmentRow& row : level)
            if (row.room == room && row.cure == cure) {
                Model model = row.make(look);
                return {row.part, row.part == part::kHead ? OnHeadCentre(model) : std::move(model)};
            }
    throw std::runtime_error(
        fmt::format("Room \"{}\" has no ailment cured by {}; add a row to its level's "
                    "ailments (src/content/models/ailments_level_*.cpp).",
                    room, engine::EnumName(cure)));
}

}  // namespace content::models
