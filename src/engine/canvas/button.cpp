/*
 * Shrinks the element while it is held, raises onClick on a click, and restores the scale on
 * release or disable, with _pressed pairing each shrink with one restore.
 */
#include "engine/canvas/button.h"

#include "engine/scene/object.h"

namespace engine {

bool GroupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>()) {
            // Tested before ignoreParentGroups, so a locked group blocks its subtree even when it
            // ignores its parents.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    return true;
}

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(GetObject());
}

void Button::OnPointerDown(const PointerEventData&) {
    // A second press would save the shrunken scale as the rest scale, ending at 0.93 * 0.93 =
    // 0.8649 of it.
    if (!IsInteractable() || _pressed) return;
    _pressed = true;
    _restScale = GetObject().LocalScale();
    GetObject().SetLocalScale(_restScale * pressScale);
}

void Button::OnPointerUp(const PointerEventData&) {
    Release();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && IsActiveAndEnabled()) onClick.Raise();
}

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    if (!_pressed) return;
    _pressed = false;
    GetObject().SetLocalScale(_restScale);
}

}  // namespace engine
