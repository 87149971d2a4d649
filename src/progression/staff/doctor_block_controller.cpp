#include "progression/staff/doctor_block_controller.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "hospital/wallet/player_money.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/resource_events_manager.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
void Show(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}
}  // namespace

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
}

void DoctorBlockController::UpdateCost(int cost) {
    _cost = cost;
    UpdateText(cost == 0 ? engine::Localization::Translate("upgrMenu_free") : std::to_string(cost));
    OnUpdateMoneyCount();
}

void DoctorBlockController::UpdateText(const std::string& text) {
    if (_buyButtonText) _buyButtonText->SetText(text);
}

void DoctorBlockController::OnUpdateMoneyCount() {
    _canBuy = PlayerMoney::Money() >= _cost;
    if (_buyButtonImage) _buyButtonImage->color = _canBuy ? _activeButtonColor : _unactiveButtonColor;
}

void DoctorBlockController::OnBuyButtonPressed() {
    if (!_canBuy || _state != DoctorBlockState::CanBuy || !PlayerMoney::TrySpendMoney(_cost)) return;
    onBought.Raise(_id);
    ResourceEventsManager::OnUnlockAssistant(_cost);
}

void DoctorBlockController::OnWatchAdButtonPressed() {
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
