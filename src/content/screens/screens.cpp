/*
 * Makes the placeholder screen and runs the builders of all the screens under one manager, fixing
 * their order as its children.
 */
#include "content/screens/screens.h"

#include "content/screens/screen_kit.h"
#include "ui/overlays/live_overlays.h"

namespace content::screens {

ScenePlaceholderOverlay& Placeholder(engine::Object& manager) {
    // MakeScreen insists on handing back the container; nothing is put in it here, so the pointer
    // is dropped.
    engine::Object* container = nullptr;
    return MakeScreen<ScenePlaceholderOverlay>(
        manager, {.name = "ScenePlaceholderOverlay", .depth = depth::kPlaceholder}, container);
}

// The returned references are ignored, as each builder parents its screen to the manager. Put a
// new screen's call where its depth belongs.
void BuildScreens(engine::Object& manager) {
    // In child order, which is also the order of depth.
    Stick(manager);
    Placeholder(manager);
    AdvertBanner(manager);
    Hud(manager);
    Boosters(manager);
    MinigameOverlay(manager);
    HintOverlay(manager);
    WheelScreen(manager);
    Lobby(manager);
    StaffScreen(manager);
    UpgradeShop(manager);
    SkinShop(manager);
    IdleStationWindow(manager);
    DailyQuests(manager);
    MoneyCase(manager);
    DailyReward(manager);
    OfflineIncome(manager);
    ReviewPrompt(manager);
    Toast(manager);
    FlyingItems(manager);
    AdvertCard(manager);
    Loading(manager);
}

}  // namespace content::screens
