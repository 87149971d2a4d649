#include "content/scenes/idle_station.h"

#include "content/models/shop_props.h"
#include "content/scenes/treatment.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/saves/save_keys.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/idle/idle_moneyitem_controller.h"

namespace content {

namespace {
constexpr float kRingAhead = 1.1f;
constexpr float kRingRadius = .7f;
constexpr float kRingDegradation = 1;
constexpr float kCountPixels = 120;
constexpr glm::vec2 kButton{.8f, .8f};
constexpr float kCountWidth = 1.8f;
/// The count's middle, off the machine's towards the side away from the button, which its left edge meets.
constexpr float kCountAside = .25f;
/// A little larger than furniture, so that it reads as the room's cash machine.
constexpr float kScale = 1.25f;
const engine::Color kTrim = engine::Color::Hex("2FB53C");
const engine::Color kButtonFace = engine::Color::Hex("FFB92E");
const engine::Color kButtonLip = engine::Color::Hex("E08A00");

engine::Object& WorldCanvas(engine::Object& parent, const char* name, glm::vec3 at, glm::vec2 size) {
    engine::Object* object = parent.CreateChild(name);
    object->SetLocalPosition(at);
    object->SetEuler({0, 90, 0});  // towards the camera
    auto& canvas = object->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = kCountPixels;
    object->AddComponent<engine::RectTransform>().sizeDelta = size;
    return *object;
}
}  // namespace

IdleMoneyitemController& AddIdleStation(RoomLinkHub& room, glm::vec3 at, float yaw) {
    engine::Object& root = room.GetObject();
    engine::Object& station = *root.CreateChild("IdleStation");
    // Built asleep, so that it wakes whole also in a level that is already running.
    station.SetActive(false);
    station.SetLocalPosition(at);
    station.SetLocalEuler({0, yaw, 0});
    station.SetLocalScale(kScale);
    models::AddMesh(station, "Model", models::CashMachine(kTrim));
    auto& box = station.AddComponent<engine::BoxCollider>();
    box.size = {1.06f, 1.5f, .76f};
    box.center = {0, .75f, 0};
    auto& keys = station.AddComponent<SaveKeys>();
    keys.keys = {{.key = IdleStationKey(room.RoomName())}};
    engine::Object* purse = station.CreateChild("Purse");
    purse->SetLocalPosition({0, .5f, .6f});
    auto& cash = station.AddComponent<CashGenerator>();
    cash.spawnPoint = purse;

    engine::Object* zoneObject = station.CreateChild("TakeZone");
    zoneObject->SetLocalPosition({0, 0, kRingAhead});
    auto& capsule = zoneObject->AddComponent<engine::CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = kRingRadius;
    capsule.height = 2 * kRingRadius + 1;
    capsule.center = {0, kRingRadius + .5f, 0};
    auto& zone = zoneObject->AddComponent<TakeableItemTriggerZone>();
    zone.degradationMultiplier = kRingDegradation;
    AddRing(*zoneObject, zone);

    // Beside the upgrade button rather than under it, so that a long count such as "10/220" clears it.
    engine::Object& label =
        WorldCanvas(station, "Count", {0, models::kCashMachineHeight + .3f, kCountAside}, {kCountWidth, .5f});
    auto& count = label.AddComponent<engine::Text>();
    count.fontSize = .46f;
    count.outlineWidth = .06f;
    count.raycastTarget = false;

    auto& idle = station.AddComponent<IdleMoneyitemController>();
    idle._roomName = room.RoomName();
    idle._takeZone = &zone;
    idle._countText = &count;
    idle._redColorCode = "ff6b6bff";
    idle._whiteColorCode = "ffffffff";
    zone.onTakeEvent.Subscribe(&idle, &IdleMoneyitemController::TryTakeItemByPlayer);

    // The round upgrade button beside the counter: a world button, which a tap reaches through the stick.
    engine::Object& buttonCanvas =
        WorldCanvas(station, "UpgradeButton", {0, models::kCashMachineHeight + .3f, -1.05f}, kButton);
    auto& face = buttonCanvas.AddComponent<engine::Image>();
    face.color = kButtonFace;
    face.cornerRadius = kButton.x * .5f;
    face.borderWidth = .04f;
    face.borderColor = engine::ui::kOutline;
    face.lip = .06f;
    face.lipColor = kButtonLip;
    engine::Object* arrow = buttonCanvas.CreateChild("Icon");
    arrow->AddComponent<engine::RectTransform>().Stretch();
    auto& glyph = arrow->AddComponent<engine::Text>();
    glyph.SetText("⬆");
    glyph.fontSize = .48f;
    glyph.outlineWidth = .04f;
    glyph.raycastTarget = false;
    buttonCanvas.AddComponent<engine::Button>().onClick.Subscribe(&idle, &IdleMoneyitemController::OpenMenu);
    station.SetActive(true);
    return idle;
}

}  // namespace content
