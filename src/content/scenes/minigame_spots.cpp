/*
 * Builds three places where a minigame is played: a wheel of fortune, a seams spot and a syringe
 * spot. Each Add function makes a spot object that carries the game component, hangs models and
 * moving parts under it, hands the game references to them, and ends with a camera point and a
 * start zone. Taking the zone's ring calls StartGame; the game's own events then hide the sign
 * over the ring and bring it back. Offsets are mostly written in the spot's own space with the
 * camera looking along +X, so the screen's right is -Z.
 */
#include "content/scenes/minigame_spots.h"

#include <fmt/format.h>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <optional>

#include "content/models/beds.h"
#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/models/shapes.h"
#include "content/scenes/room.h"
#include "content/scenes/treatment.h"
#include "content/tables/minigame_tables.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/minigames/fortune_wheel_minigame.h"
#include "progression/minigames/minigame_trigger.h"
#include "progression/minigames/treatment_minigames.h"
#include "progression/widgets/physics_button.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {

using engine::Color;
using engine::Object;
namespace palette = models::palette;
using models::Model;

// The game's camera looks along +X from above; a spot's viewpoint looks the same way, lower and closer.
constexpr float kCameraYaw = 90;
constexpr float kZoneRadius = .9f;
constexpr float kZoneFill = 1.2f, kZoneFade = .5f;
/// The mat under the ring: a face of the spots' own colour on a darker lip, bold against every room's pale
/// floor and unlike the buy pads' navy.
constexpr float kMatFaceRadius = .8f;
constexpr float kMatHeight = .045f, kMatLipHeight = .03f;
const Color kMatFace = Color::Hex("9B6BFF");
const Color kMatLip = Color::Hex("6A45D9");
constexpr float kSignHeight = 2.6f;
constexpr float kSignHop = 1.3f;
constexpr double kSignHopSeconds = .15;
constexpr float kCanvasPixels = 120;

// The wheel.
constexpr float kWheelRadius = 1.35f;
constexpr float kWheelHeight = 2.35f;
constexpr float kWheelDepth = .16f;
constexpr float kStandRadius = .4f;
constexpr glm::vec3 kWheelZone{-2.4f, 0, 0};
// The camera stands 13 in front of the wheel and looks 4 degrees down, which drops the line of
// sight by about .9, from 3.1 to 2.2, just under the wheel's centre at 2.35.
constexpr glm::vec3 kWheelView{-13, 3.1f, 0};
constexpr float kWheelViewPitch = 4;
const Color kSegmentColors[] = {Color::Hex("FF6B6B"), Color::Hex("FFB92E"), Color::Hex("62DD45"),
                                Color::Hex("3D9BFF"), Color::Hex("9B6BFF"), Color::Hex("FF7FA8"),
                                Color::Hex("2FC6C6"), Color::Hex("FF9A3D")};
const Color kRim = Color::Hex("FFFFFF");
const Color kGold = Color::Hex("FFC933");
const Color kPointer = Color::Hex("E8344E");
const Color kPost = Color::Hex("7A86A8");

// The treatment spots.
constexpr float kTableTop = .78f;
const Color kTable = Color::Hex("E6ECF5");
const Color kWound = Color::Hex("D9414E");
const Color kThread = Color::Hex("27335C");
const Color kSyringeGlass = Color::Hex("DDF6FF");
const Color kSyringeFluid = Color::Hex("62DD45");
const Color kSteel = Color::Hex("B8C2D9");
/// Where the head lies from the patient's feet along the table, and where the wound and the arm's spot are.
constexpr float kHeadOffset = -1.55f;
// The person model has its origin at the feet and is tipped onto its back, so .22 lifts the body's
// axis off the table top and .85 puts the feet near one end of the 2.1 long table. The head then
// comes to z = .85 - 1.55 = -.7.
constexpr float kLyingBack = .22f, kFeetAt = .85f;
// Both points are offsets from the patient's feet in world axes, not in the tipped body's own: y
// is up from the body's axis and negative z runs toward the head. The arm's x of -.32 is the side
// nearer the camera.
constexpr glm::vec3 kBelly{0, .24f, -.75f};
constexpr glm::vec3 kArm{-.32f, .1f, -1.05f};
constexpr glm::vec2 kWoundSize{.42f, .06f};
/// The ring lies behind the table as the close-up sees it and past its end on the side of the nearer wall,
/// out of the way of the wound and the syringe's field; up close the doctor is out of the picture anyway.
constexpr glm::vec3 kTreatmentRing{1.3f, 0, 1.6f};
constexpr glm::vec3 kSeamsView{-4.6f, 8.8f, 0};
constexpr float kSeamsViewPitch = 62;
constexpr glm::vec3 kSyringeView{-9.9f, 4.65f, 0};
constexpr float kSyringeViewPitch = 23;
constexpr float kTargetRadius = .1f;
constexpr float kInjectionDepth = .08f;
constexpr float kSyringeDragSpeed = .25f;
/// The syringe's field around the spot, in the field's own space, and where the syringe waits.
constexpr glm::vec3 kFieldLow{-.75f, .35f, 0}, kFieldHigh{.75f, 1.2f, 0};
constexpr glm::vec3 kSyringeStart{.35f, .85f, 0};
constexpr models::PersonLook kSeamsPatient{.skin = palette::kSkinLight, .shirt = palette::kShirtBlue};
constexpr models::PersonLook kSyringePatient{
    .skin = palette::kSkinTan, .shirt = palette::kShirtYellow, .hair = models::HairStyle::Bob};

