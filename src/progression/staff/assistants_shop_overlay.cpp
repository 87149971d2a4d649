/*
 * Draws one room's staff offers and carries out the purchases made on them. SetRoomName picks the
 * room and finds its staff manager; showing the screen then subscribes to the wallet and runs
 * UpdateTexts, which repaints the blocks from the manager's state and the player's money. A tap
 * checks the manager first, then takes cash or offers a reward, changes the manager or the wallet,
 * and repaints. Reward grants are callbacks, so they hold their own references and test them
 * before use.
 */
#include "progression/staff/assistants_shop_overlay.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/localization.h"
#include "engine/core/console.h"
#include "engine/scene/object.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/player_money.h"
#include "progression/staff/staff_upgrades.h"
#include "progression/widgets/universal_button.h"
#include "progression/widgets/universal_shop_block.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
using engine::Localization;

std::string Tr(const char* term) {
    return Localization::Translate(term);
}
using staff_upgrades::LevelLabel;

void Hired(UniversalShopBlock& block) {
    block.SetLocked(false, true).SetAdButtonVisible(false);
    if (UniversalButton* buy = block.buyButton.Get())
        buy->SetLocked(true, true).SetHeader(Tr("hireMenu_hired"), false, true);
}
void Locked(UniversalShopBlock& block) {
    block.SetLocked(true, true);
}
// The lock is cleared under both values of the second flag, since the other helpers and the price
// check set them separately.
void Unlocked(UniversalShopBlock& block) {
    block.SetLocked(false, false).SetLocked(false, true);
}
// Overwrites the buy button's header and lock, so it has to run after the price has been written
// to the same button.
void Max(UniversalShopBlock& block) {
    block.SetAdButtonVisible(false);
    if (UniversalButton* buy = block.buyButton.Get())
        buy->SetHeader(Tr("upgrMenu_max"), false, true).SetLocked(true, false);
}

using staff_upgrades::CheckHardEvents;
}  // namespace

// The first row whose key equals the room name wins. A missing level hub or names table ends in
// the same warning and -1 as a missing row.
int SectorIndexOf(const std::string& roomName) {
    LevelLinkHub* hub = LevelLinkHub::i();
    if (auto names = hub ? hub->GetParameters<GameNamesAndIndexesData>() : nullptr)
        for (const StringInt& sector : names->sectors)
            if (sector.key == roomName) return sector.value;
    engine::Console::Warning(fmt::format(
        "the level's names table lists no sector for the room \"{}\"; add a row for every room", roomName));
    return -1;
}

// The id a doctor block raises is used both as the assistant's index in the manager and as the
// position in _doctorBlocks, so the two must agree. The upgrade blocks have one offer apiece, and
// their handlers ignore the id. Empty slots are skipped.
void AssistantsShopOverlay::Start() {
    GameParametersHub::onLanguageChanged().Subscribe(this, &AssistantsShopOverlay::OnLanguageChanged);
    for (const auto& block : _doctorBlocks) {
        if (!block) continue;
        block->onBuyButtonClicked.Subscribe(this, &AssistantsShopOverlay::OnAssistantBuyTapped);
        block->onAdButtonClicked.Subscribe(this, &AssistantsShopOverlay::OnAssistantAdTapped);
    }
    if (UniversalShopBlock* speed = _speedUpgradeBlock.Get()) {
        speed->onBuyButtonClicked.Subscribe(this, &AssistantsShopOverlay::OnSpeedUpgradeBuyTapped);
        speed->onAdButtonClicked.Subscribe(this, &AssistantsShopOverlay::OnSpeedUpgradeAdTapped);
    }
    if (UniversalShopBlock* money = _takeMoneyUpgradeBlock.Get()) {
        money->onBuyButtonClicked.Subscribe(this, &AssistantsShopOverlay::OnTakeMoneyUpgradeBuyTapped);
        money->onAdButtonClicked.Subscribe(this, &AssistantsShopOverlay::OnTakeMoneyUpgradeAdTapped);
    }
}

// Pairs with the language subscription in Start; the wallet subscription is paired separately by
// OnStartShow and OnStartHide.
void AssistantsShopOverlay::OnDestroy() {
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &AssistantsShopOverlay::OnLanguageChanged);
}

