#pragma once
// A medicine item in the doctor's (or an assistant's) stack. It flies from its stand onto the stack and sits
// on the point below it; the next item sits on its own top point.

#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_type.h"

namespace engine {
class RigidBody;
}

class TakeableItemController : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 0.25f;

    // Set by the scene.
    /// Where the next item of a stack sits.
    engine::Ref<engine::Object> pointToNextItem;
    engine::Ref<engine::RigidBody> rb;

    MedicineType ItemType() const { return _itemType; }
    /// Flies from startPosition onto endPosition and then sits exactly on it.
    void Initialize(engine::RigidBody* lastItem, bool isKinematic, MedicineType itemType,
                    engine::Object& startPosition, engine::Object& endPosition);
    bool HasLanded() const { return _landed; }

private:
    void Land();

    MedicineType _itemType{};
    bool _landed = false;
};