// Position and rotation are set in world space after parenting, which cancels the room's own turn.
// Rooms at the left, right and far doorways can face different ways, yet a spot's offsets and its
// close-up keep the same axes in each of them.
Object& Spot(Object& parent, const char* name, glm::vec3 at) {
    Object& spot = *parent.CreateChild(name);
    spot.SetPosition(at);
    spot.SetRotation(glm::quat(1, 0, 0, 0));
    return spot;
}

/// Where the doctor's ring lies from a treatment spot at `at` in the room `room`.
glm::vec3 TreatmentRing(const Object& room, glm::vec3 at) {
    // The room's middle lies half its depth in from its origin, so `room` must be the room's own
    // object. A spot at z = 3 in a room whose middle is at z = 0 gets the ring at z offset 1.6,
    // one at z = -3 gets -1.6, and one exactly in the middle also gets -1.6. The result is an
    // offset that fits the spot's space because Spot leaves it unturned.
    const glm::vec3 middle = room.TransformPoint({room::kDepth * .5f, 0, 0});
    return kTreatmentRing * glm::vec3(1, 1, at.z > middle.z ? 1 : -1);
}

/// The close-up's camera, `offset` in the spot's own space, looking along the heading `yaw`.
Object& Viewpoint(Object& spot, glm::vec3 offset, float pitch, float yaw = kCameraYaw) {
    // The place is local but the heading is in world space. For a turned spot such as the wheel
    // the offset swings round with the spot, while `yaw` has to be passed already turned.
    Object& point = *spot.CreateChild("CameraPoint");
    point.SetLocalPosition(offset);
    point.SetEuler({pitch, yaw, 0});
    return point;
}

/// A world canvas facing the game's camera, `size` in metres.
Object& Board(Object& parent, const char* name, glm::vec3 at, glm::vec2 size) {
    Object& board = *parent.CreateChild(name);
    board.SetLocalPosition(at);
    board.SetEuler({0, kCameraYaw, 0});
    auto& canvas = board.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = kCanvasPixels;
    board.AddComponent<engine::RectTransform>().sizeDelta = size;
    return board;
}

// Fills the whole board with one glyph. It ignores raycasts, so a tap goes through it, and several
// glyphs on one board lie on top of each other.
engine::Text& Glyph(Object& board, const char* name, std::string glyph, float size) {
    Object& object = *board.CreateChild(name);
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& text = object.AddComponent<engine::Text>();
    text.SetText(std::move(glyph));
    text.fontSize = size;
    text.raycastTarget = false;
    return text;
}

