#pragma once
// The root of a body the doctor can wear: where its animator, skates, item stack and carried patients are.

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

class GameSkin : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> leftRollerPoint;
    engine::Ref<engine::Object> rightRollerPoint;
    /// The bottom of the carried item stack.
    engine::Ref<engine::RigidBody> pointForMedicine;
    engine::Ref<engine::Object> pointForPatient;
};
