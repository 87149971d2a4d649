#pragma once
// Creates the cash piles of a level, keeps the list of piles in the world, and freezes those at rest so that
// thousands of them cost nothing per physics step.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class CashController;
class Chunk;

class CashManager : public engine::Behaviour {
public:
    /// The throws' spread: the explosion's reach.
    static constexpr float kExplosionRadius = 5;

    // Set by the scene.
    engine::Ref<engine::Object> cashParent;

    /// Throws count piles of the template in a ring around spawnPoint, pushed out from explosionPoint.
    /// Each pile's renderer joins relatedChunk when one is given.
    void SpawnCash(int count, const std::string& cashPrefab, engine::Object& spawnPoint,
                   engine::Object& explosionPoint, float offset, float explosionForce,
                   Chunk* relatedChunk = nullptr);
    /// The same, each pile worth moneyInPileOfCash.
    void SpawnCash(int count, const std::string& cashPrefab, engine::Object& spawnPoint,
                   engine::Object& explosionPoint, float offset, float explosionForce, int moneyInPileOfCash,
                   Chunk* relatedChunk = nullptr);
    /// The same from plain positions, with no chunk.
    void SpawnCash(int count, const std::string& cashPrefab, glm::vec3 spawnPosition,
                   glm::vec3 explosionPosition, float offset, float explosionForce);
    static glm::vec3 GetCirclePoint(float degrees, float offset);

    const std::vector<engine::Ref<CashController>>& SpawnedCash() const { return _spawnedCash; }
    int SpawnedCashCount() const { return _spawnedCashCount; }

private:
    void Start() override;
    void FixedUpdate() override;
    void Throw(int count, const std::string& cashPrefab, glm::vec3 spawnPosition, glm::quat spawnRotation,
               glm::vec3 explosionPosition, float offset, float explosionForce, const int* moneyInPile,
               Chunk* relatedChunk);
    void HandleRestingPile(int index);

    std::vector<engine::Ref<CashController>> _spawnedCash;
    int _spawnedCashCount = 0;
    int _iteration = 1;
    int _lastIndex = 0;
    bool _freezeRotation = true;
};