// The manager is looked up once here and kept, so the name and the manager change together. An
// unknown room leaves it null, and then UpdateTexts and the tap handlers do nothing. Nothing is
// repainted here; that happens when the screen is shown or on the next UpdateTexts.
AssistantsShopOverlay& AssistantsShopOverlay::SetRoomName(const std::string& roomName) {
    _activeRoom = roomName;
    _activeAssistantsManager = staff_upgrades::RoomStaff(roomName);
    return *this;
}

AssistantsManager* AssistantsShopOverlay::ActiveAssistantsManager() const {
    return _activeAssistantsManager.Get();
}

void AssistantsShopOverlay::OnStartShow() {
    // The prices' locks follow the wallet while the screen is up: cash is collected standing at the desk.
    PlayerMoney::onUpdateMoney().Subscribe(this, &AssistantsShopOverlay::UpdateTexts);
    UpdateTexts();
    // Each showing starts on the hire tab, whichever tab was open before.
    ActivateTab(0);
}

void AssistantsShopOverlay::OnStartHide() {
    PlayerMoney::onUpdateMoney().Unsubscribe(this, &AssistantsShopOverlay::UpdateTexts);
}

void AssistantsShopOverlay::ActivateTab(int index) {
    const bool first = index == 0;
    if (_tabHeader0) _tabHeader0->color = first ? _activeTabColor : _inactiveTabColor;
    if (_tabHeader1) _tabHeader1->color = first ? _inactiveTabColor : _activeTabColor;
    if (_tabBody0) _tabBody0->SetActive(first);
    if (_tabBody1) _tabBody1->SetActive(!first);
}

// Asks the manager about the blocks in order and stops at the first yes. The 999 returned for none
// is meant to be larger than any block index, so UpdateTexts can compare against it directly and
// treats all blocks as hired.
int AssistantsShopOverlay::AvailableToBuy() const {
    const AssistantsManager* staff = _activeAssistantsManager.Get();
    if (!staff) return kNoneToHire;
    for (size_t i = 0; i < _doctorBlocks.size(); ++i)
        if (staff->IsAssistantAvailableToBuy(static_cast<int>(i))) return static_cast<int>(i);
    return kNoneToHire;
}

// A full repaint that can be called at any time: the wallet, a language change and purchases all
// end here. Without a room or its manager the blocks keep their last look.
void AssistantsShopOverlay::UpdateTexts() {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    if (_activeRoom.empty() || !staff) return;
    const int next = AvailableToBuy();
    engine::Console::Info(fmt::format("availableToBuy: {}", next));
    const int money = PlayerMoney::Money();
    // Blocks before the one on offer are hired and those after it locked. With three blocks and
    // next = 1, block 0 is hired, block 2 locked, and block 1 is left to the code below; with next
    // = 999 all three are hired.
    for (size_t i = 0; i < _doctorBlocks.size(); ++i) {
        UniversalShopBlock* block = _doctorBlocks[i].Get();
        if (!block) continue;
        const int index = static_cast<int>(i);
        if (index < next)
            Hired(*block);
        else if (index > next)
            Locked(*block);
    }
    if (next != kNoneToHire && next < static_cast<int>(_doctorBlocks.size()))
        if (UniversalShopBlock* block = _doctorBlocks[static_cast<size_t>(next)].Get()) {
            // OnAssistantBuyTapped asks for the price with the same call, so the amount shown and
            // the amount charged come from one source.
            const int price = EconomicManager::GetActualCostForUIPurchases(
                EconomicScriptWithoutCallback::AssistantsCosts, _activeRoom, next);
            Unlocked(*block);
            // The lock left by an earlier Hired or Locked look is cleared before the wallet
            // decides the other one. At a price of 100, 99 in the wallet locks the button and 100
            // does not.
            if (UniversalButton* buy = block->buyButton.Get())
                buy->SetHeader(std::to_string(price), false, true)
                    .SetLocked(false, true)
                    .SetLocked(money < price, false);
            // The advert stays on offer even when the cash is short, as it is the other way to get
            // this hire.
            block->SetAdButtonVisible(true);
        }

    if (UniversalShopBlock* speed = _speedUpgradeBlock.Get()) {
        const bool top = !staff->CanUpgradeSpeed();
        // Levels count from 0 in the manager and from 1 on screen: level 0 is shown as 1 with 2 as
        // the next. At the top the next label is emptied.
        speed->SetCurrentLevel(LevelLabel(staff->CurrentSpeedLevel() + 1));
        speed->SetNextLevel(top ? std::string() : LevelLabel(staff->CurrentSpeedLevel() + 2));
        if (UniversalButton* buy = speed->buyButton.Get())
            buy->SetLocked(money < staff->CurrentSpeedUpgradeCost(), false)
                .SetHeader(top ? Tr("upgrMenu_max") : std::to_string(staff->CurrentSpeedUpgradeCost()), false,
                           true);
        // Max comes last because the price check above may have left the button unlocked for a
        // rich enough player; at the top level it must end up locked.
        if (top)
            Max(*speed);
        else
            speed->SetAdButtonVisible(true);
        speed->SetLevelArrowVisible(!top);
    }
    // This upgrade is bought once, so it has no level labels. The buy button carries the upgrade's
    // price, while the advert button carries the cash an advert pays: a reward of 50 reads as
    // +$50.
    if (UniversalShopBlock* collect = _takeMoneyUpgradeBlock.Get()) {
        if (UniversalButton* buy = collect->buyButton.Get())
            buy->SetLocked(money < staff->CanTakeMoneyUpgradeCost(), false)
                .SetHeader(std::to_string(staff->CanTakeMoneyUpgradeCost()), false, true);
        if (UniversalButton* advert = collect->buyAddButton.Get())
            advert->SetHeader(fmt::format("+${}", staff->CanTakeMoneyUpgradeReward()), false, false);
        // Once the staff collect, Max replaces the price written above and takes the advert button
        // away.
        if (staff->AssistantsCanTakeMoney())
            Max(*collect);
        else
            collect->SetAdButtonVisible(true);
    }
    CheckHardEvents();
}

