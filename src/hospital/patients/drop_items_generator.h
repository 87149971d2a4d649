#pragma once
// Throws loot in a ring: each slot yields one object or nothing, by integer weights.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/resources.h"

namespace engine {
class Object;
}

struct DropSlotObjectData {
    engine::Template dropObject;
    int probability = 0;
};

struct DropSlot {
    std::vector<DropSlotObjectData> drop;
    /// The weight of dropping nothing.
    int emptyDropProbability = 0;
};

class DropItemsGenerator : public engine::Behaviour {
public:
    // Set by the scene; the tuning's power and offset replace them when the generator starts.
    float explosionPower = 300;
    float offset = 0.3f;
    std::vector<DropSlot> dropSlots;
    engine::Ref<engine::Object> spawnPoint;
    engine::Ref<engine::Object> explosionPoint;

    void GenerateDrop();
    glm::vec3 GetCirclePoint(float degrees) const;

private:
    void Start() override;
    /// The entry of the slot drawn this time, or null for nothing.
    const DropSlotObjectData* Draw(const DropSlot& slot) const;
};
