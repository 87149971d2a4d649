/*
 * Keeps an entry's price, the player's balance and its two buy buttons in step. UpdateCost stores
 * the price and sets the advert button, then OnUpdateMoneyCount compares the balance with it and
 * tints the buy image. A cash press and a ticket or advert both end in onBought with the entry's
 * id. The entry never raises a level itself: its listener does, and passes any new price back
 * through UpdateCost.
 */
#include "template/shops/shop_block_controller.h"

#include <climits>

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "hospital/wallet/player_money.h"
#include "progression/shops/player_shop_overlay.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/resource_events_manager.h"
#include "template/panels/older_panel.h"
#include "ui/overlays/live_overlays.h"

namespace Kelvane {

void ShopBlockController::Start() {
    PlayerMoney::onUpdateMoney().Subscribe(this, &ShopBlockController::OnUpdateMoneyCount);
}

void ShopBlockController::OnDestroy() {
    PlayerMoney::onUpdateMoney().Unsubscribe(this, &ShopBlockController::OnUpdateMoneyCount);
}

void ShopBlockController::SetHeader(const std::string& text) {
    if (_headerText) _headerText->SetText(text);
}

void ShopBlockController::SetSprite(const std::string& name) {
    if (_icon) _icon->SetSpriteName(name);
}

void ShopBlockController::SetCurrentUpgradeLevel(const std::string& text) {
    if (_currentUpgradeLevelText) _currentUpgradeLevelText->SetText(text);
}

void ShopBlockController::SetNextUpgradeLevel(const std::string& text) {
    if (_nextUpgradeLevelText) _nextUpgradeLevelText->SetText(text);
}

// The holder is hidden by its alpha and stays active, so the button on the image has to be
// disabled separately.
void ShopBlockController::SetAdvertButton(bool visible, bool enabled) {
    if (!_buyAdButtonImage) return;
    if (engine::Object* holder = _buyAdButtonImage->GetObject().Parent())
        if (auto* widget = holder->GetComponent<engine::widgets::Widget>())
            widget->SetAlpha(visible ? 1.f : 0.f);
    if (auto* button = _buyAdButtonImage->GetComponent<engine::widgets::Button>())
        button->SetIsEnabled(enabled);
}

// INT_MAX marks an entry with nothing left to sell and takes away the arrow and the advert holder.
// Zero hides and disables the advert button. With any other price, say 250, that button is shown
// and enabled if the state is CanBuy, and hidden and disabled otherwise.
void ShopBlockController::UpdateCost(int cost) {
    _cost = cost;
    UpdateText(ShopPriceText(cost));
    if (cost == INT_MAX) {
        if (_arrow) _arrow->SetActive(false);
        if (_buyAdButtonImage)
            if (engine::Object* holder = _buyAdButtonImage->GetObject().Parent()) holder->SetActive(false);
    } else if (cost != 0) {
        const bool forSale = _state == DoctorBlockState::CanBuy;
        SetAdvertButton(forSale, forSale);
    } else if (_buyButtonImage) {
        SetAdvertButton(false, false);
    }
    // A new price can change the answer while the balance stays the same: with 300 in hand, going
    // from 200 to 500 turns _canBuy from true to false.
    OnUpdateMoneyCount();
}

void ShopBlockController::UpdateText(const std::string& newText) {
    if (_buyButtonText) _buyButtonText->SetText(newText);
}

void ShopBlockController::OnUpdateMoneyCount() {
    // A balance equal to the price is enough. The result is stored before the image is tested,
    // because the press handler needs it even on an entry without a buy image.
    _canBuy = PlayerMoney::Money() >= _cost;
    if (!_buyButtonImage) return;
    engine::Color tint = _canBuy ? _activeButtonColor : _unactiveButtonColor;
    // The tint keeps the image's current alpha, so recolouring does not undo a transparency set
    // elsewhere.
    tint.a = _buyButtonImage->color.a;
    _buyButtonImage->color = tint;
}

void ShopBlockController::Select() {
    if (selectedSpriteName.empty() || !_background) return;
    if (buttonToChangeNormalSpriteOnSelection)
        buttonToChangeNormalSpriteOnSelection->SetNormalSprite(selectedSpriteName);
    _background->SetSpriteName(selectedSpriteName);
}

void ShopBlockController::Deselect() {
    if (deselectedSpriteName.empty()) return;
    if (buttonToChangeNormalSpriteOnSelection)
        buttonToChangeNormalSpriteOnSelection->SetNormalSprite(deselectedSpriteName);
    if (_background) _background->SetSpriteName(deselectedSpriteName);
}

void ShopBlockController::Lock(bool hideHeader) {
    if (_lockedUI) _lockedUI->SetActive(true);
    if (_unlockedUI) _unlockedUI->SetActive(false);
    // A false flag leaves the header as it is; it does not show it.
    if (hideHeader && _headerText) _headerText->GetObject().SetActive(false);
}

void ShopBlockController::Unlock(bool showHeader) {
    if (_lockedUI) _lockedUI->SetActive(false);
    if (_unlockedUI) _unlockedUI->SetActive(true);
    if (showHeader && _headerText) _headerText->GetObject().SetActive(true);
}

void ShopBlockController::OnBuyButtonPressed() {
    // The spending test stands last, so no money is taken when an earlier one fails. Its result
    // still counts, since _canBuy only remembers the last comparison.
    if (!_canBuy || _state != DoctorBlockState::CanBuy || !PlayerMoney::TrySpendMoney(_cost)) return;
    ResourceEventsManager::OnUnlockAssistant(_cost);
    onBought.Raise(_id);
}

void ShopBlockController::OnWatchAdButtonPressed() {
    // Nothing is for sale at the top level: no ticket is spent there.
    if (_state != DoctorBlockState::CanBuy || _cost == INT_MAX) return;
    // An RVKey of "speed" with an RVValue of "2" gives "reward_ingame_speed_2", used for both the
    // ticket and the advert.
    const std::string place = "reward_ingame_" + RVKey + "_" + RVValue;
    const engine::Ref<ShopBlockController> self(this);
    // The kind of payment is read before the offer is made, since the answer may differ by the
    // time the grant runs. The id is copied for the same reason, and the entry itself may be gone
    // by then.
    const bool byTicket = NextOfferPayment() == OfferPayment::Ticket;
    const int id = _id;
    OfferReward({.ticketPlace = place,
                 .advertPlace = place,
                 .grant =
                     [self, byTicket, id] {
                         // A ticket skips this event; an advert reports an amount of 1 in place of
                         // the cash price.
                         if (!byTicket) ResourceEventsManager::OnUnlockAssistant(1);
                         if (self) self->onBought.Raise(id);
                     },
                 .notReadyText = engine::Localization::Translate("notify_advNotReady")});
}

void ShopBlockController::ShowNotify(const std::string& text) {
    NotifyOverlay::Toast(text);
}

}  // namespace Kelvane
