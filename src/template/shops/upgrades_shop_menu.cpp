/*
 * Fills the entries from the shop registry and turns each paid entry into a bought level. Start
 * injects the registry before the one-time setup and the language subscription. From then on
 * UpdateTexts copies names, prices and levels to the entries whenever the panel opens, the
 * language changes or something is bought.
 */
#include "template/shops/upgrades_shop_menu.h"

#include "framework/inject/zel_inject.h"
#include "progression/shops/player_shop_overlay.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/shops/shop_block_controller.h"

namespace Kelvane {

void UpgradesShopMenu::Describe(Zelmora::Inject::InjectMembers<UpgradesShopMenu>& inject) {
    inject.Field(&UpgradesShopMenu::playerShopsManager);
}

void UpgradesShopMenu::Start() {
    Zelmora::Inject::ZelInject::Inject(*this);
    InitializeOnce();
    GameParametersHub::onLanguageChanged().Subscribe(this, &UpgradesShopMenu::UpdateTexts);
}

void UpgradesShopMenu::OnDestroy() {
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &UpgradesShopMenu::UpdateTexts);
}

void UpgradesShopMenu::InitializePanel() {
    // This must run once per panel: with a second subscription, one payment would buy two levels.
    for (const auto& block : _shopBlocks)
        if (block) block->onBought.Subscribe(this, &UpgradesShopMenu::OnItemBought);
}

UpgradesShopMenu& UpgradesShopMenu::Show(const std::string& roomName) {
    // A repeated Show returns before the room is stored, so the panel keeps the room it was opened
    // with.
    if (IsShown()) return *this;
    GameParametersHub::NeedToStopMoving();
    _activeRoom = roomName;
    OlderPanel::Show();
    UpdateTexts();
    return *this;
}

void UpgradesShopMenu::UpdateTexts() {
    PlayerShopsManager* shops = playerShopsManager.Get();
    if (!shops) return;
    for (const auto& ref : _shopBlocks) {
        ShopBlockController* block = ref.Get();
        if (!block) continue;
        const PlayerShopItem* item = shops->GetItem(block->ID(), ShopType::Upgrade);
        if (!item) continue;
        block->SetHeader(item->DisplayName());
        block->SetSprite(item->sprite);
        block->UpdateCost(item->CurrentCost());
        block->SetCurrentUpgradeLevel(ShopLevelLabel(item->CurrentDisplayLevel()));
        // The top level has no next one, so the label is emptied and does not keep the previous
        // level's text.
        block->SetNextUpgradeLevel(item->IsMaxLevel() ? std::string()
                                                      : ShopLevelLabel(item->NextDisplayLevel()));
        block->RVKey = item->rvName;
        block->RVValue = item->rvValue;
    }
}

void UpgradesShopMenu::OnItemBought(int id) {
    if (PlayerShopsManager* shops = playerShopsManager.Get()) shops->BuyItem(id, ShopType::Upgrade);
    // The entry needs its next price before another press, or it would charge the old one again.
    UpdateTexts();
}

}  // namespace Kelvane
