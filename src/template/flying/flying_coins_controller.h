#pragma once
// Bursts of coins that scatter from a point of the screen and fly to another, from a pool that grows when
// it runs dry. Each coin raises an event as it shows and as it lands; a burst calls its completion once all
// its coins have landed, at once when it has none.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/camera.h"
#include "framework/core/systems.h"
#include "framework/core/zel_family.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/core/ui_element.h"
#include "template/flying/flying_coin.h"

namespace Kelvane {

class Game;

class FlyingCoinsView : public UIElement {
public:
    struct CoinItem {
        std::string prefab;
        int quantity = 0;
    };
    // Set by the scene.
    std::vector<CoinItem> coins;
    engine::Ref<engine::Object> coinsContainerRef;
};

class FlyingCoinsController : public Zelmora::Core::ISystem,
                              public Zelmora::Core::IExecuteSystem,
                              public IController {
public:
    using FlyingCoinDelegate = std::function<void()>;
    static constexpr const char* kViewPath = "UI/FlyingCoinsView/FlyingCoinsView";

    engine::Event<> EventCoinSpawn;
    engine::Event<> EventCoinCollect;
    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<FlyingCoinsController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;
    void Show() override {}
    void Hide() override {}

    /// A burst between two points of the UI root's space.
    FlyingCoinsController& SpawnCoins(int aAmount, glm::vec3 aSpawnPos, glm::vec3 aTargetPos);
    /// A burst from a point of the world to a point of the UI root's space.
    FlyingCoinsController& SpawnCoinsWorld(int aAmount, glm::vec3 aSpawnPos, glm::vec3 aTargetPos);
    /// Runs once, when the latest burst has landed.
    FlyingCoinsController& OnComplete(FlyingCoinDelegate callback);
    glm::vec3 ConvertToUICoordinates(glm::vec3 aWorldPosition) const;

    FlyingCoinsView* View() const { return _view.Get(); }
    int PoolSize() const { return static_cast<int>(_coinsPool.size()); }

private:
    using CoinNode = Zelmora::Core::ZelNode<FlyingCoin>;

    FlyingCoin* MakeCoin(const FlyingCoinsView::CoinItem& item);
    FlyingCoin* GetCoin();
    void UpdateCoins(float dt);
    void CompleteBurst();

    engine::Ref<FlyingCoinsView> _view;
    std::vector<engine::Ref<FlyingCoin>> _coinsPool;
    std::shared_ptr<Zelmora::Core::ZelNodeList<CoinNode>> _coinNodes;
    FlyingCoinDelegate _completeCallback;
    int _spawnCount = 0;
    /// Whether the latest burst has yet to complete.
    bool _isBurstOpen = false;
    engine::Ref<engine::Camera> _worldCamera;
};

}  // namespace Kelvane
