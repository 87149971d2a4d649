/*
 * Shows objects by growing them from nothing, singly or as a list.
 */
#include "framework/behaviours/bounce_enablers.h"

#include "engine/animation/tweens.h"

void ObjectEnablerWithBounceEffect::EnableWithEffect(glm::vec3 targetScale, float duration) {
    engine::Object& object = GetObject();
    // Zeroed before activation, so the object doesn't become active at its old scale.
    object.SetLocalScale(glm::vec3(0));
    object.SetActive(true);
    engine::tweens::LocalScale(object, targetScale, duration).SetEase(engine::Ease::OutQuint);
}

void BounceEnablersManager::EnableAllControllers() {
    GetObject().SetActive(true);
    for (const auto& controller : controllers)
        if (controller) controller->EnableWithEffect(kEnableSeconds);
}
