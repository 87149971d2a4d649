/*
 * Builds a pad on the floor that sells something: a trigger box, a rimmed plate and a flat canvas
 * with an icon, a price tab and a lock. The visible parts are children of one root, and the zone
 * component on that root is given pointers to the texts and panels it has to change. Sizes on the
 * canvas are shares of its side, so the layout follows kPadSize.
 */
#include "content/scenes/buy_pad.h"

#include "content/models/shapes.h"
#include "content/screens/screen_kit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "hospital/saves/save_keys.h"
#include "hospital/zones/buyable_trigger_zone.h"

namespace content {

namespace {
constexpr float kPadSize = 2.1f;
constexpr float kRim = .09f;
constexpr float kPlateHeight = .05f;
constexpr float kCorner = .3f;
// A room shows a dozen pads at once; their corners are drawn with half the usual segments.
constexpr float kPadDetail = .5f;
constexpr float kTriggerHeight = 2;
/// Canvas units per metre of the pad; text is drawn at this many pixels per unit.
constexpr float kUnits = 100;
constexpr float kPixelsPerUnit = 1.6f;
const engine::Color kPlate = engine::Color::Hex("2E3D78");
const engine::Color kRimColor = engine::Color::Hex("FFFFFF");
const engine::Color kTab = engine::Color::Hex("62DD45");
const engine::Color kTabLip = engine::Color::Hex("2FA533");

// Makes a child with its own rectangle; position and size are in canvas units, a hundred to the
// metre.
engine::Object& Element(engine::Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    engine::Object* o = parent.CreateChild(name);
    auto& rect = o->AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.sizeDelta = size;
    return *o;
}

// The outline grows with the font, at 12 percent of its size. Taking no raycasts, a label can't
// catch a press.
engine::Text& Label(engine::Object& o, const std::string& text, float size, bool outlined) {
    auto& label = o.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.bestFit = true;
    label.raycastTarget = false;
    label.outlineWidth = outlined ? size * .12f : 0;
    return label;
}
}  // namespace

BuyableTriggerZone& AddBuyPad(engine::Object& parent, const BuyPad& pad) {
    engine::Object& root = *parent.CreateChild(pad.name);
    root.SetPosition(pad.at);
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {kPadSize, kTriggerHeight, kPadSize};
    // Raised by half its height, the box reaches from the floor up to 2 instead of being half
    // buried.
    trigger.center = {0, kTriggerHeight * .5f, 0};
    // Without a key the pad gets no SaveKeys component at all, rather than one with an empty key.
    if (!pad.saveKey.empty()) root.AddComponent<SaveKeys>().keys = {{pad.saveKey, PlayerPrefsFormats::Int}};

    models::AddMesh(root, "Rim",
                    models::Plate({kPadSize, kPadSize}, kPlateHeight, kCorner, kRimColor, kPadDetail));
    // Smaller by the rim on each side, 1.92 against 2.1, and lifted .005 so that its top wins over
    // the rim's. Taking the rim off the corner radius too, .3 to .21, keeps the border equally
    // wide round the corners.
    models::AddMesh(root, "Plate",
                    models::Plate({kPadSize - 2 * kRim, kPadSize - 2 * kRim}, kPlateHeight, kCorner - kRim,
                                  kPlate, kPadDetail),
                    {0, .005f, 0});

    // Lying face up, its top towards the far side of the screen (+X), read from above.
    engine::Object& face = *root.CreateChild("Face");
    // At .07 the canvas clears the plate's top, which is at .055.
    face.SetLocalPosition({0, kPlateHeight + .02f, 0});
    face.SetLocalEuler({90, 90, 0});
    face.SetLocalScale(1 / kUnits);
    auto& canvas = face.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = kPixelsPerUnit;
    // 1.92 metres become 192 units, which the scale of 1 / kUnits above brings back to the plate's
    // size.
    const float side = (kPadSize - 2 * kRim) * kUnits;
    face.AddComponent<engine::RectTransform>().sizeDelta = {side, side};

    Label(Element(face, "Icon", {0, side * .18f}, {side * .7f, side * .52f}), pad.icon, side * .46f, false);

    engine::Object& price = Element(face, "Price", {0, -side * .26f}, {side * .88f, side * .38f});
    auto& tab = price.AddComponent<engine::Image>();
    tab.color = kTab;
    tab.cornerRadius = side * .12f;
    tab.lip = side * .04f;
    tab.lipColor = kTabLip;
    tab.raycastTarget = false;
    // Both texts start blank, and the zone receives them below.
    engine::Text& currency = Label(Element(price, "Currency", {-side * .3f, 0}, {side * .24f, side * .3f}),
                                   "", side * .22f, false);
    engine::Text& cost = Label(Element(price, "Cost", {side * .1f, side * .01f}, {side * .58f, side * .34f}),
                               "", side * .3f, true);

    // The lock lies over the price tab, so only one of the two should show at a time; the zone
    // gets both, as its locked and unlocked views.
    engine::Object& lock = Element(face, "Lock", {0, -side * .27f}, {side * .4f, side * .34f});
    Label(lock, "🔒", side * .26f, false);

    auto& zone = root.AddComponent<BuyableTriggerZone>();
    zone.currency = pad.currency;
    zone.startCost = pad.price;
    zone.isLocked = pad.locked;
    zone.currentCostText = &cost;
    zone.currencyIcon = &currency;
    zone.lockedUI = &lock;
    zone.unlockedUI = &price;
    return zone;
}

}  // namespace content
