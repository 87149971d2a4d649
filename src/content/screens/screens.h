#pragma once
// The screens of the first scene: each is a direct child of the screen manager's object, with its canvas,
// settings and visuals, and its controller's fields wired. Build them before the manager wakes, so that it
// registers them.

namespace engine {
class Object;
}

class LoadingOverlay;
class LobbyOverlay;
class InGameScreen;
class JoystickOverlay;
class NotifyOverlay;
class FlyingItemsOverlay;
class ScenePlaceholderOverlay;
class AdvertCardOverlay;
class AdvertBannerOverlay;
class InAppReviewOverlay;
class InGameBonusesOverlay;
class MinigamesOverlay;
class ActionTutorOverlay;
class WheelOfFortuneOverlay;
class PlayerShopOverlay;
class SkinShopOverlay;
class AssistantsShopOverlay;
class IdleStationOverlay;
class DailyRewardOverlay;
class OfflineIncomeOverlay;
class MoneyCaseOverlay;
class DailyQuestsOverlay;

namespace content::screens {

/// A full-screen backdrop with the game's name and a turning spinner; drawn over every other screen.
LoadingOverlay& Loading(engine::Object& manager);
/// The title and a "tap to play" hint at the stick, over the level before the first touch.
LobbyOverlay& Lobby(engine::Object& manager);
/// The top bar of counters, the quest badge and the drop button.
InGameScreen& Hud(engine::Object& manager);
/// The floating stick over the lower part of the screen.
JoystickOverlay& Stick(engine::Object& manager);
/// A dark rounded panel that rises from below the centre.
NotifyOverlay& Toast(engine::Object& manager);
/// Cash, ticket and key icons that fly to their counters.
FlyingItemsOverlay& FlyingItems(engine::Object& manager);
/// The house advert's full-screen card: a picture, a tip, a countdown and the buttons that close it.
AdvertCardOverlay& AdvertCard(engine::Object& manager);
/// The slim house banner at the bottom centre, over a strip of its background colour.
AdvertBannerOverlay& AdvertBanner(engine::Object& manager);
/// The booster buttons, each waiting off the left edge until its booster is offered.
InGameBonusesOverlay& Boosters(engine::Object& manager);
/// Over a minigame: its close button in the upper right corner.
MinigamesOverlay& MinigameOverlay(engine::Object& manager);
/// A minigame's gesture hints: a hand that presses, drags or taps over the words for it.
ActionTutorOverlay& HintOverlay(engine::Object& manager);
/// The wheel of fortune's spin and reward windows, under the wheel.
WheelOfFortuneOverlay& WheelScreen(engine::Object& manager);
/// The five-star rating window.
InAppReviewOverlay& ReviewPrompt(engine::Object& manager);
/// The upgrade shop: a row for each of the four upgrades.
PlayerShopOverlay& UpgradeShop(engine::Object& manager);
/// The skin shop: the chosen skin turning over a grid of the six, and the unlock button.
SkinShopOverlay& SkinShop(engine::Object& manager);
/// The staff screen of a room's desk: a card low on the screen with a hire tab and an upgrade tab.
AssistantsShopOverlay& StaffScreen(engine::Object& manager);
/// The window of an idle income station.
IdleStationOverlay& IdleStationWindow(engine::Object& manager);
/// The strip of daily rewards with the plain and the multiplied claim.
DailyRewardOverlay& DailyReward(engine::Object& manager);
/// What the hospital earned while the player was away, plain or multiplied.
OfflineIncomeOverlay& OfflineIncome(engine::Object& manager);
/// The sum in a picked-up money case, paid for a ticket or an advert.
MoneyCaseOverlay& MoneyCase(engine::Object& manager);
/// The four daily quests with their progress and claims.
DailyQuestsOverlay& DailyQuests(engine::Object& manager);
/// How many tips the house adverts take turns with: advert_tip_0 and on.
constexpr int kAdvertTips = 6;

/// An empty screen.
ScenePlaceholderOverlay& Placeholder(engine::Object& manager);

/// All of the above, bottom to top.
void BuildScreens(engine::Object& manager);

}  // namespace content::screens
