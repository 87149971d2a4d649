/*
 * Raises onTriggerEnter when an entering collider's object carries triggerTag; other colliders are
 * ignored.
 */
#include "progression/minigames/minigame_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

void MinigameTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().CompareTag(triggerTag)) onTriggerEnter.Raise();
}
