#pragma once
// What the window picture tests share: the four looks every window is pictured in (English and Chinese, at a
// phone's size and twice it), keeping the pictures when asked, the check that every label fits, and a floor
// under the game's camera for the windows to stand over.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace testing_support {

class Picture;

struct Look {
    const char* language;
    glm::ivec2 size;
};

/// English and Chinese at 414x896 and at 828x1792.
inline auto AllLooks() {
    return ::testing::Values(Look{"en", {414, 896}}, Look{"zh", {414, 896}}, Look{"en", {828, 1792}},
                             Look{"zh", {828, 1792}});
}
inline std::string LookName(const ::testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.x);
}

/// Writes the picture to $BEDSIDE_SCREEN_SHOTS/screens-NAME[-LANGUAGE][-WIDTH].png when that is set.
void KeepPicture(const Picture& picture, const std::string& name, const Look& look);
/// Every label under `root` fits its box at its own size: nothing cut, nothing squeezed.
void ExpectEveryLabelFits(const engine::Object& root);
/// A checkered floor under a main camera set as the game's, for the pictures.
void LayFloorUnderCamera(engine::Scene& scene);

}  // namespace testing_support
