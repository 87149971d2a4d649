/*
 * Shows one assistant's hire offer in two possible looks, canvas objects and retained-mode
 * sprites, and takes the payment for it. The panel sets the state and the price; the wallet
 * decides _canBuy and the button's tint. A successful payment or reward raises onBought with _id,
 * and the block does not change its own state: that is left to whoever listens, for instance
 * through staff_upgrades::AdvanceHireStates.
 */
#include "progression/staff/doctor_block_controller.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "hospital/wallet/player_money.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/resource_events_manager.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
void Show(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

/// A retained-mode button: its parent's widget shows or hides it, its toolkit button takes presses.
void SetButton(const engine::Ref<engine::widgets::SpriteWidget>& sprite, bool visible, bool enabled) {
    // Hiding only turns the parent's alpha to 0 and leaves the objects active, so the button has
    // to be disabled as well or it could still take presses unseen.
    if (!sprite) return;
    if (engine::Object* parent = sprite->GetObject().Parent())
        if (auto* widget = parent->GetComponent<engine::widgets::Widget>())
            widget->SetAlpha(visible ? 1.f : 0.f);
    if (auto* button = sprite->GetComponent<engine::widgets::Button>()) button->SetIsEnabled(enabled);
}

/// A tint that keeps the sprite's own alpha.
void Tint(engine::widgets::SpriteWidget& sprite, engine::Color color) {
    // A tint of .7, .7, .7, 1 on a sprite with alpha .5 gives .7, .7, .7, .5, so recolouring does
    // not undo a fade.
    color.a = sprite.color.a;
    sprite.color = color;
}
}  // namespace

// The subscription does not set the tint at once. Until UpdateCost runs or the wallet changes,
// _canBuy keeps its initial false and buy presses do nothing.
void DoctorBlockController::Start() {
    PlayerMoney::onUpdateMoney().Subscribe(this, &DoctorBlockController::OnUpdateMoneyCount);
}

void DoctorBlockController::OnDestroy() {
    PlayerMoney::onUpdateMoney().Unsubscribe(this, &DoctorBlockController::OnUpdateMoneyCount);
}

void DoctorBlockController::UpdateState(DoctorBlockState state) {
    _state = state;
    Show(_boughtIcon, state == DoctorBlockState::Bought);
    if (_buyButtonImage) _buyButtonImage->GetObject().SetActive(state == DoctorBlockState::CanBuy);
    Show(_blockedImage, state == DoctorBlockState::CantBuy);
    UpdateRetainedLook();
}

// Depends on both state and price, so UpdateState and UpdateCost each call it after storing their
// value.
void DoctorBlockController::UpdateRetainedLook() {
    const bool forSale = _state == DoctorBlockState::CanBuy;
    // A free hire needs no advert.
    const bool advert = forSale && _cost > 0;
    if (_buyButtonSprite) {
        SetButton(_buyButtonSprite, forSale, forSale);
        SetButton(_adButtonSprite, advert, advert);
        Show(_lockedUI, _state == DoctorBlockState::CantBuy);
        Show(_unlockedUI, _state != DoctorBlockState::CantBuy);
    } else if (_cost == 0) {
        // Without a buy sprite the block uses the canvas look, and only the advert button of a
        // free hire needs hiding here.
        SetButton(_adButtonSprite, false, false);
    }
}

// The price is stored first because both calls at the end read it. At 0 the text reads as free,
// the advert button goes, and any wallet of 0 or more can buy.
void DoctorBlockController::UpdateCost(int cost) {
    _cost = cost;
    UpdateText(cost == 0 ? engine::Localization::Translate("upgrMenu_free") : std::to_string(cost));
    UpdateRetainedLook();
    OnUpdateMoneyCount();
}

void DoctorBlockController::UpdateText(const std::string& text) {
    if (_buyButtonText) _buyButtonText->SetText(text);
    if (_buyButtonLabel) _buyButtonLabel->SetText(text);
}

void DoctorBlockController::OnUpdateMoneyCount() {
    // An exact match is enough: 50 in the wallet buys at a price of 50.
    _canBuy = PlayerMoney::Money() >= _cost;
    const engine::Color tint = _canBuy ? _activeButtonColor : _unactiveButtonColor;
    if (_buyButtonImage) _buyButtonImage->color = tint;
    if (_buyButtonSprite) Tint(*_buyButtonSprite, tint);
}

void DoctorBlockController::OnBuyButtonPressed() {
    // The spending call stands last, so money is taken only when the block is for sale and the
    // wallet was seen to cover the price.
    if (!_canBuy || _state != DoctorBlockState::CanBuy || !PlayerMoney::TrySpendMoney(_cost)) return;
    onBought.Raise(_id);
    ResourceEventsManager::OnUnlockAssistant(_cost);
}

void DoctorBlockController::OnWatchAdButtonPressed() {
    // _canBuy is not asked, as a reward hire does not depend on the wallet.
    if (_state != DoctorBlockState::CanBuy) return;
    const std::string place = fmt::format("reward_ingame_rvStaffHire_{}", _id);
    const engine::Ref<DoctorBlockController> self(this);
    const int id = _id;
    OfferReward({.ticketPlace = place,
                 .advertPlace = place,
                 .grant =
                     [self, id] {
                         // The hire goes to the block the offer was made on, and only while it is for sale.
                         if (!self || self->_state != DoctorBlockState::CanBuy) return;
                         ResourceEventsManager::OnUnlockAssistant(1);
                         self->onBought.Raise(id);
                     },
                 .notReadyText = engine::Localization::Translate("notify_advNotReady")});
}

void DoctorBlockController::ShowNotify(const std::string& text) {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<NotifyOverlay>().SetText(text);
}
