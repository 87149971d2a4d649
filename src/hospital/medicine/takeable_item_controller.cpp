/*
 * Places a stack item at its start point, flies it to its end point and snaps it into place when
 * the flight ends.
 */
#include "hospital/medicine/takeable_item_controller.h"

#include "framework/utils/coroutines_helper.h"

void TakeableItemController::Initialize(engine::RigidBody* /*lastItem*/, bool /*isKinematic*/,
                                        MedicineType itemType, engine::Object& startPosition,
                                        engine::Object& endPosition) {
    _itemType = itemType;
    engine::Object& self = GetObject();
    self.SetLocalRotation(glm::quat(1, 0, 0, 0));
    self.SetPosition(startPosition.Position());
    self.SetActive(true);
    engine::Ref<TakeableItemController> ref(this);
    // The callback goes through a Ref, as the item may be destroyed before the flight ends.
    StartRoutine(CoroutinesHelper::AnimatePositionAndRotation(&self, &endPosition, kFlightSeconds, [ref] {
        if (TakeableItemController* item = ref.Get()) item->Land();
    }));
}

void TakeableItemController::Land() {
    // Zero is relative to the parent, so the item must be a child of its end point by now; this
    // class does not set that parent.
    GetObject().SetLocalPosition(glm::vec3(0));
    GetObject().SetLocalRotation(glm::quat(1, 0, 0, 0));
    _landed = true;
}