// Repaints the blocks for the hire and then makes it in the manager. UnlockAssistant takes no
// index, so callers must first check that id is the assistant on offer; payment is also their
// part. Both callers run UpdateTexts afterwards.
void AssistantsShopOverlay::BuyAssistant(int id) {
    if (id >= 0 && id < static_cast<int>(_doctorBlocks.size())) {
        if (UniversalShopBlock* block = _doctorBlocks[static_cast<size_t>(id)].Get()) Hired(*block);
        // Only the block right after the hired one is unlocked. After hiring 0 of three, block 1
        // opens and block 2 stays locked; the price of block 1 is filled in by the UpdateTexts
        // that follows.
        for (size_t i = static_cast<size_t>(id) + 1; i < _doctorBlocks.size(); ++i)
            if (UniversalShopBlock* later = _doctorBlocks[i].Get()) {
                if (i == static_cast<size_t>(id) + 1)
                    later->SetLocked(false, true);
                else
                    Locked(*later);
            }
    }
    if (AssistantsManager* staff = _activeAssistantsManager.Get()) staff->UnlockAssistant();
    CheckHardEvents();
}

void AssistantsShopOverlay::OnAssistantBuyTapped(int id) {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    // Availability is checked before the wallet is touched, so a tap on a hired or locked block
    // costs nothing.
    if (staff && staff->IsAssistantAvailableToBuy(id)) {
        const int price = EconomicManager::GetActualCostForUIPurchases(
            EconomicScriptWithoutCallback::AssistantsCosts, _activeRoom, id);
        // The hire happens only after the money is taken; when the payment is refused, the manager
        // and the report are both left alone.
        if (PlayerMoney::TrySpendMoney(price)) {
            BuyAssistant(id);
            ResourceEventsManager::OnUnlockAssistant(price);
        }
    }
    UpdateTexts();
}