/// The ring on the floor that starts the game, once a visit, and a sign over it.
void StartZone(Object& spot, glm::vec3 offset, Minigame& game, const char* sign) {
    Object& zoneObject = *spot.CreateChild("StartZone");
    zoneObject.SetLocalPosition(offset);
    auto& trigger = zoneObject.AddComponent<engine::CapsuleCollider>();
    trigger.isTrigger = true;
    trigger.radius = kZoneRadius;
    // The height is 2 * .9 + 1 = 2.8 and the centre is at 1.4, half of it, so the capsule stands
    // on the floor instead of being half sunk in it.
    trigger.height = 2 * kZoneRadius + 1;
    trigger.center = {0, kZoneRadius + .5f, 0};
    auto& zone = zoneObject.AddComponent<TakeableItemTriggerZone>();
    zone.canTakeManyTimes = false;
    zone.degradationMultiplier = .5f;
    zone.Initialize(kZoneFill, kZoneFade);
    zone.SetCanTake(true);
    // A round mat as wide as the reach marks the spot, its lip a step below its face so that neither top
    // flickers through the other; the ring shows over the face while the doctor stands there.
    models::AddMesh(zoneObject, "Mat",
                    Model{}
                        .Cylinder({.at = {0, kMatLipHeight * .5f, 0},
                                   .size = {2 * kZoneRadius, kMatLipHeight, 2 * kZoneRadius},
                                   .color = kMatLip,
                                   .radius = .01f})
                        .Cylinder({.at = {0, kMatHeight * .5f, 0},
                                   .size = {2 * kMatFaceRadius, kMatHeight, 2 * kMatFaceRadius},
                                   .color = kMatFace,
                                   .radius = .01f}));
    AddRing(zoneObject, zone);
    // AddRing makes the child named Ring, so it has to run first: the result of FindChild is used
    // without a test. The ring goes .01 above the mat's face, at .055, or the mat would cover it.
    zoneObject.FindChild("Ring")->SetLocalPosition({0, kMatHeight + .01f, 0});
    // The callback holds a Ref and tests it, so it does nothing once the game is gone.
    zone.onTakeEvent.Subscribe(&game, [target = engine::Ref<Minigame>(&game)] {
        if (target) target->StartGame();
    });
    // The sign would stand in the game's picture: it goes while the game runs.
    Object& board = Board(zoneObject, "Sign", {0, kSignHeight, 0}, {.9f, .9f});
    Glyph(board, "Icon", sign, .62f);
    // Held as a Ref because the callbacks below may run after the sign has been destroyed; each
    // tests it before use.
    engine::Ref<Object> shown(&board);
    // It hops when the doctor steps onto the ring, to say that standing there starts the game.
    auto& reach = zoneObject.AddComponent<MinigameTrigger>();
    reach.onTriggerEnter.Subscribe(&reach, [shown] {
        if (!shown) return;
        Object& sign = *shown;
        // Stepping off and on again within the .3 seconds of a hop would start a second sequence
        // over the first. Ending the old one and resetting the scale makes each hop go from 1 to
        // 1.3 and back, whatever size the sign had reached.
        engine::tweens::Kill(sign);
        sign.SetLocalScale(1);
        engine::tweens::NewSequence(&sign)
            .Append(engine::tweens::LocalScale(sign, glm::vec3(kSignHop), kSignHopSeconds)
                        .SetEase(engine::Ease::OutQuad))
            .Append(engine::tweens::LocalScale(sign, glm::vec3(1), kSignHopSeconds)
                        .SetEase(engine::Ease::InQuad));
    });
    game.onGameStart.Subscribe(&game, [shown] {
        if (shown) shown->SetActive(false);
    });
    // The sign returns on the end of the outro, not on the end of play, so it stays out of the
    // picture while the outro runs.
    game.onOutroComplete.Subscribe(&game, [shown] {
        if (shown) shown->SetActive(true);
    });

    // Cash appears at the start ring rather than at the spot's origin, which lies inside the table
    // or the wheel's post.
    auto& cash = spot.AddComponent<CashGenerator>();
    cash.spawnPoint = &zoneObject;
    cash.explosionPoint = &zoneObject;
    game.cashGenerator = &cash;
}

/// The room's sector, from the level's assets as the scene lists them (the locator has not woken yet).
int SectorOf(const LevelLinkHub& hub, const std::string& roomName) {
    // Assets of other types give a null cast and are passed over, and the first sector with the
    // room's name wins. A name that no list holds gives 0, which the caller cannot tell from a
    // sector whose value is 0, so the room's name must match its key exactly.
    for (const auto& asset : hub.parameters)
        if (const auto names = std::dynamic_pointer_cast<GameNamesAndIndexesData>(asset))
            for (const auto& sector : names->sectors)
                if (sector.key == roomName) return sector.value;
    return 0;
}

/// A flat wedge of the wheel's face, centred on +Y and seen from -Z, as two faces so that no side is culled.
std::shared_ptr<const engine::render::MeshData> Wedge(float radius, float degrees, float inner, Color color) {
    // Each side has 13 columns of an inner and an outer vertex, hence 26 vertices, and 12 quads
    // between them. Measuring the angle from +Y, with sine for x and cosine for y, centres the
    // wedge at the top: 43.8 degrees run from -21.9 to 21.9 in steps of 3.65.
    auto mesh = std::make_shared<engine::render::MeshData>();
    constexpr int kSteps = 12;
    const glm::vec4 c(color.r, color.g, color.b, color.a);
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? -.001f : .001f;
        const glm::vec3 normal{0, 0, side == 0 ? -1.f : 1.f};
        // Indices count through the whole mesh, so each side starts from the vertices already
        // there: 0 for the first and 26 for the second. Sharing vertices between the sides would
        // not work, as their normals are opposite.
        const uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
        for (int i = 0; i <= kSteps; ++i) {
            const float a = glm::radians(-degrees * .5f + degrees * static_cast<float>(i) / kSteps);
            const glm::vec3 dir{std::sin(a), std::cos(a), 0};
            mesh->vertices.push_back({dir * inner + glm::vec3(0, 0, z), normal, c});
            mesh->vertices.push_back({dir * radius + glm::vec3(0, 0, z), normal, c});
        }
        for (uint32_t i = 0; i < kSteps; ++i) {
            const uint32_t a = base + 2 * i, b = a + 1, d = a + 2, e = a + 3;
            // The second side lists the same corners in the reverse order, which turns its
            // triangles to face the other way.
            if (side == 0)
                mesh->indices.insert(mesh->indices.end(), {a, b, e, a, e, d});
            else
                mesh->indices.insert(mesh->indices.end(), {a, e, b, a, d, e});
        }
    }
    mesh->ComputeBounds();
    return mesh;
}

