#include "content/models/medicine.h"

namespace content::models {

namespace {
constexpr Color kCash = Color::Hex("5FE04A");
constexpr Color kCashDark = Color::Hex("2FB53C");
constexpr Color kCashBand = Color::Hex("EAFFD0");
constexpr Color kTabletBox = Color::Hex("FF6B6B");
constexpr Color kBandage = Color::Hex("FFF4E6");
constexpr Color kBandageStripe = Color::Hex("FFB3B3");
constexpr Color kBottle = Color::Hex("9B6BFF");
constexpr Color kCap = Color::Hex("FFFFFF");
constexpr Color kShelf = Color::Hex("FFFFFF");
constexpr float kStandHeight = .9f;
}  // namespace

Model MedicineItem(MedicineType type) {
    const float h = kMedicineItemHeight;
    Model m;
    switch (type) {
        case MedicineType::Tablet:
            m.RoundedBox(
                {.at = {0, h * .5f, 0}, .size = {.42f, h, .3f}, .color = kTabletBox, .radius = .04f});
            m.RoundedBox({.at = {0, h * .5f, .151f}, .size = {.2f, .08f, .01f}, .color = palette::kCross});
            m.RoundedBox({.at = {0, h * .5f, .152f}, .size = {.08f, .16f, .01f}, .color = palette::kCross});
            break;
        case MedicineType::Bandage:
            m.Cylinder({.at = {0, h * .5f, 0}, .size = {.34f, h, .34f}, .color = kBandage, .radius = .04f});
            m.Cylinder({.at = {0, h * .5f, 0}, .size = {.35f, .05f, .35f}, .color = kBandageStripe});
            break;
        default:
            m.Cylinder(
                {.at = {0, h * .4f, 0}, .size = {.26f, h * .8f, .26f}, .color = kBottle, .radius = .05f});
            m.Cylinder({.at = {0, h * .9f, 0}, .size = {.14f, h * .2f, .14f}, .color = kCap, .radius = .02f});
            break;
    }
    return m;
}

Model MedicineStand(MedicineType type, Color trim) {
    Model m;
    m.RoundedBox({.at = {0, kStandHeight * .5f, 0}, .size = {1.3f, kStandHeight, .7f}, .color = kShelf});
    m.RoundedBox({.at = {0, kStandHeight + .04f, 0}, .size = {1.36f, .08f, .76f}, .color = trim});
    m.RoundedBox({.at = {0, .06f, 0}, .size = {1.34f, .12f, .74f}, .color = trim});
    const Model item = MedicineItem(type);
    for (int row = 0; row < 2; ++row)
        for (int i = -1; i <= 1; ++i)
            m.Append(item, {static_cast<float>(i) * .4f, .2f + static_cast<float>(row) * .34f, .2f});
    return m;
}

Model CashPile() {
    Model m;
    m.RoundedBox({.at = {0, .05f, 0}, .size = {.5f, .1f, .26f}, .color = kCash, .radius = .02f});
    m.RoundedBox({.at = {0, .1f, 0}, .size = {.5f, .02f, .26f}, .color = kCashDark, .radius = .01f});
    m.RoundedBox({.at = {0, .055f, 0}, .size = {.1f, .112f, .272f}, .color = kCashBand, .radius = .01f});
    return m;
}

}  // namespace content::models
