/*
 * Builds a shop stall and a cash machine out of rounded boxes and cylinders, adding part after
 * part to a Model that is returned by value. Both stand on y = 0 with their front towards +Z.
 * Parts overlap a little so that no gap opens, and surface details stand slightly proud so that
 * they show. The sign and the machine's top are placed from the header's constants, which keeps
 * them in step with whatever is laid on them.
 */
#include "content/models/shop_props.h"

#include "content/models/palette.h"

namespace content::models {

namespace {
constexpr float kCounterHeight = 1.05f;
constexpr glm::vec3 kCounter{1.9f, kCounterHeight, .9f};
constexpr float kPostHeight = 2.2f;
constexpr int kStripes = 6;
const Color kPost = Color::Hex("FFFFFF");
const Color kSign = Color::Hex("FFFFFF");
const Color kScreen = Color::Hex("7FD3FF");
const Color kCabinet = Color::Hex("F4F7FF");
const Color kCash = Color::Hex("5FE04A");
const Color kCashDark = Color::Hex("2FB53C");
const Color kCashBand = Color::Hex("EAFFD0");
}  // namespace

Model ShopStall(Color body, Color awning) {
    Model m;
    m.RoundedBox({.at = {0, kCounterHeight * .5f, 0}, .size = kCounter, .color = body, .radius = .14f});
    // The slab is pushed .05 forward, so it overhangs the .9 deep body by .15 at the front and
    // only .05 at the back.
    m.RoundedBox({.at = {0, kCounterHeight + .05f, .05f},
                  .size = {kCounter.x + .16f, .1f, kCounter.z + .2f},
                  .color = palette::kDeskTop,
                  .radius = .05f});
    for (float x : {-kCounter.x * .5f + .08f, kCounter.x * .5f - .08f})
        m.Cylinder({.at = {x, kPostHeight * .5f, -kCounter.z * .4f},
                    .size = {.09f, kPostHeight, .09f},
                    .color = kPost,
                    .detail = .5f});
    // The awning, in stripes of the two colours, tipped towards the front.
    const float stripe = (kCounter.x + .3f) / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        // Centre of stripe i in a row centred on x = 0: the row is 2.2 wide, so the six centres
        // run from about -.92 to +.92.
        const float x = -(kCounter.x + .3f) * .5f + stripe * (static_cast<float>(i) + .5f);
        Model piece;
        piece.RoundedBox(
            {.size = {stripe, .08f, 1.1f}, .color = i % 2 == 0 ? awning : kPost, .radius = .03f});
        m.Append(piece, {x, kPostHeight + .02f, .05f}, {-14, 0, 0});
    }
    m.RoundedBox({.at = {0, kStallSign.y, kStallSign.z - .08f},
                  .size = {1.0f, .72f, .1f},
                  .color = awning,
                  .radius = .08f});
    // The white panel's front lands exactly on kStallSign.z: .28 - .02 + half of .04. The coloured
    // board behind it ends at .25.
    m.RoundedBox({.at = {0, kStallSign.y, kStallSign.z - .02f},
                  .size = {.86f, .58f, .04f},
                  .color = kSign,
                  .radius = .06f});
    return m;
}

Model CashMachine(Color trim) {
    Model m;
    m.RoundedBox({.at = {0, .7f, 0}, .size = {1.0f, 1.4f, .7f}, .color = kCabinet, .radius = .14f});
    // The cap spans y 1.35 to 1.55, so it bites .05 into the cabinet and ends at
    // kCashMachineHeight.
    m.RoundedBox(
        {.at = {0, kCashMachineHeight - .1f, 0}, .size = {1.06f, .2f, .76f}, .color = trim, .radius = .08f});
    m.RoundedBox({.at = {0, .08f, 0}, .size = {1.06f, .16f, .76f}, .color = trim, .radius = .06f});
    m.RoundedBox({.at = {0, 1.08f, .34f}, .size = {.66f, .36f, .04f}, .color = kScreen, .radius = .05f});
    m.RoundedBox(
        {.at = {0, .7f, .35f}, .size = {.5f, .07f, .03f}, .color = palette::kLaptop, .radius = .02f});
    // A stack of cash in the tray.
    for (int i = 0; i < 3; ++i) {
        const float y = .36f + .07f * static_cast<float>(i);
        m.RoundedBox({.at = {0, y, .34f},
                      .size = {.46f, .06f, .22f},
                      .color = i % 2 == 0 ? kCash : kCashDark,
                      .radius = .02f});
        // The band is .005 larger than the notes in height and depth, since equal faces would
        // flicker.
        m.RoundedBox({.at = {0, y, .34f}, .size = {.12f, .065f, .225f}, .color = kCashBand, .radius = .01f});
    }
    return m;
}

}  // namespace content::models
