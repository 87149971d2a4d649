#include "engine/scene/object.h"
#include "template/hints/tutorial_drag_to_move.h"
#include "template/hints/tutorial_tap_to_play.h"
#include "template/looks/hints.h"
#include "template/looks/kit.h"

namespace Kelvane::looks {

namespace {
constexpr float kHandSize = 200;
/// Where the glyph's fingertip stands from its middle; its wrist is as far below the middle.
constexpr glm::vec2 kFingertip{-22, 52};
constexpr glm::vec2 kWristToFingertip{0, 2 * kFingertip.y};
constexpr float kWaveSize = 150;
constexpr float kGestureSeconds = 0.35f;
constexpr float kTilt = 18;

/// The hand as a pivot at the wrist with the glyph standing on it, its fingertip at `fingertip`.
engine::Object& Hand(engine::Object& parent, glm::vec2 fingertip, int depth) {
    auto& pivot = Sprite(parent, "HandPivot", "", {.at = fingertip - kWristToFingertip, .depth = depth});
    Text(pivot.GetObject(), "👆",
         {.at = kWristToFingertip - kFingertip, .size = glm::vec2(kHandSize), .depth = depth + 1}, kHandSize);
    return pivot.GetObject();
}
}  // namespace

Kelvane::TutorialTapToPlay& TapHint(engine::Object& parent, glm::vec2 at, int depth) {
    auto& area =
        Sprite(parent, "TutorialTapToPlay", "", {.at = at, .size = glm::vec2(kWaveSize), .depth = depth});
    engine::Object& root = area.GetObject();
    auto& hint = root.AddComponent<Kelvane::TutorialTapToPlay>();
    auto& wave = Sprite(root, "HandWave", "round", {.size = glm::vec2(kWaveSize), .depth = depth},
                        engine::Color::Hex("FFFFFF", 0.8f));
    wave.SetAlpha(0);
    hint.handWave = wave;
    hint.handPivot = &Hand(root, {0, 0}, depth + 1);
    hint.rotationDuration = kGestureSeconds;
    hint.fromRotation = {0, 0, 0};
    hint.toRotation = {0, 0, kTilt};
    hint.rotationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    hint.fromScale = glm::vec3(0.3f);
    hint.toScale = glm::vec3(1.2f);
    return hint;
}

Kelvane::TutorialDragToMove& DragHint(engine::Object& parent, glm::vec2 at, glm::vec2 size, int depth) {
    auto& area = Sprite(parent, "TutorialDragToMove", "", {.at = at, .size = size, .depth = depth});
    engine::Object& root = area.GetObject();
    // It wakes once its loop stands: the hint reads its first waypoint then.
    root.SetActive(false);
    auto& hint = root.AddComponent<Kelvane::TutorialDragToMove>();
    // A faint track of the loop, so that the sweep reads as a path.
    Sprite(root, "Track", "pill", {.size = size + glm::vec2(kWaveSize * 0.5f), .depth = depth},
           engine::Color::Hex("FFFFFF", 0.25f));
    const glm::vec2 half = size * 0.5f;
    for (glm::vec2 corner :
         {glm::vec2(-half.x, 0), glm::vec2(0, half.y), glm::vec2(half.x, 0), glm::vec2(0, -half.y)}) {
        engine::Object* point = root.CreateChild("WayPoint");
        point->SetLocalPosition({corner, 0});
        hint.wayPoints.emplace_back(point);
    }
    engine::Object& hand = Hand(root, {-half.x, 0}, depth + 1);
    hint.handPivot = &hand;
    // The wrist follows the loop; the hand's fingertip is what the eye follows.
    for (auto& point : hint.wayPoints)
        point->SetLocalPosition(point->LocalPosition() - glm::vec3(kWristToFingertip, 0));
    // A light hand: it takes a fifth of a second to pick up the speed it wants.
    hint.maxVelocity = 800;
    hint.maxForce = 3000;
    hint.maxSpeed = 700;
    hint.arriveDistance = 60;
    hint.mass = 0.2f;
    root.SetActive(true);
    return hint;
}

}  // namespace Kelvane::looks
