/*
 * Builds the hall's two shop stalls from one recipe, with a look and a flag to tell them apart.
 * Each stall is a solid counter with a sign and a child zone in front; when the zone's take event
 * fires, the stall's trigger opens the upgrade or the skin menu. The trigger in turn switches the
 * zone off and on through its own disabled and enabled events.
 */
#include "content/scenes/hall_shops.h"

#include <string>

#include "content/models/palette.h"
#include "content/models/shop_props.h"
#include "content/scenes/treatment.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "hospital/config/game_level_config.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/shops/player_upgrades_shop_trigger.h"

namespace content {

namespace {
namespace palette = models::palette;

/// Facing the camera, which looks along +X.
constexpr float kFaceCamera = -90;
// Measured from the stall's middle along its front. The ring's near edge is at 1.55 - .75 = .8 and
// the counter's collider ends at .45, which leaves a gap of .35.
constexpr float kRingAhead = 1.55f;
constexpr float kRingRadius = .75f;
/// Standing on the ring this long opens the shop.
constexpr float kOpenSeconds = .6f;
constexpr float kRingFade = .3f;
constexpr float kSignPixels = 160;
constexpr float kSignGlyph = .42f;
constexpr float kMarkGlyph = .7f;

// The glyph is used twice, on the sign and on the mat, and the awning's colour is also the mat's.
struct StallLook {
    const char* name;
    const char* glyph;
    engine::Color body, awning;
    bool shutOnRollers;
};

void Sign(engine::Object& stall, const char* glyph) {
    engine::Object* sign = stall.CreateChild("Sign");
    // The extra .02 lifts the sign off the board, so that the two surfaces do not flicker through
    // each other.
    sign->SetLocalPosition(models::kStallSign + glm::vec3(0, 0, .02f));
    // A world turn equal to the camera's own yaw, so the stall's -90 is not added to it.
    sign->SetEuler({0, 90, 0});  // towards the camera
    auto& canvas = sign->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = kSignPixels;
    sign->AddComponent<engine::RectTransform>().sizeDelta = {.8f, .56f};
    auto& icon = sign->AddComponent<engine::Text>();
    icon.SetText(glyph);
    icon.fontSize = kSignGlyph;
    icon.raycastTarget = false;
}

PlayerUpgradesShopTrigger& Stall(engine::Object& stage, glm::vec3 at, const StallLook& look, bool upgrades) {
    engine::Object& stall = *stage.CreateChild(look.name);
    // Built asleep, so that it wakes whole also in a level that is already running.
    stall.SetActive(false);
    stall.SetPosition(at);
    stall.SetEuler({0, kFaceCamera, 0});
    models::AddMesh(stall, "Model", models::ShopStall(look.body, look.awning));
    auto& box = stall.AddComponent<engine::BoxCollider>();
    box.size = {1.9f, 1.1f, .9f};
    // Half of the height 1.1, so that the box stands on the floor.
    box.center = {0, .55f, 0};
    Sign(stall, look.glyph);
    auto& trigger = stall.AddComponent<PlayerUpgradesShopTrigger>();
    trigger.disableOnRollers = look.shutOnRollers;

    engine::Object* zoneObject = stall.CreateChild("OpenZone");
    zoneObject->SetLocalPosition({0, 0, kRingAhead});
    auto& capsule = zoneObject->AddComponent<engine::CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = kRingRadius;
    // 2 * .75 + 1 = 2.5 high with its centre at 1.25, so the capsule reaches from the floor to
    // 2.5.
    capsule.height = 2 * kRingRadius + 1;
    capsule.center = {0, kRingRadius + .5f, 0};
    auto& zone = zoneObject->AddComponent<TakeableItemTriggerZone>();
    zone.canTakeManyTimes = false;
    zone.degradationMultiplier = 1;
    zone.Initialize(kOpenSeconds, kRingFade);
    zone.SetCanTake(true);
    // A round mat marks the spot, with the shop's glyph, under the ring.
    models::AddMesh(*zoneObject, "Mat",
                    models::Plate({2 * kRingRadius, 2 * kRingRadius}, .03f, kRingRadius, look.awning));
    engine::Object* mark = zoneObject->CreateChild("Mark");
    mark->SetLocalPosition({0, .05f, 0});
    mark->SetEuler({90, 90, 0});  // flat on the floor, upright to the camera
    auto& markCanvas = mark->AddComponent<engine::Canvas>();
    markCanvas.renderMode = engine::RenderMode::WorldSpace;
    markCanvas.worldPixelsPerUnit = kSignPixels;
    mark->AddComponent<engine::RectTransform>().sizeDelta = {1, 1};
    auto& markGlyph = mark->AddComponent<engine::Text>();
    markGlyph.SetText(look.glyph);
    markGlyph.fontSize = kMarkGlyph;
    markGlyph.raycastTarget = false;
    AddRing(*zoneObject, zone);
    // The flag alone chooses the menu; it is separate from shutOnRollers, though both are true for
    // the upgrade stall.
    if (upgrades)
        zone.onTakeEvent.Subscribe(&trigger, &PlayerUpgradesShopTrigger::OpenUpgradesShopMenu);
    else
        zone.onTakeEvent.Subscribe(&trigger, &PlayerUpgradesShopTrigger::OpenSkinShopMenu);
    // Shut: the ring goes, so nothing opens.
    const engine::Ref<engine::Object> ring(zoneObject);
    // The ring here is the whole zone object, so its collider, mat and mark go with it while the
    // counter and sign stay. The handlers hold a checked reference, so they do nothing once the
    // zone is gone.
    trigger.onDisabled.Subscribe(&trigger, [ring] {
        if (ring) ring->SetActive(false);
    });
    trigger.onEnabled.Subscribe(&trigger, [ring] {
        if (ring) ring->SetActive(true);
    });
    // Last of all, so that the components wake with the zone set up and every handler subscribed.
    stall.SetActive(true);
    return trigger;
}
}  // namespace

// The references returned point to components on the stalls, so they are good only while the stage
// keeps those stalls.
HallShops AddHallShops(engine::Object& stage, glm::vec3 upgradesAt, glm::vec3 skinsAt) {
    return {
        Stall(stage, upgradesAt, {"UpgradeShop", "⚡", palette::kShirtBlue, palette::kShirtYellow, true},
              true),
        Stall(stage, skinsAt, {"SkinShop", "👕", palette::kShirtPurple, palette::kShirtRed, false}, false)};
}

}  // namespace content
