#pragma once
// A stack of carried medicine items, bottom first: the doctor's and every assistant's work alike. A new item
// flies from its stand onto the top; a used one leaves a gap that the items above close.

#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Object;
class RigidBody;
}  // namespace engine
class TakeableItemController;
struct MedicineItemData;

namespace item_stack {

using Items = std::vector<engine::Ref<TakeableItemController>>;

/// Creates an item of the catalogue entry on the top of the stack, flying there from `from`.
TakeableItemController& Push(Items& items, engine::RigidBody* bottom, const MedicineItemData& itemData,
                             engine::Object& from);
/// Takes the item off the stack; the items above move down onto its point. Its object is left to the caller.
void Remove(Items& items, engine::RigidBody* bottom, TakeableItemController& item);

}  // namespace item_stack
