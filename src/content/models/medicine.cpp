#include "content/models/medicine.h"

#include <stdexcept>

#include "content/models/medicine_items.h"

namespace content::models {

namespace {
constexpr Color kCash = Color::Hex("5FE04A");
constexpr Color kCashDark = Color::Hex("2FB53C");
constexpr Color kCashBand = Color::Hex("EAFFD0");
constexpr Color kShelf = Color::Hex("FFFFFF");
constexpr Color kShelfInside = Color::Hex("E6EEFA");
constexpr Color kWhite = Color::Hex("FFFFFF");
constexpr Color kTabletBox = Color::Hex("FF6B6B");
constexpr Color kBandage = Color::Hex("FFF4E6");
constexpr Color kBandageStripe = Color::Hex("FFB3B3");
constexpr Color kPillRed = Color::Hex("FF4F6D");
constexpr Color kPillWhite = Color::Hex("FFFFFF");
constexpr Color kSyrup = Color::Hex("B35CFF");
constexpr Color kSyrupLabel = Color::Hex("FFFFFF");
constexpr Color kSyrupCap = Color::Hex("FFB92E");
constexpr Color kGlass = Color::Hex("E4F6FF");
constexpr Color kDose = Color::Hex("3DB8FF");
constexpr Color kPlunger = Color::Hex("FF8FBF");
constexpr Color kSteel = Color::Hex("B7C2D6");
constexpr Color kSawBlade = Color::Hex("CDD6E6");
constexpr Color kSawEdge = Color::Hex("9AA6BD");
constexpr Color kSawHandle = Color::Hex("FF8A3D");
constexpr Color kDressing = Color::Hex("3FD0C9");
constexpr Color kDressingPad = Color::Hex("FFFFFF");
constexpr Color kDressingCross = Color::Hex("FF5A6E");
constexpr float kStandHeight = .9f;
constexpr float kDetail = .6f;

constexpr float kHalf = kMedicineItemHeight * .5f;

/// A red box of tablets with a white cross on its front.
Model TabletBox() {
    return Model{}
        .RoundedBox({.at = {0, kHalf, 0}, .size = {.38f, .19f, .28f}, .color = kTabletBox, .radius = .04f})
        .RoundedBox(
            {.at = {0, kHalf, .141f}, .size = {.18f, .07f, .01f}, .color = palette::kCross, .radius = 0})
        .RoundedBox(
            {.at = {0, kHalf, .142f}, .size = {.07f, .16f, .01f}, .color = palette::kCross, .radius = 0});
}

/// A roll of bandage standing on end, with a red stripe round it and its loose end hanging.
Model BandageRoll() {
    return Model{}
        .Cylinder({.at = {0, kHalf, 0}, .size = {.32f, .19f, .32f}, .color = kBandage, .radius = .04f})
        .Cylinder({.at = {0, kHalf, 0}, .size = {.33f, .05f, .33f}, .color = kBandageStripe, .radius = .01f})
        .Cylinder(
            {.at = {0, kMedicineItemHeight - .01f, 0}, .size = {.1f, .02f, .1f}, .color = kBandageStripe})
        .RoundedBox({.at = {.03f, kHalf - .02f, .16f},
                     .size = {.12f, .16f, .015f},
                     .rotation = {0, -10, 0},
                     .color = kBandage,
                     .radius = .005f});
}

/// A large capsule, half red and half white, lying across.
Model Capsule() {
    constexpr float kDiameter = .17f;
    Model m;
    m.Capsule({.at = {-.08f, kHalf, 0},
               .size = {kDiameter, .22f, kDiameter},
               .rotation = {0, 0, 90},
               .color = kPillRed,
               .detail = kDetail});
    m.Capsule({.at = {.08f, kHalf, 0},
               .size = {kDiameter * .98f, .22f, kDiameter * .98f},
               .rotation = {0, 0, 90},
               .color = kPillWhite,
               .detail = kDetail});
    m.Sphere({.at = {-.1f, kHalf + .055f, .03f}, .size = {.08f, .03f, .04f}, .color = Color::Hex("FFB0BE")});
    return m;
}

/// A squat bottle of purple syrup with a white label and a yellow cap.
Model SyrupBottle() {
    Model m;
    m.Lathe({.at = {0, 0, 0}, .size = {.24f, 1, .24f}, .color = kSyrup, .detail = kDetail}, {{0, 0},
                                                                                             {.42f, .005f},
                                                                                             {.5f, .03f},
                                                                                             {.5f, .11f},
                                                                                             {.42f, .14f},
                                                                                             {.2f, .155f},
                                                                                             {.18f, .17f},
                                                                                             {0, .17f}});
    m.Cylinder({.at = {0, .075f, 0},
                .size = {.246f, .07f, .246f},
                .color = kSyrupLabel,
                .radius = .005f,
                .detail = kDetail});
    m.RoundedBox({.at = {0, .075f, .124f}, .size = {.05f, .05f, .01f}, .color = kSyrup, .radius = .01f});
    m.Cylinder({.at = {0, .18f, 0},
                .size = {.11f, .05f, .11f},
                .color = kSyrupCap,
                .radius = .015f,
                .detail = kDetail});
    return m;
}

/// A syringe lying across: plunger on the left, a blue dose in the barrel, the needle to the right.
Model Syringe() {
    constexpr float kLength = .2f, kWidth = .1f;
    constexpr float kAxis = .07f;  // low, so that the thumb pad rests on the item below
    Model m;
    const glm::vec3 across{0, 0, 90};
    m.Cylinder({.at = {-.02f, kAxis, 0},
                .size = {kWidth, kLength, kWidth},
                .rotation = across,
                .color = kGlass,
                .radius = .02f,
                .detail = kDetail});
    m.Cylinder({.at = {.02f, kAxis, 0},
                .size = {kWidth + .006f, kLength * .55f, kWidth + .006f},
                .rotation = across,
                .color = kDose,
                .radius = .01f,
                .detail = kDetail});
    for (int i = 0; i < 3; ++i)
        m.RoundedBox({.at = {-.06f + static_cast<float>(i) * .05f, kAxis + kWidth * .5f, 0},
                      .size = {.012f, .012f, .05f},
                      .color = kWhite,
                      .radius = 0});
    // The finger grip and the plunger with its thumb pad.
    m.RoundedBox({.at = {-.12f, kAxis, 0}, .size = {.025f, .08f, .17f}, .color = kPlunger, .radius = .01f});
    m.Cylinder({.at = {-.155f, kAxis, 0},
                .size = {.035f, .07f, .035f},
                .rotation = across,
                .color = kWhite,
                .radius = .005f,
                .detail = .4f});
    m.Cylinder({.at = {-.19f, kAxis, 0},
                .size = {.11f, .02f, .11f},
                .rotation = across,
                .color = kPlunger,
                .radius = .008f,
                .detail = kDetail});
    m.Cone({.at = {.1f, kAxis, 0},
            .size = {.06f, .04f, .06f},
            .rotation = {0, 0, -90},
            .color = kGlass,
            .detail = .4f},
           .4f);
    m.Cylinder({.at = {.15f, kAxis, 0},
                .size = {.014f, .09f, .014f},
                .rotation = across,
                .color = kSteel,
                .radius = 0,
                .detail = .3f});
    return m;
}

/// A hand saw, its blade upright along x with the teeth below and an orange handle on the left.
Model HandSaw() {
    constexpr float kBlade = .28f;
    Model m;
    // A blade tapering towards its tip: a wide part by the handle and a narrower one beyond.
    m.RoundedBox({.at = {.03f, .08f, 0}, .size = {kBlade, .1f, .018f}, .color = kSawBlade, .radius = .008f});
    m.RoundedBox({.at = {-.04f, .12f, 0}, .size = {.14f, .05f, .018f}, .color = kSawBlade, .radius = .008f});
    constexpr int kTeeth = 9;
    for (int i = 0; i < kTeeth; ++i)
        m.Cone({.at = {-.1f + static_cast<float>(i) * kBlade / kTeeth, .02f, 0},
                .size = {.035f, .04f, .016f},
                .rotation = {0, 0, 180},
                .color = kSawEdge,
                .detail = .3f});
    m.RoundedBox(
        {.at = {.03f, .125f, 0}, .size = {kBlade * .8f, .012f, .022f}, .color = kSawEdge, .radius = 0});
    // The handle: a chunky grip with a hole, seen as a ring.
    m.Torus({.at = {-.16f, .09f, 0},
             .size = {.13f, .16f, .05f},
             .rotation = {90, 0, 0},
             .color = kSawHandle,
             .detail = kDetail},
            .045f);
    m.RoundedBox({.at = {-.12f, .09f, 0}, .size = {.04f, .14f, .05f}, .color = kSawHandle, .radius = .015f});
    return m;
}

/// A teal pack of surgical dressing: a white pad with a red cross on its front and top.
Model DressingPack() {
    Model m;
    m.RoundedBox({.at = {0, kHalf, 0}, .size = {.36f, .17f, .26f}, .color = kDressing, .radius = .05f});
    m.RoundedBox(
        {.at = {0, kHalf + .005f, 0}, .size = {.37f, .05f, .27f}, .color = kDressingPad, .radius = .02f});
    m.RoundedBox(
        {.at = {0, kHalf + .086f, 0}, .size = {.2f, .01f, .15f}, .color = kDressingPad, .radius = .02f});
    for (const glm::vec3 size : {glm::vec3(.12f, .012f, .04f), glm::vec3(.04f, .012f, .12f)})
        m.RoundedBox({.at = {0, kHalf + .09f, 0}, .size = size, .color = kDressingCross, .radius = 0});
    m.RoundedBox(
        {.at = {0, kHalf - .045f, .131f}, .size = {.1f, .035f, .01f}, .color = kDressingCross, .radius = 0});
    m.RoundedBox(
        {.at = {0, kHalf - .045f, .132f}, .size = {.035f, .1f, .01f}, .color = kDressingCross, .radius = 0});
    return m;
}

/// How a stand shows its medicine: how many on a shelf, and how far apart.
struct ShelfRow {
    int count;
    float pitch;
    /// Rows on the stand's top: thin items lie closer.
    int rows = 2;
};

ShelfRow RowOf(MedicineType type) {
    switch (type) {
        case MedicineType::Syringe:
        case MedicineType::Saw:
        case MedicineType::Scissors:
            return {2, .5f, 3};
        case MedicineType::LongPill:
            return {3, .4f, 3};
        case MedicineType::Mixture:
        case MedicineType::GasBurner:
        case MedicineType::Milk:
        case MedicineType::Bottle:
        case MedicineType::GemRed:
            return {4, .29f};
        default:
            return {3, .4f};
    }
}
}  // namespace

Model MedicineItem(MedicineType type) {
    switch (type) {
        case MedicineType::Tablet:
            return TabletBox();
        case MedicineType::Bandage:
            return BandageRoll();
        case MedicineType::Pill:
            return Capsule();
        case MedicineType::Mixture:
            return SyrupBottle();
        case MedicineType::Syringe:
            return Syringe();
        case MedicineType::Saw:
            return HandSaw();
        case MedicineType::SurgicalBandage:
            return DressingPack();
        case MedicineType::RadioactiveBarrel:
            return items::RadioactiveBarrel();
        case MedicineType::DNA:
            return items::Dna();
        case MedicineType::Enema:
            return items::Enema();
        case MedicineType::Battery:
            return items::Battery();
        case MedicineType::Bacterium:
            return items::Bacterium();
        case MedicineType::BucketWithWater:
            return items::BucketWithWater();
        case MedicineType::GasBurner:
            return items::GasBurner();
        case MedicineType::Scissors:
            return items::Scissors();
        case MedicineType::PasteTube:
            return items::PasteTube();
        case MedicineType::LongPill:
            return items::LongPill();
        case MedicineType::Milk:
            return items::Milk();
        case MedicineType::Bottle:
            return items::Bottle();
        case MedicineType::GemRed:
            return items::GemRed();
        case MedicineType::GemBlue:
            return items::GemBlue();
    }
    throw std::invalid_argument("MedicineItem: a medicine without a model");
}

Model MedicineStand(MedicineType type, Color trim) {
    constexpr float kTop = kStandHeight + .08f;
    Model m;
    // An open cabinet, its front towards +Z: sides, a back, a coloured plinth and top.
    m.RoundedBox({.at = {0, kStandHeight * .5f, -.3f}, .size = {1.3f, kStandHeight, .1f}, .color = kShelf});
    m.RoundedBox({.at = {0, kStandHeight * .5f, -.245f},
                  .size = {1.2f, kStandHeight - .1f, .02f},
                  .color = kShelfInside,
                  .radius = .005f});
    for (int side = -1; side <= 1; side += 2)
        m.RoundedBox({.at = {static_cast<float>(side) * .62f, kStandHeight * .5f, 0},
                      .size = {.08f, kStandHeight, .7f},
                      .color = kShelf,
                      .radius = .03f});
    m.RoundedBox({.at = {0, kStandHeight + .04f, 0}, .size = {1.36f, .08f, .76f}, .color = trim});
    m.RoundedBox({.at = {0, .06f, 0}, .size = {1.34f, .12f, .74f}, .color = trim});
    // The camera looks down on the stand, so its goods are laid out on the top in two rows, and a row more
    // stands at the front of the cabinet.
    const Model item = MedicineItem(type);
    const ShelfRow row = RowOf(type);
    auto lay = [&](float y, float z) {
        for (int i = 0; i < row.count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(row.count - 1) * .5f) * row.pitch;
            m.Append(item, {x, y, z});
        }
    };
    const float depth = row.rows > 2 ? .22f : .17f;
    for (int r = 0; r < row.rows; ++r)
        lay(kTop, depth * (static_cast<float>(r) * 2 / static_cast<float>(row.rows - 1) - 1));
    lay(.12f, .14f);
    return m;
}

Model CashPile() {
    // Piles lie by the hundred in a busy room, each a dozen pixels across: plain boxes, since a rounded
    // edge of a pile would be under a pixel wide and cost three times the triangles of the whole pile.
    Model m;
    m.RoundedBox({.at = {0, .05f, 0}, .size = {.5f, .1f, .26f}, .color = kCash, .radius = 0});
    m.RoundedBox({.at = {0, .1f, 0}, .size = {.5f, .02f, .26f}, .color = kCashDark, .radius = 0});
    m.RoundedBox({.at = {0, .055f, 0}, .size = {.1f, .112f, .272f}, .color = kCashBand, .radius = 0});
    return m;
}

}  // namespace content::models
