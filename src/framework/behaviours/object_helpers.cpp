/*
 * Small scene helpers: reactivating an object, rescaling a skeleton, keeping a body awake and
 * restarting tweens.
 */
#include "framework/behaviours/object_helpers.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/object.h"

void GameObjEnabler::OnDisable() {
    // Without the check, an object being torn down would be activated again.
    if (!IsTornDown()) GetObject().SetActive(true);
}

void BonesFixer::FixBones() {
    engine::Object& object = GetObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::Object& child = *object.Child(i);
        std::string name = child.Name();
        // Lowercasing makes the match ignore case; only the first child that matches is handled.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name.find("rig") == std::string::npos && name.find("armature") == std::string::npos) continue;
        child.ForEachInTree([this](engine::Object& bone) { bone.SetLocalScale(scale); });
        return;
    }
}

#include "engine/physics/rigid_body.h"

void RigidbodyAwaker::Awake() {
    if (!rb) rb = GetComponent<engine::RigidBody>();
}

void RigidbodyAwaker::Update() {
    if (rb) rb->WakeUp();
}

#include "engine/widgets/tweeners.h"

void ReenableTweensOnGOEnable::OnEnable() {
    // Only tweens whose id is "0" restart; empty entries and other ids are passed over.
    for (const engine::Ref<engine::widgets::Tweener>& tween : tweens)
        if (tween && tween->id == "0") tween->Restart();
}
