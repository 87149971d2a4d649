/*
 * Shows the upgrade shop and sells its levels for money or through a reward offer. Each block
 * carries an item id, and the item is looked up in PlayerShopsManager at every refresh or
 * purchase, so the overlay keeps no prices or levels of its own. Both ways of buying end in
 * BuyItem followed by UpdateTexts.
 */
#include "progression/shops/player_shop_overlay.h"

#include <climits>

#include "engine/canvas/localization.h"
#include "hospital/wallet/player_money.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/resource_events_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
using engine::Localization;
}  // namespace

std::string ShopLevelLabel(const std::string& level) {
    return Localization::Translate("upgrMenu_lvl") + " " + level;
}

std::string ShopPriceText(int cost) {
    // 0 and INT_MAX are markers rather than prices. CurrentCost returns INT_MAX at the top level
    // and also when the price list has no entry for the level.
    if (cost == 0) return Localization::Translate("shopBlockController_free");
    if (cost == INT_MAX) return Localization::Translate("shopBlockController_max");
    return std::to_string(cost);
}

void PlayerShopOverlay::Start() {
    GameParametersHub::onLanguageChanged().Subscribe(this, &PlayerShopOverlay::OnLanguageChanged);
    for (const auto& block : _shopBlocks) {
        if (!block) continue;
        block->onBuyButtonClicked.Subscribe(this, &PlayerShopOverlay::OnItemBought);
        block->onAdButtonClicked.Subscribe(this, &PlayerShopOverlay::OnAdItemBought);
    }
}

void PlayerShopOverlay::OnDestroy() {
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &PlayerShopOverlay::OnLanguageChanged);
}

void PlayerShopOverlay::OnStartShow() {
    GameParametersHub::NeedToStopMoving();
    // Subscribed only while the window is up. Changes made while it was hidden were missed, hence
    // the full refresh right after.
    PlayerMoney::onUpdateMoney().Subscribe(this, &PlayerShopOverlay::UpdateTexts);
    UpdateTexts();
}

void PlayerShopOverlay::OnStartHide() {
    PlayerMoney::onUpdateMoney().Unsubscribe(this, &PlayerShopOverlay::UpdateTexts);
}

void PlayerShopOverlay::UpdateTexts() {
    PlayerShopsManager* shops = PlayerShopsManager::i();
    if (!shops) return;
    for (const auto& ref : _shopBlocks) {
        UniversalShopBlock* block = ref.Get();
        if (!block) continue;
        const PlayerShopItem* item = shops->GetItem(block->id, ShopType::Upgrade);
        // A block whose id matches no upgrade is left as it is.
        if (!item) continue;
        block->SetHeader(item->DisplayName(), false);
        if (_playerShopAtlas) block->SetIcon(*_playerShopAtlas, item->sprite, false);
        block->SetCurrentLevel(ShopLevelLabel(item->CurrentDisplayLevel()));
        block->SetNextLevel(item->IsMaxLevel() ? std::string() : ShopLevelLabel(item->NextDisplayLevel()));
        const int cost = item->CurrentCost();
        // The advert is offered only for a real price: a free level needs none, and at the top
        // there is nothing to grant.
        block->SetAdButtonVisible(cost != 0 && cost != INT_MAX);
        if (UniversalButton* buy = block->buyButton.Get())
            buy->SetHeader(ShopPriceText(cost), false, true).SetLocked(PlayerMoney::Money() < cost, false);
        block->SetNextLevelVisible(!item->IsMaxLevel()).SetLevelArrowVisible(!item->IsMaxLevel());
    }
}

void PlayerShopOverlay::OnItemBought(int id) {
    if (PlayerShopsManager* shops = PlayerShopsManager::i())
        if (const PlayerShopItem* item = shops->GetItem(id, ShopType::Upgrade); item && !item->IsMaxLevel()) {
            // Read before BuyItem, because CurrentCost follows the item's level. With costs 100
            // and 250 at level 0, 100 is both spent and reported, whatever the item costs
            // afterwards.
            const int cost = item->CurrentCost();
            if (PlayerMoney::TrySpendMoney(cost)) {
                ResourceEventsManager::SinkProgressionMoney(cost, ResourceEventsManager::kUpgradePlayer);
                shops->BuyItem(id, ShopType::Upgrade);
            }
        }
    // Runs after BuyItem so that the blocks show the new level; a refresh set off by the spending
    // alone would still see the old one.
    UpdateTexts();
}

void PlayerShopOverlay::OnAdItemBought(int id) {
    PlayerShopsManager* shops = PlayerShopsManager::i();
    const PlayerShopItem* item = shops ? shops->GetItem(id, ShopType::Upgrade) : nullptr;
    // A level that cannot be had costs no ticket and shows no advert.
    if (!item || item->IsMaxLevel()) return;
    // The grant may run after the window or the registry is gone, so it holds references it can
    // test. The upgrade depends on the registry alone; a closed shop only misses the refresh.
    const engine::Ref<PlayerShopOverlay> self(this);
    const engine::Ref<PlayerShopsManager> registry(shops);
    // Ticket and advert share one placement: rvName "speed" with rvValue "1" gives
    // "reward_ingame_speed_1".
    OfferReward({.ticketPlace = item->RewardedPlace(),
                 .advertPlace = item->RewardedPlace(),
                 .grant =
                     [self, registry, id] {
                         if (registry) registry->BuyItem(id, ShopType::Upgrade);
                         if (self) self->UpdateTexts();
                     },
                 .notReadyText = Localization::Translate("notify_advNotReady")});
}

void PlayerShopOverlay::ShowNotify(const std::string& text) {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<NotifyOverlay>().SetText(text);
}
