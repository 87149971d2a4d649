/*
 * Supplies a throw's settings (template, points, offset, force, chunk) and hands it to the level's
 * CashManager, which creates the piles. Unset points fall back in a chain: the explosion point to
 * the spawn point, and that to the generator's own object.
 */
#include "hospital/cash/cash_generator.h"

#include "hospital/chunks/chunk.h"

#include "hospital/cash/cash_manager.h"
#include "hospital/config/game_level_config.h"
#include "shell/level/level_link_hub.h"

void CashGenerator::Start() {
    const GameLevelConfig& config = LevelConfig();
    _explosionPower = config.cashSpawnerExplosionPower;
    _offset = config.cashSpawnerOffset;
    // Looked up now so that a level without the module throws in Start, not at the first payment.
    Manager();
}

CashManager* CashGenerator::Manager() {
    if (!_cashManager)
        if (LevelLinkHub* hub = LevelLinkHub::i()) _cashManager = hub->GetModule<CashManager>();
    if (!_cashManager) throw std::runtime_error("the level has no CashManager module to throw cash with");
    return _cashManager.Get();
}

engine::Object& CashGenerator::SpawnPoint() {
    return spawnPoint ? *spawnPoint : GetObject();
}

engine::Object& CashGenerator::ExplosionPoint() {
    return explosionPoint ? *explosionPoint : SpawnPoint();
}

void CashGenerator::GenerateCash(int moneyCount) {
    GenerateCash(moneyCount, _explosionPower);
}

void CashGenerator::GenerateCash(int moneyCount, float explosionForce) {
    Manager()->SpawnCash(moneyCount, cashPrefab, SpawnPoint(), ExplosionPoint(), _offset, explosionForce,
                         relatedChunk.Get());
}

// The first number counts piles, not money: (5, 300, 10) throws 5 piles with a moneyCount of 10
// each, 50 in all before the piles' multiplier.
void CashGenerator::GenerateCash(int moneyCount, float explosionForce, int moneyInOnePileOfCash) {
    Manager()->SpawnCash(moneyCount, cashPrefab, SpawnPoint(), ExplosionPoint(), _offset, explosionForce,
                         moneyInOnePileOfCash, relatedChunk.Get());
}
