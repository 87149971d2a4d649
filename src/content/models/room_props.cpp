#include "content/models/room_props.h"

namespace content::models {

namespace {
constexpr Color kCabinet = Color::Hex("FFFFFF");
constexpr Color kCabinetShade = Color::Hex("DCE6F5");
constexpr Color kScreen = Color::Hex("2F3A66");
constexpr Color kTrace = Color::Hex("62DD45");
constexpr Color kPole = Color::Hex("C9D2E3");
constexpr float kProp = .5f;
}  // namespace

Model IvStand(Color bag) {
    Model m;
    m.Cylinder({.at = {0, .03f, 0}, .size = {.42f, .06f, .42f}, .color = kPole, .detail = kProp});
    m.Cylinder({.at = {0, .75f, 0}, .size = {.05f, 1.5f, .05f}, .color = kPole, .detail = kProp});
    m.RoundedBox({.at = {0, 1.5f, 0}, .size = {.36f, .04f, .04f}, .color = kPole, .radius = .02f});
    m.RoundedBox(
        {.at = {.12f, 1.28f, 0}, .size = {.16f, .26f, .08f}, .color = bag, .radius = .05f, .detail = kProp});
    return m;
}

Model BedsideMonitor() {
    Model m;
    m.RoundedBox(
        {.at = {0, .32f, 0}, .size = {.5f, .64f, .46f}, .color = kCabinet, .radius = .06f, .detail = kProp});
    m.RoundedBox({.at = {0, .45f, .235f}, .size = {.4f, .02f, .02f}, .color = kCabinetShade, .radius = .01f});
    m.RoundedBox({.at = {0, .9f, 0},
                  .size = {.46f, .34f, .1f},
                  .rotation = {-12, 0, 0},
                  .color = kCabinet,
                  .radius = .04f,
                  .detail = kProp});
    m.RoundedBox({.at = {0, .9f, .055f},
                  .size = {.38f, .26f, .02f},
                  .rotation = {-12, 0, 0},
                  .color = kScreen,
                  .radius = .02f});
    m.RoundedBox({.at = {0, .9f, .07f},
                  .size = {.3f, .03f, .01f},
                  .rotation = {-12, 0, 8},
                  .color = kTrace,
                  .radius = 0});
    return m;
}

Model Stool(Color seat) {
    Model m;
    m.Cylinder({.at = {0, .22f, 0}, .size = {.08f, .44f, .08f}, .color = kPole, .detail = kProp});
    m.Cylinder({.at = {0, .03f, 0}, .size = {.36f, .06f, .36f}, .color = kPole, .detail = kProp});
    m.Cylinder(
        {.at = {0, .47f, 0}, .size = {.44f, .1f, .44f}, .color = seat, .radius = .04f, .detail = kProp});
    return m;
}

Model FloorMark(float diameter, Color color) {
    return Model{}.Cylinder(
        {.at = {0, .006f, 0}, .size = {diameter, .012f, diameter}, .color = color, .radius = 0});
}

}  // namespace content::models
