/*
 * Creates rings of cash piles and later freezes the ones that have come to rest. The SpawnCash
 * overloads all end in Throw, which places each pile, pushes it and appends it to the list.
 * FixedUpdate then walks that list a slice at a time, and HandleRestingPile drops, wakes or
 * freezes one pile. The counter follows the list: Throw adds to it and each erased entry takes one
 * off.
 */
#include "hospital/cash/cash_manager.h"

#include "engine/render/mesh_renderer.h"
#include "hospital/chunks/chunk.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/config/game_level_config.h"

namespace {
/// The resting test walks the list in this many physics steps.
constexpr int kPassSteps = 3;
}  // namespace

glm::vec3 CashManager::GetCirclePoint(float degrees, float offset) {
    // The ring lies flat in the XZ plane: 0 degrees gives (offset, 0, 0) and 90 degrees gives (0,
    // 0, offset).
    const float radians = glm::radians(degrees);
    return {std::cos(radians) * offset, 0, std::sin(radians) * offset};
}

void CashManager::Start() {
    _freezeRotation = LevelConfig().cashFreezeRotation;
}

void CashManager::SpawnCash(int count, const std::string& cashPrefab, engine::Object& spawnPoint,
                            engine::Object& explosionPoint, float offset, float explosionForce,
                            Chunk* relatedChunk) {
    Throw(count, cashPrefab, spawnPoint.Position(), spawnPoint.Rotation(), explosionPoint.Position(), offset,
          explosionForce, nullptr, relatedChunk);
}

void CashManager::SpawnCash(int count, const std::string& cashPrefab, engine::Object& spawnPoint,
                            engine::Object& explosionPoint, float offset, float explosionForce,
                            int moneyInPileOfCash, Chunk* relatedChunk) {
    // Passing the address of the parameter is enough, since Throw copies the value into the piles
    // before it returns.
    Throw(count, cashPrefab, spawnPoint.Position(), spawnPoint.Rotation(), explosionPoint.Position(), offset,
          explosionForce, &moneyInPileOfCash, relatedChunk);
}

void CashManager::SpawnCash(int count, const std::string& cashPrefab, glm::vec3 spawnPosition,
                            glm::vec3 explosionPosition, float offset, float explosionForce) {
    // The quaternion takes w first, so this is the identity: no rotation.
    Throw(count, cashPrefab, spawnPosition, glm::quat(1, 0, 0, 0), explosionPosition, offset, explosionForce,
          nullptr, nullptr);
}

void CashManager::Throw(int count, const std::string& cashPrefab, glm::vec3 spawnPosition,
                        glm::quat spawnRotation, glm::vec3 explosionPosition, float offset,
                        float explosionForce, const int* moneyInPile, Chunk* relatedChunk) {
    // Leaves before the template lookup and before the division by count below.
    if (count <= 0) return;
    const engine::Template* build = GetWorld().GetResources().FindTemplate(cashPrefab);
    if (!build) throw std::runtime_error("no cash pile template at \"" + cashPrefab + "\"");
    for (int i = 0; i < count; ++i) {
        // Piles are spaced evenly: a count of 4 gives 0, 90, 180 and 270 degrees.
        const float angle = 360.f / static_cast<float>(count) * static_cast<float>(i);
        engine::Object* pile = GetWorld().Instantiate(*build, cashParent.Get(), "Cash");
        pile->SetPosition(spawnPosition + GetCirclePoint(angle, offset));
        pile->SetRotation(spawnRotation);
        pile->LookAt(spawnPosition);
        // LookAt may tilt the pile when the points differ in height; only the turn about the
        // vertical axis is kept, so it starts level.
        pile->SetEuler({0, pile->Euler().y, 0});
        auto* cash = pile->GetComponent<CashController>();
        if (!cash) throw std::runtime_error("the cash pile template has no CashController on its root");
        // Without a given worth the pile keeps the moneyCount of its template.
        if (moneyInPile) cash->moneyCount = *moneyInPile;
        engine::RigidBody& body = cash->Body();
        body.AddExplosionForce(explosionForce, explosionPosition, kExplosionRadius);
        if (_freezeRotation) body.SetFreezeRotation(true);
        if (relatedChunk)
            if (auto* renderer = pile->GetComponentInChildren<engine::MeshRenderer>(true))
                relatedChunk->RegisterCash(*renderer);
        _spawnedCash.emplace_back(cash);
    }
    _spawnedCashCount += count;
}

void CashManager::FixedUpdate() {
    const int n = static_cast<int>(_spawnedCash.size());
    int first = 0;
    int last = n - 1;
    // From three piles up, each step tests one slice. Integer division sizes the first two and the
    // last takes the remainder: 10 piles are tested as 0 to 2, 3 to 5 and 6 to 9. A shorter list
    // is walked whole every step.
    if (n >= kPassSteps) {
        first = _iteration == 1 ? 0 : _lastIndex;
        last = _iteration == kPassSteps ? n - 1 : _iteration * (n / kPassSteps) - 1;
        _lastIndex = last + 1;
        // Cycles 1, 2, 3, 1; at 1 the next slice starts from index 0 again and ignores _lastIndex.
        _iteration = _iteration % kPassSteps + 1;
    }
    // Goes backwards because a handled pile may be erased, which shifts only the entries after it,
    // and those are done.
    for (int index = last; index >= first; --index) HandleRestingPile(index);
}

void CashManager::HandleRestingPile(int index) {
    if (index >= static_cast<int>(_spawnedCash.size())) return;
    CashController* cash = _spawnedCash[static_cast<size_t>(index)].Get();
    if (!cash || cash->IsCollected()) {
        _spawnedCash.erase(_spawnedCash.begin() + index);
        --_spawnedCashCount;
        return;
    }
    engine::RigidBody& body = cash->Body();
    // Waking comes before the resting test and excludes it, so a pile just released is not frozen
    // again in the same call. The flag is cleared so that one request wakes it once.
    if (cash->needToBeAwaked) {
        cash->needToBeAwaked = false;
        body.SetKinematic(false);
        body.WakeUp();
        if (engine::MeshRenderer* renderer = cash->meshRenderer.Get()) renderer->Wake();
    } else if (!body.IsKinematic() && body.IsSleeping()) {
        // A kinematic body is no longer moved by forces; the condition above skips piles already
        // frozen, so this is done once per rest.
        body.SetKinematic(true);
        // Frozen, it stays where it lies: it is drawn with the piles at rest around it.
        if (engine::MeshRenderer* renderer = cash->meshRenderer.Get()) renderer->Rest();
    }
}
