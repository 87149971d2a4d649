#include "content/models/arrivals.h"

#include "content/models/palette.h"

#include <algorithm>

namespace content::models {

namespace {
constexpr Color kSteel = Color::Hex("C9D3E6");
constexpr Color kCar = Color::Hex("3A4470");
constexpr Color kGlass = Color::Hex("BFEFFF");
constexpr Color kRope = Color::Hex("E4454F");
}  // namespace

Model ElevatorFrame(Color trim) {
    const float w = kElevatorOpening;
    return Model{}
        .RoundedBox({.at = {0, 1.1f, -.25f}, .size = {w + .5f, 2.2f, .3f}, .color = trim, .radius = .08f})
        .RoundedBox({.at = {0, 1.05f, -.12f}, .size = {w, 2.05f, .1f}, .color = kCar, .radius = .03f});
}

Model ElevatorDoor() {
    return Model{}.RoundedBox(
        {.at = {0, 1.02f, 0}, .size = {kElevatorOpening * .5f, 2, .06f}, .color = kSteel, .radius = .02f});
}

Model ArrivalTube(Color trim) {
    return Model{}
        .Cylinder(
            {.at = {0, kTubeHeight * .5f + .3f, 0}, .size = {.9f, kTubeHeight - .6f, .9f}, .color = kGlass})
        .Torus({.at = {0, .08f, 0}, .size = {1, .16f, 1}, .color = trim}, .08f);
}

Model Portal(Color glow) {
    return Model{}.Torus(
        {.at = {0, 1.1f, 0}, .size = {1.1f, 1.1f, .2f}, .rotation = {90, 0, 0}, .color = glow}, .1f);
}

Model DoorLeaf(float width, Color trim) {
    return Model{}
        .RoundedBox({.at = {width * .5f, .55f, 0},
                     .size = {width, 1.1f, .08f},
                     .color = palette::kWall,
                     .radius = .03f})
        .RoundedBox(
            {.at = {width * .5f, 1.05f, 0}, .size = {width, .1f, .1f}, .color = trim, .radius = .03f});
}

Model TeleportGate(Color glow) {
    return Model{}
        .Cylinder({.at = {0, .05f, 0}, .size = {1.8f, .1f, 1.8f}, .color = glow})
        .Torus({.at = {0, 1.2f, 0}, .size = {1.6f, 1.6f, .2f}, .rotation = {90, 0, 0}, .color = glow}, .1f);
}

Model Barrier(float width) {
    Model m;
    const int posts = std::max(2, static_cast<int>(width / 1.5f) + 1);
    for (int i = 0; i < posts; ++i) {
        const float x = -width * .5f + width * static_cast<float>(i) / static_cast<float>(posts - 1);
        m.Cylinder({.at = {x, .45f, 0}, .size = {.12f, .9f, .12f}, .color = kSteel});
    }
    m.RoundedBox({.at = {0, .75f, 0}, .size = {width, .06f, .06f}, .color = kRope, .radius = .03f});
    return m;
}

}  // namespace content::models
