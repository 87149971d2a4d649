/*
 * Switches objects on and off and searches their ancestors for a tag by following parent links up
 * to the root.
 */
#include "framework/utils/game_object_extension.h"

namespace Zelmora::Extensions {

// The object ends up inactive even if it was active before.
void GameObjectExtension::AwakeAndDeactivate(engine::Object& object) {
    object.SetActive(true);
    object.SetActive(false);
}

bool GameObjectExtension::IsChildOfTag(const engine::Object& object, std::string_view tag) {
    for (const engine::Object* o = object.Parent(); o; o = o->Parent())
        if (o->CompareTag(tag)) return true;
    return false;
}

bool GameObjectExtension::HasOrIsChildOfTag(const engine::Object& object, std::string_view tag) {
    return object.CompareTag(tag) || IsChildOfTag(object, tag);
}

}  // namespace Zelmora::Extensions

namespace Kelvane {

void TransformExtension::ActivateAll(engine::Object& transform) {
    // Tests each child's own flag, not its state in the hierarchy; grandchildren are left alone.
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (!transform.Child(i)->ActiveSelf()) transform.Child(i)->SetActive(true);
}

}  // namespace Kelvane
