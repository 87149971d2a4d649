#pragma once
// Throws cash piles around its spawn point: a cured patient's reward, an income station's, a minigame's.

#include <string>

#include "engine/scene/behaviour.h"

class CashManager;

class Chunk;

class CashGenerator : public engine::Behaviour {
public:
    // Set by the scene.
    /// Resource path of the pile template.
    std::string cashPrefab = "Cash/Pile";
    engine::Ref<engine::Object> spawnPoint;
    engine::Ref<engine::Object> explosionPoint;
    /// The render chunk its piles join; set by the chunk a patient registers with.
    engine::Ref<Chunk> relatedChunk;

    void GenerateCash(int moneyCount);
    void GenerateCash(int moneyCount, float explosionForce);
    void GenerateCash(int moneyCount, float explosionForce, int moneyInOnePileOfCash);

    float ExplosionPower() const { return _explosionPower; }
    float Offset() const { return _offset; }

private:
    void Start() override;
    CashManager* Manager();
    engine::Object& SpawnPoint();
    engine::Object& ExplosionPoint();

    float _explosionPower = 300;
    float _offset = 0.3f;
    engine::Ref<CashManager> _cashManager;
};
