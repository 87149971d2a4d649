#pragma once
// One piece of loot lying in the world. The player picks it up by touching it after a short block; its take
// event gives the actual reward. A static switch blocks all pickups while a loot window is open.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class DropItemController : public engine::Behaviour {
public:
    // Set by the scene.
    bool destroyOnTake = true;
    bool lockTakeSkillAfterTaking = false;
    engine::Event<> onTake;
    /// Raised once: when the app is paused or quits, or the level goes with the loot still lying there.
    engine::Event<> onGamePause;
    float timeToBlockTaking = 1.5f;

    /// Pickups of all loot allowed.
    static bool CanTakeDropItems();
    static void SetCanTakeDropItems(bool can);

    void OnActivated();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void TryTake(engine::Collider& other);
    void RaiseGamePause();

    double _spawnTime = -1;
    bool _isActivated = false;
    bool _taken = false;
    bool _gamePauseRaised = false;
};
