/*
 * Keeps a pool of coins and drives those in flight once per Execute. SpawnCoins takes free coins,
 * starts them and adds their entities to the engine, which feeds the node list that UpdateCoins
 * walks. A finished coin is freed, its entity removed and the count of coins still to land
 * lowered; at zero the burst completes. Completion is tested only in UpdateCoins, so OnComplete
 * can be chained after SpawnCoins even for an empty burst.
 */
#include "template/flying/flying_coins_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/zel_engine.h"
#include "framework/core/zel_entity.h"
#include "framework/inject/zel_inject.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "template/core/view_controller.h"

namespace Kelvane {

using Zelmora::Core::ZelEngine;
using Zelmora::Core::ZelEntity;

void FlyingCoinsController::Describe(Zelmora::Inject::InjectMembers<FlyingCoinsController>& inject) {
    inject.Field(&FlyingCoinsController::game);
}

// Injection comes first because the view is built from game, and the view comes before the pool
// because coins are created inside its container.
void FlyingCoinsController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _coinNodes = ZelEngine::GetNodes<CoinNode>();
    _worldCamera = engine::Camera::Main();
    _view = CreateScreenView<FlyingCoinsView>(*game, kViewPath);
    _view->SetActive(true);  // the coins show whatever screen is up
    for (const FlyingCoinsView::CoinItem& item : _view->coins)
        for (int i = 0; i < item.quantity; ++i) MakeCoin(item);
}

void FlyingCoinsController::RemovedFromEngine() {
    _coinNodes.reset();
    for (const auto& coin : _coinsPool)
        if (FlyingCoin* c = coin.Get()) engine::Destroy(&c->GetObject());
    _coinsPool.clear();
    DestroyView(_view);
}

FlyingCoin* FlyingCoinsController::MakeCoin(const FlyingCoinsView::CoinItem& item) {
    auto* coin = ObjectFactory::Create<FlyingCoin>(item.prefab, _view->coinsContainerRef.Get());
    if (!coin) throw std::runtime_error("No coin template at " + item.prefab + ".");
    coin->GetObject().SetActive(false);
    _coinsPool.emplace_back(coin);
    return coin;
}

FlyingCoin* FlyingCoinsController::GetCoin() {
    // Spawn clears a coin's free mark, so the next pass of SpawnCoins' loop isn't given the same
    // coin.
    for (const auto& coin : _coinsPool)
        if (FlyingCoin* c = coin.Get(); c && c->IsFree()) return c;
    if (_view->coins.empty()) throw std::runtime_error("The flying coins' view lists no coin template.");
    return MakeCoin(_view->coins.front());
}

FlyingCoinsController& FlyingCoinsController::SpawnCoins(int aAmount, glm::vec3 aSpawnPos,
                                                         glm::vec3 aTargetPos) {
    for (int i = 0; i < aAmount; ++i) {
        FlyingCoin* coin = GetCoin();
        coin->Spawn(aSpawnPos, aTargetPos);
        ZelEngine::AddEntity(*coin->GetComponent<ZelEntity>());
    }
    _spawnCount = aAmount;
    _isBurstOpen = true;
    return *this;
}

FlyingCoinsController& FlyingCoinsController::SpawnCoinsWorld(int aAmount, glm::vec3 aSpawnPos,
                                                              glm::vec3 aTargetPos) {
    return SpawnCoins(aAmount, ConvertToUICoordinates(aSpawnPos), aTargetPos);
}

FlyingCoinsController& FlyingCoinsController::OnComplete(FlyingCoinDelegate callback) {
    _completeCallback = std::move(callback);
    return *this;
}

glm::vec3 FlyingCoinsController::ConvertToUICoordinates(glm::vec3 aWorldPosition) const {
    return WorldToUiPoint(*_worldCamera, *game, aWorldPosition);
}

void FlyingCoinsController::Execute() {
    UpdateCoins(static_cast<float>(engine::World::Current().GetTime().Delta()));
}

void FlyingCoinsController::CompleteBurst() {
    _isBurstOpen = false;
    // Moved out and cleared before the call, so a callback that starts another burst and sets its
    // own completion doesn't have it wiped.
    auto callback = std::move(_completeCallback);
    _completeCallback = nullptr;
    if (callback) callback();
}

void FlyingCoinsController::UpdateCoins(float dt) {
    // Walking from the end keeps the indices still to visit valid when RemoveEntity shortens the
    // list; the check below covers handlers that shorten it further.
    for (int i = _coinNodes->Count() - 1; i >= 0; --i) {
        if (i >= _coinNodes->Count()) continue;
        FlyingCoin* coin = (*_coinNodes)[i].Component1();
        if (!coin) continue;
        coin->UpdateLogic(dt);
        // UpdateLogic moves one state at a time, so Spawn is never skipped and the event goes out
        // once per flight.
        if (coin->CurrentState() == FlyingCoin::State::Spawn &&
            coin->PrevState() != FlyingCoin::State::Spawn) {
            coin->SetPrevState(FlyingCoin::State::Spawn);
            EventCoinSpawn.Raise();
        }
        if (coin->CurrentState() != FlyingCoin::State::Finish) continue;
        coin->Free();
        ZelEngine::RemoveEntity(*coin->GetComponent<ZelEntity>());
        EventCoinCollect.Raise();
        // With 3 coins the count runs 2, 1, 0 and the third landing completes the burst, which
        // closes it for the check after the loop.
        if (--_spawnCount <= 0 && _isBurstOpen) CompleteBurst();
    }
    // A burst of no coins has landed as soon as it began.
    if (_isBurstOpen && _spawnCount <= 0) CompleteBurst();
}

}  // namespace Kelvane