// Hangs a mesh that is already built on a new child. Without a place it stays at the parent's
// origin, as the wheel's pins do until the controller places them.
engine::MeshRenderer& Mesh(Object& parent, const char* name,
                           std::shared_ptr<const engine::render::MeshData> mesh,
                           glm::vec3 at = glm::vec3(0)) {
    Object& object = *parent.CreateChild(name);
    object.SetLocalPosition(at);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

// Turns one row of the prize table into a prize with its chance, its look and its action. The
// action is bound here, so the wheel needs no knowledge of kinds; a kind without a case would
// yield a prize that has a chance but no name and does nothing.
Prize MakePrize(const WheelPrize& row, FortuneWheelMinigame& game) {
    auto prize = std::make_shared<BonusWithProbability>();
    prize->probability = row.chance;
    engine::Ref<FortuneWheelMinigame> target(&game);
    switch (row.kind) {
        case WheelPrizeKind::Cash:
            prize->name = fmt::format("Cash{}", row.amount);
            prize->description = fmt::format("+{}", row.amount);
            prize->spriteName = "💵";
            // The amount is copied into the callback, so it does not depend on the table's row
            // afterwards. A row of 500 gives the name Cash500 and the text +500, shown as it is,
            // while the other kinds give a key to be translated.
            prize->bonusAction.Subscribe(&game, [target, amount = row.amount] {
                if (target) target->Bonus_GiveCash(amount);
            });
            break;
        case WheelPrizeKind::VipDay:
            prize->name = "VipDay";
            prize->translateDescription = true;
            prize->description = "wheel_vipDay";
            prize->spriteName = "👑";
            prize->bonusAction.Subscribe(&game, [target] {
                if (target) target->Bonus_ActivateVipDay();
            });
            break;
        case WheelPrizeKind::Skates:
            prize->name = "RS";
            prize->translateDescription = true;
            prize->description = "wheel_skates";
            prize->spriteName = "🛼";
            prize->bonusAction.Subscribe(&game, [target] {
                if (target) target->Bonus_ActivateRS();
            });
            break;
    }
    return prize;
}

FortuneWheelSegment& Segment(Object& disc, int index, float step, Color color) {
    Object& object = *disc.CreateChild(fmt::format("Segment {}", index));
    auto& segment = object.AddComponent<FortuneWheelSegment>();
    segment.radius = kWheelRadius;
    segment.angle = step;
    // The wedge is 1.2 degrees narrower than its share and ends at .97 of the radius, so the white
    // rim shows as a line between neighbours and round the edge. Its inner radius of .16 leaves a
    // hole that the gold hub, .21 in radius, covers. The face lies .01 in front of the rim's disc.
    Mesh(object, "Face", Wedge(kWheelRadius * .97f, step - 1.2f, .16f, color),
         {0, 0, -kWheelDepth * .5f - .01f});
    for (const char* side : {"Left", "Right"}) {
        Object* parent = object.CreateChild(fmt::format("{}PointParent", side));
        Object* point = parent->CreateChild(fmt::format("{}Point", side));
        if (side[0] == 'L') {
            segment.leftPointParent = parent;
            segment.leftPoint = point;
        } else {
            segment.rightPointParent = parent;
            segment.rightPoint = point;
        }
    }
    // Comes after the radius, the angle and both points with their parents are set, since the
    // points are worked out from them.
    segment.CalculatePoints();
    // The labels read upright when the segment is at the top.
    Object& label = *object.CreateChild("Label");
    // The label sits .02 in front of the coloured face so that the two do not flicker. Within it
    // the icon spans -.03 to .39 and the text -.35 to -.05, so they do not overlap; both start
    // empty and the segment keeps pointers to fill them.
    label.SetLocalPosition({0, kWheelRadius * .6f, -kWheelDepth * .5f - .03f});
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = kCanvasPixels;
    label.AddComponent<engine::RectTransform>().sizeDelta = {.8f, .9f};
    Object& iconObject = *label.CreateChild("Icon");
    auto& iconRect = iconObject.AddComponent<engine::RectTransform>();
    iconRect.sizeDelta = {.6f, .42f};
    iconRect.SetAnchoredPosition({0, .18f});
    auto& icon = iconObject.AddComponent<engine::Text>();
    icon.fontSize = .3f;
    segment.icon = &icon;
    Object& textObject = *label.CreateChild("Text");
    auto& textRect = textObject.AddComponent<engine::RectTransform>();
    textRect.sizeDelta = {.8f, .3f};
    textRect.SetAnchoredPosition({0, -.2f});
    auto& text = textObject.AddComponent<engine::Text>();
    text.fontSize = .17f;
    text.outlineWidth = .022f;
    text.bestFit = true;
    segment.text = &text;
    return segment;
}

/// The table the treatment minigames lay their patient on, along the camera's right and left.
void Table(Object& spot) {
    // The slab's top is at .72 + .06 = .78 and its underside at .66, where the leg, .66 high from
    // the floor, meets it. The sizes follow kTableTop, so the patient and the collider move with
    // it.
    models::AddMesh(
        spot, "Table",
        Model{}
            .RoundedBox(
                {.at = {0, kTableTop - .06f, 0}, .size = {.9f, .12f, 2.1f}, .color = kTable, .radius = .05f})
            .RoundedBox({.at = {0, kTableTop * .5f - .06f, 0},
                         .size = {.3f, kTableTop - .12f, .3f},
                         .color = kPost,
                         .radius = .05f})
            .RoundedBox({.at = {0, .04f, 0}, .size = {.7f, .08f, 1.2f}, .color = kPost, .radius = .03f}));
    auto& body = spot.AddComponent<engine::BoxCollider>();
    body.size = {.9f, kTableTop, 2.1f};
    body.center = {0, kTableTop * .5f, 0};
}

/// A patient lying face up on the table, the head toward the screen's right.
Object& LyingPatient(Object& spot, const models::PersonLook& look) {
    Object& patient = *spot.CreateChild("Patient");
    patient.SetLocalPosition({0, kTableTop + kLyingBack, kFeetAt});
    // Tipping by -90 about x sends the model's up axis to -Z and its front upward, which puts the
    // head at the screen's right and the face to the ceiling.
    patient.SetLocalEuler({-90, 0, 0});
    models::BuildPerson(patient, look);
    return patient;
}

/// The patient's face as the game goes, in a bubble over the head.
Emotions Faces(Object& spot, glm::vec3 at) {
    // `at` is a world point, while Board takes a local one. The three faces share this one board,
    // and Set comes last, when all three are filled in, so that the game opens with none chosen.
    Object& board = Board(spot, "Face", spot.InverseTransformPoint(at), {.5f, .5f});
    Emotions faces;
    faces.fear = &Glyph(board, "Fear", "😨", .36f).GetObject();
    faces.hurt = &Glyph(board, "Hurt", "😣", .36f).GetObject();
    faces.happy = &Glyph(board, "Happy", "😊", .36f).GetObject();
    faces.Set(EmotionType::None);
    return faces;
}

}  // namespace

