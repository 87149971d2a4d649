#pragma once
// What stands on a line of a room, as the world description records it: places in the world, nothing live.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/ref.h"
#include "hospital/medicine/medicine_type.h"

class MedicineStandController;

struct BunkModel {
    std::string identificator;
    glm::vec3 worldPosition{0};
};
struct MinigameModel {
    std::string minigameType;
    glm::vec3 worldPosition{0};
};
struct IdlePointModel {
    std::string idetifier;
    glm::vec3 worldPosition{0};
};
struct VipAssistantStandModel {
    glm::vec3 worldPosition{0};
};
struct TeleportModel {
    bool openFromHere = false;
    glm::vec3 worldPosition{0};
};
struct TransitionModel {
    bool openFromHere = false;
};

/// A room's stand of one medicine, as the room's staff manager finds it.
struct MedicineStandsData {
    MedicineType type{};
    engine::Ref<MedicineStandController> stand;
};
