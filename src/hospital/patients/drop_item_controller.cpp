/*
 * Turns contact with the player into a single pickup, and hands loot nobody took to its pause
 * event instead. Both trigger callbacks lead to TryTake, which checks the block time, the shared
 * switch and the player before OnActivated raises the take event. Pausing, quitting and level
 * teardown meet in RaiseGamePause.
 */
#include "hospital/patients/drop_item_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "hospital/player/player_movement.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {
constexpr float kLootSleepThreshold = 0.01f;

struct LootStatics {
    bool canTakeDropItems = true;
};
}  // namespace

bool DropItemController::CanTakeDropItems() {
    return engine::RunState<LootStatics>().canTakeDropItems;
}

void DropItemController::SetCanTakeDropItems(bool can) {
    engine::RunState<LootStatics>().canTakeDropItems = can;
}

void DropItemController::Start() {
    _spawnTime = GetWorld().GetTime().time;
    if (engine::RigidBody* body = GetObject().GetComponent<engine::RigidBody>())
        body->SetSleepThreshold(kLootSleepThreshold);
}

void DropItemController::OnTriggerEnter(engine::Collider& other) {
    TryTake(other);
}

// Contact is tried again while it lasts, so a player already standing in the loot gets it once the
// block time has passed.
void DropItemController::OnTriggerStay(engine::Collider& other) {
    TryTake(other);
}

// Loot that is not destroyed when taken can be taken again after the player has left it.
void DropItemController::OnTriggerExit(engine::Collider& other) {
    if (other.GetObject().CompareTag("Player")) _isActivated = false;
}

void DropItemController::TryTake(engine::Collider& other) {
    // A negative spawn time means Start has not run yet. With a block of 1.5, loot spawned at 10.0
    // ignores a touch at 11.2 and accepts one from 11.5.
    if (_spawnTime < 0 || GetWorld().GetTime().time - _spawnTime < timeToBlockTaking) return;
    if (!CanTakeDropItems() || _isActivated || GameParametersHub::IsWatchingAd()) return;
    if (!other.GetObject().CompareTag("Player")) return;
    LevelLinkHub* hub = LevelLinkHub::i();
    PlayerMovement* movement = hub ? hub->GetModule<PlayerMovement>() : nullptr;
    if (!movement || !movement->Enabled()) return;
    OnActivated();
}

void DropItemController::OnActivated() {
    _isActivated = true;
    // Set before the object is destroyed, so that OnDestroy does not hand taken loot over a second
    // time.
    _taken = true;
    if (lockTakeSkillAfterTaking) SetCanTakeDropItems(false);
    onTake.Raise();
    if (destroyOnTake) engine::Destroy(&GetObject());
}

void DropItemController::OnApplicationPause(bool paused) {
    if (paused) RaiseGamePause();
}

void DropItemController::OnApplicationQuit() {
    RaiseGamePause();
}

void DropItemController::OnDestroy() {
    // Loot still lying there when its level goes is handed over as on a pause, so a key is never lost.
    if (!_taken && IsTornDown()) RaiseGamePause();
}

void DropItemController::RaiseGamePause() {
    if (_gamePauseRaised) return;
    // Set before the event and the destruction, since destroying the loot can lead back here
    // through OnDestroy.
    _gamePauseRaised = true;
    onGamePause.Raise();
    if (destroyOnTake && !GetObject().IsDestroyed()) engine::Destroy(&GetObject());
}