// Builds the wheel at `at`, seen along the heading `facing`. `ring`, when given, is the world
// position of the start ring; otherwise the ring lies 2.4 in front of the wheel.
FortuneWheelMinigame& AddWheelOfFortune(Object& parent, LevelLinkHub& hub, glm::vec3 at, float facing,
                                        std::optional<glm::vec3> ring) {
    Object& spot = Spot(parent, "WheelOfFortune", at);
    // Turned so that its face looks back along the close-up's heading.
    spot.SetEuler({0, facing - kCameraYaw, 0});
    auto& game = spot.AddComponent<FortuneWheelMinigame>();
    game.sectorId = 0;
    game.minigameId = 0;
    const MinigameTables& tables = Minigames();
    game._minSpinTime = tables.minSpinTime;
    game._maxSpinTime = tables.maxSpinTime;
    game._minTurns = tables.minTurns;
    game._maxTurns = tables.maxTurns;

    // The stand: a post on a round foot, the wheel on it facing the camera.
    models::AddMesh(
        spot, "Stand",
        Model{}
            .Cylinder({.at = {0, .06f, 0}, .size = {1.3f, .12f, 1.3f}, .color = kPost, .radius = .04f})
            .RoundedBox({.at = {.12f, kWheelHeight * .5f, 0},
                         .size = {.18f, kWheelHeight, .26f},
                         .color = kPost,
                         .radius = .06f}));
    // The doctor walks round the post, not through it.
    auto& post = spot.AddComponent<engine::CapsuleCollider>();
    post.radius = kStandRadius;
    post.height = kWheelHeight;
    post.center = {0, kWheelHeight * .5f, 0};
    // Wheel is the still frame and Disc the part that turns. The segments, pins and hub go under
    // Disc, the pointer and the lights under Wheel. Its local yaw of 90 adds to the spot's facing
    // - 90, so the wheel's heading comes out as `facing`.
    Object& wheel = *spot.CreateChild("Wheel");
    wheel.SetLocalPosition({0, kWheelHeight, 0});
    wheel.SetLocalEuler({0, kCameraYaw, 0});
    Object& disc = *wheel.CreateChild("Disc");
    auto& controller = disc.AddComponent<FortuneWheelController>();
    game._wheelController = &controller;
    models::AddMesh(disc, "Rim",
                    Model{}
                        .Cylinder({.size = {kWheelRadius * 2 + .2f, kWheelDepth, kWheelRadius * 2 + .2f},
                                   .rotation = {90, 0, 0},
                                   .color = kRim,
                                   .radius = .05f})
                        .Cylinder({.at = {0, 0, -kWheelDepth * .5f - .02f},
                                   .size = {.42f, .08f, .42f},
                                   .rotation = {90, 0, 0},
                                   .color = kGold,
                                   .radius = .03f}));

    const int count = static_cast<int>(tables.prizes.size());
    // Eight prizes give 45 degrees each, ten give 36. The max keeps the division finite for an
    // empty table, where the loops below add nothing.
    const float step = 360.f / static_cast<float>(std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        // Segment and prize are added in the same pass, so index i means the same prize in both
        // lists; skipping a row in one of them would show one prize and pay another. Past eight
        // prizes the colours start again.
        controller.segments.emplace_back(
            &Segment(disc, i, step, kSegmentColors[i % std::size(kSegmentColors)]));
        game.bonuses.push_back(MakePrize(tables.prizes[static_cast<size_t>(i)], game));
    }
    controller.PlaceSegments();
    for (int i = 0; i < count; ++i) {
        engine::MeshRenderer& pin =
            Mesh(disc, "Pin", Model{}.Sphere({.size = glm::vec3(.11f), .color = kGold}).Build());
        controller.pipki.emplace_back(&pin.GetObject());
    }
    controller.PlacePipkas();
    for (const auto& pin : controller.pipki) {
        glm::vec3 p = pin->LocalPosition();
        // The controller chose x and y; only the depth is changed, to bring the pin out to -.13,
        // in front of the face. Done before PlacePipkas, this could be overwritten.
        pin->SetLocalPosition({p.x, p.y, -kWheelDepth * .5f - .05f});
    }

    // The pointer hangs over the top, its tip down toward the wheel, and swings on its pivot.
    Object& pointer = *wheel.CreateChild("Pointer");
    // This object is the pivot, at 1.57 above the wheel's centre. The cone below it is turned over
    // and reaches .34 down, so its tip ends at 1.23, over the coloured face.
    pointer.SetLocalPosition({0, kWheelRadius + .22f, -kWheelDepth * .5f - .1f});
    models::AddMesh(pointer, "Arrow",
                    Model{}
                        .Cone({.at = {0, -.16f, 0},
                               .size = {.34f, .36f, .14f},
                               .rotation = {0, 0, 180},
                               .color = kPointer,
                               .radius = .02f})
                        .Sphere({.size = glm::vec3(.16f), .color = kGold}));
    controller.pointer = &pointer;

    // Lights round the rim, lit while the game runs.
    Object& lights = *wheel.CreateChild("Lights");
    // The 24 bulbs go into one model, so they are a single object to switch. They stand 15 degrees
    // apart at radius 1.41, on the rim, and as their number is even, white and gold alternate all
    // the way round.
    Model bulbs;
    constexpr int kBulbs = 24;
    for (int i = 0; i < kBulbs; ++i) {
        const float a = glm::radians(360.f * static_cast<float>(i) / kBulbs);
        bulbs.Sphere({.at = {std::sin(a) * (kWheelRadius + .06f), std::cos(a) * (kWheelRadius + .06f),
                             -kWheelDepth * .5f - .03f},
                      .size = glm::vec3(.07f),
                      .color = i % 2 ? kGold : Color::Hex("FFFFFF"),
                      .detail = .5f});
    }
    models::AddMesh(lights, "Bulbs", bulbs);
    lights.SetActive(false);
    // The game's `canvas` is given the lights, not a Canvas, so whatever the game does with that
    // object happens to the bulbs.
    game.canvas = &lights;

    game.cameraPoints.emplace_back(&Viewpoint(spot, kWheelView, kWheelViewPitch, facing));
    // The ring comes as a world point and is brought into the spot's turned space, as StartZone
    // places it locally.
    StartZone(spot, ring ? spot.InverseTransformPoint(*ring) : kWheelZone, game, "🎡");
    return game;
}

