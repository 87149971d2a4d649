/*
 * Swings and bobs each gem from a clock of its own, and switches a gem off when something enters
 * its trigger. The two classes share no state.
 */
#include "template/flying/gems.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/utils/zel_math.h"
#include "template/flying/flying_labels_controller.h"

namespace Kelvane {

namespace {
/// Gems of one level start their swings at different moments.
constexpr float kClockSpread = 5.5f;
}  // namespace

void GemRotator::Awake() {
    _time = Zelmora::Utils::ZelRandom::Range(0.f, kClockSpread);
}

void GemRotator::Update() {
    _time += static_cast<float>(GetWorld().GetTime().Delta());
    engine::Object& object = GetObject();
    glm::vec3 euler = object.LocalEuler();
    // Angle and height are set outright from the clock, not added to, so they don't drift; with
    // offset 1 and size 0.5 the value stays between 0.5 and 1.5.
    euler.y = rotation.offset + std::cos(_time * rotation.speed) * rotation.size;
    object.SetLocalEuler(euler);
    glm::vec3 at = object.LocalPosition();
    at.y = levitation.offset + std::cos(_time * levitation.speed) * levitation.size;
    object.SetLocalPosition(at);
}

void GemTrigger::OnTriggerEnter(engine::Collider& other) {
    // Add lets gems taken close together count up in one label: a second one nearby turns 1 into
    // 2.
    if (auto labels = FindController<FlyingLabelsController>())
        labels->SpawnLabel(1, other.GetObject().Position(), LabelKind::Coin,
                           FlyingLabelsController::ValueMode::Add);
    GetObject().SetActive(false);
}

}  // namespace Kelvane
