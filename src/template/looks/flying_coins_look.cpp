// The flying coins: gold discs with a darker rim and a shine, scattered over every screen and flown to
// the cash counter.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/panel.h"
#include "framework/core/zel_entity.h"
#include "template/flying/flying_coins_controller.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

// Names the coin's template both where it is registered and in the view's list; the two uses must
// agree for the view to find it.
constexpr const char* kCoinPath = "UI/FlyingCoinsView/Coin";
constexpr float kCoinSize = 64;
constexpr int kPooledCoins = 30;

// Template of a single coin. The shine is a child of the disc's object, so it follows the coin as
// it moves and scales.
void BuildCoin(engine::Object& root) {
    auto& disc = root.AddComponent<engine::widgets::SpriteWidget>();
    disc.atlas = KitAtlas();
    disc.SetSpriteName("coin");
    disc.SetSize({kCoinSize, kCoinSize});
    disc.depth = 1;
    root.AddComponent<Zelmora::Core::ZelEntity>();
    auto& coin = root.AddComponent<Kelvane::FlyingCoin>();
    coin.spawnDistance = {60, 170};
    coin.spawnDuration = 0.45f;
    coin.spawnCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The randomness is smaller than the wait itself, so even a wait shortened by all of it would
    // stay positive: 0.2 - 0.15 = 0.05 s.
    coin.waitTime = 0.2f;
    coin.waitTimeRandomness = 0.15f;
    coin.flyingDuration = 0.7f;
    coin.flyCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    coin.randomScale = {0.8f, 1.1f};
    // The shine scales with kCoinSize: at 64 it is about 19 across and sits 9 left and 9 up of the
    // middle, which keeps it well inside the disc's radius of 32. Its depth of 2 puts it over the
    // disc's 1.
    Sprite(root, "Shine", "round",
           {.at = {-kCoinSize * 0.14f, kCoinSize * 0.14f}, .size = glm::vec2(kCoinSize * 0.3f), .depth = 2},
           Color(1, 1, 1, 0.7f));
}

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>();
    auto& view = root.AddComponent<Kelvane::FlyingCoinsView>();
    engine::Object* container = root.CreateChild("Coins");
    // Above every other view.
    auto& panel = container->AddComponent<engine::widgets::Panel>();
    panel.depth = 50;
    // The container is the object that carries the panel, so coins placed under it take their
    // layer from that panel.
    view.coinsContainerRef = container;
    view.coins = {{kCoinPath, kPooledCoins}};
}

}  // namespace

void RegisterFlyingCoinsView(engine::Resources& resources) {
    resources.RegisterTemplate(kCoinPath, BuildCoin);
    resources.RegisterTemplate(Kelvane::FlyingCoinsController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