// `parent` must be the room itself, since the ring's side is worked out from the room's middle.
// `roomName` is only used to find the sector.
SeamsMinigame& AddSeamsSpot(Object& parent, LevelLinkHub& hub, const std::string& roomName, glm::vec3 at) {
    Object& spot = Spot(parent, "SeamsSpot", at);
    auto& game = spot.AddComponent<SeamsMinigame>();
    game.sectorId = SectorOf(hub, roomName);
    game.minigameId = 2;
    Table(spot);
    Object& patient = LyingPatient(spot, kSeamsPatient);
    game.emotions = Faces(spot, patient.Position() + glm::vec3(0, .75f, kHeadOffset));

    // The wound on the belly, facing up: the cut, the stitches that close it and the thread drawn through.
    Object& objects = *spot.CreateChild("Objects");
    game.minigameObjects = &objects;
    objects.SetActive(false);
    Object& wound = *objects.CreateChild("Wound");
    wound.SetPosition(patient.Position() + kBelly);
    // A pitch of 90 lays the canvas flat on the body, and the yaw turns its long side along the
    // patient.
    wound.SetEuler({90, kCameraYaw, 0});
    auto& canvas = wound.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = 200;
    wound.AddComponent<engine::RectTransform>().sizeDelta = kWoundSize;
    Object& seam = *wound.CreateChild("Seam");
    seam.AddComponent<engine::RectTransform>().Stretch();
    game.seamCanvasGroup = &seam.AddComponent<engine::CanvasGroup>();
    auto& cut = seam.AddComponent<engine::Image>();
    cut.color = kWound;
    cut.cornerRadius = kWoundSize.y * .5f;
    cut.raycastTarget = false;
    constexpr int kStitches = 5;
    for (int i = 0; i < kStitches; ++i) {
        Object& stitch = *seam.CreateChild("Stitch");
        auto& rect = stitch.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {.025f, kWoundSize.y * 1.9f};
        // The stitches stand at -.16, -.08, 0, .08 and .16 on a cut that reaches .21 either way.
        // The 2 is the middle index of five, so it has to change along with kStitches.
        rect.SetAnchoredPosition({(static_cast<float>(i) - 2) * kWoundSize.x * .19f, 0});
        auto& mark = stitch.AddComponent<engine::Image>();
        mark.color = Color::Hex("FFFFFF");
        mark.cornerRadius = .012f;
        mark.raycastTarget = false;
    }
    game.seamAnimator = &seam;
    seam.SetActive(false);
    // Each thread covers one half of the wound, centred .105 to its side. Their fill origins are
    // opposite, 0 and 1, so the halves fill from opposite ends; both start empty.
    for (int half = 0; half < 2; ++half) {
        Object& thread = *wound.CreateChild(half == 0 ? "Thread1" : "Thread2");
        auto& rect = thread.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {kWoundSize.x * .5f, .03f};
        rect.SetAnchoredPosition({(half == 0 ? -.25f : .25f) * kWoundSize.x, 0});
        auto& image = thread.AddComponent<engine::Image>();
        image.color = kThread;
        image.cornerRadius = .015f;
        image.type = engine::ImageType::Filled;
        image.fillMethod = engine::FillMethod::Horizontal;
        image.fillOrigin = half == 0 ? 0 : 1;
        image.fillAmount = 0;
        image.raycastTarget = false;
        (half == 0 ? game.threadSprite1 : game.threadSprite2) = &image;
    }
    // The press target: a slab over the belly that a finger lands on.
    Object& target = *objects.CreateChild("PressTarget");
    target.SetPosition(patient.Position() + kBelly);
    target.AddComponent<engine::BoxCollider>().size = {.5f, .08f, .7f};
    game.physicsButton = &target.AddComponent<PhysicsButton>();

    game.cameraPoints.emplace_back(&Viewpoint(spot, kSeamsView, kSeamsViewPitch));
    StartZone(spot, TreatmentRing(parent, at), game, "🪡");
    return game;
}

