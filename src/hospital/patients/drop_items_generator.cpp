/*
 * Draws one object or nothing for each slot, places the results on a circle around the spawn point
 * and pushes them with an explosion force. GenerateDrop runs the whole sequence and uses Draw for
 * the choice and GetCirclePoint for the place.
 */
#include "hospital/patients/drop_items_generator.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <numeric>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "hospital/config/game_level_config.h"
#include "shell/level/level_link_hub.h"

namespace {
constexpr float kExplosionRadius = 5;
}  // namespace

void DropItemsGenerator::Start() {
    const GameLevelConfig& config = LevelConfig();
    explosionPower = config.cashSpawnerExplosionPower;
    offset = config.cashSpawnerOffset;
}

// The circle lies flat: with an offset of 0.3, 0 degrees gives (0.3, 0, 0) and 90 degrees gives
// about (0, 0, 0.3).
glm::vec3 DropItemsGenerator::GetCirclePoint(float degrees) const {
    const float radians = glm::radians(degrees);
    return {std::cos(radians) * offset, 0, std::sin(radians) * offset};
}

// Rolls twice: first whether anything drops, then which entry. With weights 30 and 10 and an empty
// weight of 60, a first roll of 40 to 99 drops nothing; otherwise a second roll of 0 to 29 picks
// the first entry and 30 to 39 the second.
const DropSlotObjectData* DropItemsGenerator::Draw(const DropSlot& slot) const {
    int total = 0;
    for (const DropSlotObjectData& entry : slot.drop) total += entry.probability;
    engine::Random& random = engine::World::Current().Rules();
    if (random.Range(0, total + slot.emptyDropProbability) >= total) return nullptr;
    const int f = random.Range(0, total);
    int before = 0;
    for (const DropSlotObjectData& entry : slot.drop) {
        if (f < before + entry.probability) return &entry;
        before += entry.probability;
    }
    return nullptr;
}

void DropItemsGenerator::GenerateDrop() {
    if (dropSlots.empty()) return;
    LevelLinkHub* hub = LevelLinkHub::i();
    // Empty slots count too, so a slot keeps its angle whatever the others yield; four slots stand
    // 90 degrees apart.
    const float step = 360.f / static_cast<float>(dropSlots.size());
    for (size_t i = 0; i < dropSlots.size(); ++i) {
        const DropSlot& slot = dropSlots[i];
        if (slot.drop.empty()) continue;
        const DropSlotObjectData* entry = Draw(slot);
        if (!entry || !entry->dropObject) continue;
        const glm::vec3 at = spawnPoint->Position() + GetCirclePoint(step * static_cast<float>(i));
        engine::Object* loot =
            GetWorld().Instantiate(entry->dropObject, hub ? &hub->GetObject() : nullptr, "Loot");
        if (!loot) continue;
        loot->SetPosition(at);
        loot->SetRotation(spawnPoint->Rotation());
        loot->LookAt(spawnPoint->Position());
        // Only the heading towards the centre is kept, so the loot starts upright.
        loot->SetEuler({0, loot->Euler().y, 0});
        if (engine::RigidBody* body = loot->GetComponent<engine::RigidBody>())
            body->AddExplosionForce(explosionPower, explosionPoint->Position(), kExplosionRadius);
    }
}
