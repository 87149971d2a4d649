/*
 * Keeps a carried stack in two matching forms: the list, bottom first, and a chain of objects in
 * which each item hangs from the pointToNextItem of the one below. The lowest item hangs from the
 * bottom body's object. Push extends both forms, and Remove relinks the chain before it shortens
 * the list.
 */
#include "hospital/medicine/item_stack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/medicine/takeable_item_controller.h"

namespace item_stack {

TakeableItemController& Push(Items& items, engine::RigidBody* bottom, const MedicineItemData& itemData,
                             engine::Object& from) {
    if (!bottom) throw std::logic_error("the carrier's body names no point for the item stack");
    TakeableItemController* below = items.empty() ? nullptr : items.back().Get();
    engine::Object& stackTop = below ? *below->pointToNextItem : bottom->GetObject();

    engine::World& world = engine::World::Current();
    const engine::Template* build = world.GetResources().FindTemplate(itemData.itemPrefab);
    if (!build) throw std::runtime_error("no medicine item template at \"" + itemData.itemPrefab + "\"");
    engine::Object* object = world.Instantiate(*build, &stackTop, "Item");
    object->SetPosition(stackTop.Position());
    // glm::quat takes w first, so this is the identity rotation.
    object->SetRotation(glm::quat(1, 0, 0, 0));
    auto* item = object->GetComponent<TakeableItemController>();
    if (!item)
        throw std::runtime_error("the medicine item template has no TakeableItemController on its root");
    // Added only after the checks that throw, so a failed Push leaves the list as it was.
    items.emplace_back(item);
    // The body below is the previous item's, or the carrier's for the first item; the flag passed
    // next tells the two apart.
    engine::RigidBody* lastItem = below ? below->rb.Get() : bottom;
    item->Initialize(lastItem, below != nullptr, itemData.type, from, stackTop);
    return *item;
}

// An item that is not in the stack is ignored. The bottom body must not be null when the lowest
// item is removed from under another.
void Remove(Items& items, engine::RigidBody* bottom, TakeableItemController& item) {
    const auto it = std::find(items.begin(), items.end(), &item);
    if (it == items.end()) return;
    const auto k = static_cast<size_t>(it - items.begin());
    if (k + 1 < items.size())
        if (TakeableItemController* above = items[k + 1].Get()) {
            // With A, B, C and D stacked, removing B puts C at B's place under A's point, and D
            // follows as C's descendant. Afterwards C no longer hangs from B, so the caller can
            // destroy B's object without taking C along.
            engine::Object* below = k == 0 ? &bottom->GetObject() : items[k - 1]->pointToNextItem.Get();
            above->GetObject().SetPosition(item.GetObject().Position());
            above->GetObject().SetParent(below, true);
        }
    items.erase(it);
}

}  // namespace item_stack
