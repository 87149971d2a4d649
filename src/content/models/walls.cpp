/*
 * Builds straight walls, round posts and checkered floors whose measurements agree, so that pieces
 * can be set side by side. Walls and posts stand on y = 0 and take their main sizes from the walls
 * namespace in the header; the bands, windows and tiles are sized by the constants here. Nothing
 * is kept between calls: each function fills a new Model and returns it.
 */
#include "content/models/walls.h"

#include <cmath>

#include "content/models/palette.h"

namespace content::models {

namespace {
using namespace walls;

constexpr float kTrimHeight = .15f;
constexpr float kTrimY = .66f;
constexpr float kSkirtingHeight = .12f;
constexpr float kPostRise = .08f;
constexpr float kWindowWidth = 1.5f;
constexpr float kWindowHeight = .3f;
constexpr float kWindowSpacing = 2.4f;
// The strips fill y .21 to .51, between the skirting, which ends at .12, and the trim, which
// starts at .585. Moving one of the three means checking the others.
constexpr float kWindowY = .36f;
constexpr float kProp = .5f;
constexpr float kFloorThickness = .1f;
constexpr float kTileThickness = .01f;
}  // namespace

Model WallStretch(float length, Color trim, bool windows) {
    Model m;
    m.RoundedBox({.at = {0, kHeight * .5f, 0},
                  .size = {length, kHeight, kThickness},
                  .color = palette::kWall,
                  .radius = .08f,
                  .detail = kProp});
    // Bands round both faces: the trim under the white top, and a skirting at the floor.
    m.RoundedBox({.at = {0, kTrimY, 0},
                  .size = {length, kTrimHeight, kThickness + .04f},
                  .color = trim,
                  .radius = .02f,
                  .detail = kProp});
    // The bands are thicker than the wall, so the trim stands .02 and the skirting .015 out of
    // either face instead of flickering in its plane.
    m.RoundedBox({.at = {0, kSkirtingHeight * .5f, 0},
                  .size = {length, kSkirtingHeight, kThickness + .03f},
                  .color = palette::kWallSkirting,
                  .radius = .02f,
                  .detail = kProp});
    if (!windows) return m;
    // Rounding down gives each window a full 2.4 of wall: a length of 7 gets two, and anything
    // under 2.4 gets none.
    const int count = static_cast<int>(std::floor(length / kWindowSpacing));
    for (int i = 0; i < count; ++i) {
        // Centres the row on the wall: two windows stand at -1.2 and 1.2, three at -2.4, 0 and
        // 2.4.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * .5f) * kWindowSpacing;
        m.RoundedBox({.at = {x, kWindowY, kThickness * .5f},
                      .size = {kWindowWidth, kWindowHeight, .04f},
                      .color = palette::kWindow,
                      .radius = .03f,
                      .detail = kProp});
        // The shine's front is at .237 from the wall's middle, just ahead of the pane's at .23,
        // and its slanted ends stay within the pane's height.
        m.RoundedBox({.at = {x - kWindowWidth * .25f, kWindowY, kThickness * .5f + .022f},
                      .size = {.12f, kWindowHeight - .06f, .01f},
                      .rotation = {0, 0, -25},
                      .color = palette::kWindowShine,
                      .radius = 0});
    }
    return m;
}

Model WallPost(Color trim) {
    Model m;
    m.Cylinder({.at = {0, (kHeight + kPostRise) * .5f, 0},
                .size = {kPostDiameter, kHeight + kPostRise, kPostDiameter},
                .color = palette::kWall,
                .radius = .06f,
                .detail = kProp});
    // Same height and thickness of band as on the walls, so the trim runs on unbroken round the
    // post.
    m.Cylinder({.at = {0, kTrimY, 0},
                .size = {kPostDiameter + .04f, kTrimHeight, kPostDiameter + .04f},
                .color = trim,
                .radius = .02f,
                .detail = kProp});
    return m;
}

Model CheckeredFloor(glm::vec2 size, glm::ivec2 tiles, Color tile, Color alternate) {
    Model floor;
    floor.RoundedBox({.at = {0, -kFloorThickness * .5f, 0},
                      .size = {size.x, kFloorThickness, size.y},
                      .color = tile,
                      .radius = 0});
    const glm::vec2 step = size / glm::vec2(tiles);
    for (int i = 0; i < tiles.x; ++i)
        for (int j = 0; j < tiles.y; ++j) {
            // Squares with an even sum show the slab below, so only about half of them cost a box:
            // 3 by 3 tiles add four. The added tiles rise .01 above the slab, whose top is at y =
            // 0.
            if ((i + j) % 2 == 0) continue;
            floor.RoundedBox(
                {.at = {-size.x * .5f + step.x * (static_cast<float>(i) + .5f), kTileThickness * .5f,
                        -size.y * .5f + step.y * (static_cast<float>(j) + .5f)},
                 .size = {step.x, kTileThickness, step.y},
                 .color = alternate,
                 .radius = 0});
        }
    return floor;
}

}  // namespace content::models