void AssistantsShopOverlay::OnAssistantAdTapped(int id) {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    // Only the assistant next in line can be hired: nothing else costs a ticket or shows an advert.
    if (!staff || !staff->IsAssistantAvailableToBuy(id)) return;
    // The grant may run after the screen has closed or moved to another room, so it keeps
    // references to both and checks them instead of using members directly.
    const engine::Ref<AssistantsShopOverlay> self(this);
    const engine::Ref<AssistantsManager> room(staff);
    const std::string roomName = _activeRoom;
    // The id is part of both place names: assistant 2 gives reward_ingame_staffHire_2 for a ticket
    // and reward_ingame_rvStaffHire_2 for an advert.
    OfferReward({.ticketPlace = fmt::format("reward_ingame_staffHire_{}", id),
                 .advertPlace = fmt::format("reward_ingame_rvStaffHire_{}", id),
                 .grant =
                     [self, room, roomName, id] {
                         // The hire goes to the room the offer was made in, whatever the screen shows now.
                         if (!room || !room->IsAssistantAvailableToBuy(id)) return;
                         // A rewarded hire is reported with 1, where a cash hire is reported with
                         // its price.
                         ResourceEventsManager::OnUnlockAssistant(1);
                         // BuyAssistant works on the room now active in the screen. If that is no
                         // longer the room of the offer, or the screen is gone, the hire is made
                         // on the kept manager without painting another room's blocks.
                         if (self && self->_activeAssistantsManager.Get() == room.Get())
                             self->BuyAssistant(id);
                         else
                             room->UnlockAssistant();
                         if (self) self->UpdateTexts();
                     },
                 .notReadyText = Tr("notify_advNotReady")});
}

void AssistantsShopOverlay::OnSpeedUpgradeBuyTapped(int) {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    // BuySpeedLevel checks the top level, takes the money and reports. A refused purchase changes
    // nothing here, so only a success repaints.
    if (staff && staff_upgrades::BuySpeedLevel(*staff, _activeRoom)) UpdateTexts();
}

void AssistantsShopOverlay::OnSpeedUpgradeAdTapped(int) {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    // At the top speed there is nothing to grant, so no ticket or advert is offered.
    if (!staff || !staff->CanUpgradeSpeed()) return;
    const engine::Ref<AssistantsShopOverlay> self(this);
    const engine::Ref<AssistantsManager> room(staff);
    const std::string roomName = _activeRoom;
    OfferReward({.ticketPlace = "reward_ingame_staffUpgrade_speed",
                 .advertPlace = "reward_ingame_rvStaffUpgrade_speed",
                 .grant =
                     [self, room, roomName] {
                         if (!room) return;
                         // The top level is checked again inside, because the level may have been
                         // bought for cash between the offer and the grant.
                         staff_upgrades::GrantSpeedLevel(*room, roomName);
                         if (self) self->UpdateTexts();
                     },
                 .notReadyText = Tr("notify_advNotReady"),
                 .finished =
                     [self] {
                         if (self) self->UpdateTexts();
                     }});
}

void AssistantsShopOverlay::OnTakeMoneyUpgradeBuyTapped(int) {
    // The result is not needed, as the repaint below follows a refusal as well as a purchase.
    if (AssistantsManager* staff = _activeAssistantsManager.Get())
        staff_upgrades::BuyCanTakeMoney(*staff, _activeRoom);
    UpdateTexts();
}

void AssistantsShopOverlay::OnTakeMoneyUpgradeAdTapped(int) {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    // The advert pays cash; once the staff collect there is no offer left on this block.
    if (!staff || staff->AssistantsCanTakeMoney()) return;
    // The sum is read at the tap and copied into the grant, so a later change in the manager does
    // not alter what this offer pays.
    const int reward = staff->CanTakeMoneyUpgradeReward();
    const engine::Ref<AssistantsShopOverlay> self(this);
    OfferReward({.ticketPlace = "reward_ingame_rvStaffUpgrade_canTakeMoney",
                 .advertPlace = "reward_ingame_rvStaffUpgrade_canTakeMoney",
                 .grant =
                     [self, reward] {
                         // The payment needs neither the room nor the screen, so it is made even
                         // when the screen is gone; only the repaint depends on it. The upgrade
                         // itself still has to be bought.
                         PayRewardedCash(reward);
                         if (self) self->UpdateTexts();
                     },
                 .notReadyText = Tr("notify_advNotReady"),
                 .finished =
                     [self] {
                         if (self) self->UpdateTexts();
                     }});
    UpdateTexts();
}

void AssistantsShopOverlay::ShowNotify(const std::string& text) {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<NotifyOverlay>().SetText(text);
}
