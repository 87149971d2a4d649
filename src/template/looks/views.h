#pragma once
// The object templates of the template interface's views, each in its own file, registered under the paths
// their controllers make them from.

namespace engine {
class Resources;
}

namespace Kelvane::looks {

/// The older hospital panels and the widgets of the template HUD, each made on a slot of the in-game view.
inline constexpr const char* kAssistanceMenuPath = "UI/InGameView/AssistanceMenu";
inline constexpr const char* kIdlePointsMenuPath = "UI/InGameView/IdlePointsMenu";
inline constexpr const char* kVIPCaseMenuPath = "UI/InGameView/VIPCaseMenu";
inline constexpr const char* kUpgradesShopMenuPath = "UI/InGameView/UpgradesShopMenu";
inline constexpr const char* kSkinShopMenuPath = "UI/InGameView/SkinShopMenu";
inline constexpr const char* kBoosterButtonPath = "UI/InGameView/BoosterButton";
inline constexpr const char* kRewardButtonPath = "UI/InGameView/RewardButton";
inline constexpr const char* kTakeBreakAdPath = "UI/InGameView/TakeBreakAd";

/// The kit's parts and every view.
void RegisterTemplates(engine::Resources& resources);

void RegisterHealthBarView(engine::Resources& resources);
void RegisterRateUsView(engine::Resources& resources);
void RegisterFlyingCoinsView(engine::Resources& resources);
void RegisterFlyingLabelsView(engine::Resources& resources);
void RegisterTouchStickView(engine::Resources& resources);
void RegisterLobbyView(engine::Resources& resources);
void RegisterInGameView(engine::Resources& resources);
void RegisterDebriefingView(engine::Resources& resources);
void RegisterOlderPanels(engine::Resources& resources);
void RegisterHudWidgets(engine::Resources& resources);
void RegisterShopPanels(engine::Resources& resources);
void RegisterMinigamesView(engine::Resources& resources);
void RegisterGameOverView(engine::Resources& resources);
void RegisterTransitionView(engine::Resources& resources);
/// With the name lists, which the rivals' names come from.
void RegisterLeaderboardView(engine::Resources& resources);
/// With this build's number.
void RegisterSettingsView(engine::Resources& resources);
void RegisterPopupNotifyView(engine::Resources& resources);

}  // namespace Kelvane::looks