// Same plan as the seams spot: table, patient and faces first, because the later points are
// measured from the patient's position, then the hidden objects, then camera and ring.
SyringeMinigame& AddSyringeSpot(Object& parent, LevelLinkHub& hub, const std::string& roomName,
                                glm::vec3 at) {
    Object& spot = Spot(parent, "SyringeSpot", at);
    auto& game = spot.AddComponent<SyringeMinigame>();
    game.sectorId = SectorOf(hub, roomName);
    game.minigameId = 1;
    game.progressSpeed = Minigames().syringeProgressSpeed;
    game.syringeMovingSpeed = kSyringeDragSpeed;
    Table(spot);
    Object& patient = LyingPatient(spot, kSyringePatient);
    game.emotions = Faces(spot, patient.Position() + glm::vec3(0, .75f, kHeadOffset));

    Object& objects = *spot.CreateChild("Objects");
    game.minigameObjects = &objects;
    objects.SetActive(false);
    // The spot on the arm that faces the camera.
    Object& arm = *objects.CreateChild("InjectionSpot");
    arm.SetPosition(patient.Position() + kArm);
    arm.SetTag("MinigameTarget");
    // The collider's radius of .1 is twice that of the drawn mark, so a needle slightly beside the
    // mark still meets it.
    arm.AddComponent<engine::SphereCollider>().radius = kTargetRadius;
    models::AddMesh(arm, "Mark", Model{}.Sphere({.size = glm::vec3(.1f), .color = kWound}));

    // The syringe moves in a plane through the spot that faces the camera: x to the screen's right, y up.
    Object& field = *objects.CreateChild("Field");
    field.SetPosition(arm.Position());
    field.SetEuler({0, kCameraYaw, 0});
    auto corner = [&](const char* name, glm::vec3 local) {
        Object& point = *field.CreateChild(name);
        point.SetLocalPosition(local);
        return engine::Ref<Object>(&point);
    };
    // The corners span 1.5 by .85, with the lower edge .35 above the spot. A syringe there has its
    // tip .15 above the spot's centre, clear of the target's radius of .1, so the downward test
    // starts outside the sphere. The start point must lie within these corners.
    game.bottomLeft = corner("BottomLeft", kFieldLow);
    game.topRight = corner("TopRight", kFieldHigh);
    game.syringeStartPoint = corner("Start", kSyringeStart);
    game.centralPoint = corner("Centre", {0, -.9f, 0});

    Object& body = *field.CreateChild("Syringe");
    auto& syringe = body.AddComponent<SyringeObject>();
    game.syringeObject = &syringe;
    // Root and Visual are separate steps under the syringe's body, so the dragging of the body,
    // the move of the root and the visual part can each be changed without disturbing the others.
    Object& root = *body.CreateChild("Root");
    syringe.root = &root;
    Object& visual = *root.CreateChild("Visual");
    syringe.visualRoot = &visual;
    models::AddMesh(
        visual, "Barrel",
        Model{}
            .Cylinder({.at = {0, .34f, 0}, .size = {.2f, .46f, .2f}, .color = kSyringeGlass, .radius = .03f})
            .Cylinder({.at = {0, .22f, 0}, .size = {.16f, .2f, .16f}, .color = kSyringeFluid, .radius = .02f})
            .Cylinder({.at = {0, .58f, 0}, .size = {.34f, .03f, .12f}, .color = kSteel, .radius = .01f})
            .Cylinder({.at = {0, .07f, 0}, .size = {.08f, .06f, .08f}, .color = kSteel, .radius = .01f})
            .Cylinder({.at = {0, -.07f, 0}, .size = {.022f, .24f, .022f}, .color = kSteel, .radius = .005f}));
    Object& piston = *visual.CreateChild("Piston");
    models::AddMesh(
        piston, "Rod",
        Model{}
            .Cylinder({.at = {0, .2f, 0}, .size = {.05f, .4f, .05f}, .color = kSteel, .radius = .01f})
            .Cylinder({.at = {0, .41f, 0}, .size = {.22f, .04f, .22f}, .color = kSteel, .radius = .015f}));
    syringe.piston = &piston;
    auto point = [&](Object& under, const char* name, glm::vec3 local) {
        Object& p = *under.CreateChild(name);
        p.SetLocalPosition(local);
        return engine::Ref<Object>(&p);
    };
    syringe.pistonUpPoint = point(visual, "PistonUp", {0, .38f, 0});
    syringe.pistonDownPoint = point(visual, "PistonDown", {0, .16f, 0});
    syringe.injectionPos = point(root, "Injected", {0, -kInjectionDepth, 0});
    // The needle tests straight down from its tip.
    Object& tip = *visual.CreateChild("Tip");
    // The needle reaches .19 below the origin, so the test starts .01 beyond its end. Changing the
    // needle's length means moving this point too.
    tip.SetLocalPosition({0, -.2f, 0});
    tip.SetLocalEuler({90, 0, 0});
    syringe.raycastOrigin = &tip;
    // Needs pistonUpPoint, set above. Piston and points share the same parent, so local positions
    // can be copied; the stroke is .38 - .16 = .22.
    piston.SetLocalPosition(syringe.pistonUpPoint->LocalPosition());
    // Hidden apart from its parent, so switching on the game's objects alone does not show the
    // syringe.
    body.SetActive(false);

    game.cameraPoints.emplace_back(&Viewpoint(spot, kSyringeView, kSyringeViewPitch));
    StartZone(spot, TreatmentRing(parent, at), game, "💉");
    return game;
}

}  // namespace content
