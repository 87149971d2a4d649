/*
 * Runs the panel where a room's assistants are hired and upgraded, for money or for an advert.
 * ShowPanel fixes the room and its staff, and every later purchase acts on that pair. The
 * purchases go through staff_upgrades or a reward offer, and UpdateTexts then redraws the upgrade
 * tab from the staff's state. Without a staff manager the upgrade buttons change nothing.
 */
#include "template/panels/assistance_menu.h"

#include <fmt/format.h>

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/staff/assistants_manager.h"
#include "progression/staff/doctor_block_controller.h"
#include "progression/staff/staff_upgrades.h"
#include "services/ads/reward_offer.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

namespace {
// These helpers skip unset references, so a panel may lack some of its parts.
void SetShown(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}
void SetText(const engine::Ref<engine::widgets::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
template <class Owner>
void OnClick(const engine::Ref<UIButtonTrigger>& button, Owner* owner, std::function<void()> handler) {
    if (button) button->EventClick.Subscribe(owner, std::move(handler));
}
}  // namespace

void AssistanceMenu::InitializePanel() {
    for (const auto& block : _doctorBlocks)
        if (block) block->onBought.Subscribe(this, &AssistanceMenu::OnAssistantBought);
}

void AssistanceMenu::Start() {
    InitializeOnce();
    OnClick(_moneyUpgradeSpeedLevelButton, this, [this] { OnUpgradeSpeedBought(false); });
    OnClick(_adUpgradeSpeedLevelButton, this, [this] { OnUpgradeSpeedBought(true); });
    OnClick(_moneyTakeMoneyButton, this, [this] { OnTakeMoneyBought(false); });
    OnClick(_adUpgradeTakeMoneyButton, this, [this] { OnTakeMoneyBought(true); });
    // Each handler keeps its own copy of the index, since the loop's variables are gone by the
    // time of a click.
    for (auto [tab, index] : {std::pair{_buyTabButton, 0}, std::pair{_upgradeTabButton, 1}})
        if (tab)
            if (auto* trigger = tab->GetComponent<UIButtonTrigger>())
                trigger->EventClick.Subscribe(this, [this, index = index] { ActivateTab(index); });
    GameParametersHub::onLanguageChanged().Subscribe(this, &AssistanceMenu::UpdateTexts);
}

void AssistanceMenu::OnDestroy() {
    // Names the same owner and method as the subscription in Start, which is how the two are
    // matched.
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &AssistanceMenu::UpdateTexts);
}

void AssistanceMenu::ShowPanel(const std::string& roomName) {
    GameParametersHub::NeedToStopMoving();
    // The room and its staff are set before the calls below, because the costs read the room and
    // the hire states read the staff.
    _activeRoom = roomName;
    _activeAssistantsManager = staff_upgrades::RoomStaff(roomName);
    UpdateAssistantsCosts();
    staff_upgrades::SetHireStates(_doctorBlocks, _activeAssistantsManager.Get());
    ActivateTab(0);
    Show();
    UpdateTexts();
}

void AssistanceMenu::UpdateAssistantsCosts() {
    // The position in the list is the assistant's number in the cost lookup, so an empty slot is
    // passed over without shifting those after it.
    for (size_t i = 0; i < _doctorBlocks.size(); ++i)
        if (DoctorBlockController* block = _doctorBlocks[i].Get())
            block->UpdateCost(EconomicManager::GetActualCostForUIPurchases(
                EconomicScriptWithoutCallback::AssistantsCosts, _activeRoom, static_cast<int>(i)));
}

// Index 0 opens the hiring tab and any other value the upgrades. The open tab's button also gets
// its own depth along with its colour.
void AssistanceMenu::ActivateTab(int index) {
    const bool first = index == 0;
    const auto look = [this](const engine::Ref<engine::widgets::SpriteWidget>& tab, bool active) {
        if (!tab) return;
        tab->color = active ? _activeTabColor : _unactiveTabColor;
        tab->depth = active ? _activeTabSpriteIndex : _unactiveTabSpriteIndex;
    };
    look(_buyTabButton, first);
    look(_upgradeTabButton, !first);
    SetShown(_buyTab, first);
    SetShown(_upgradeTab, !first);
}

void AssistanceMenu::OnAssistantBought(int id) {
    // Moves the hire blocks on first, then unlocks an assistant in the active room if its staff
    // still exists.
    staff_upgrades::AdvanceHireStates(_doctorBlocks, id);
    if (AssistantsManager* staff = _activeAssistantsManager.Get()) staff->UnlockAssistant();
    staff_upgrades::CheckHardEvents();
}

void AssistanceMenu::OnUpgradeSpeedBought(bool fromAd) {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    if (staff && !fromAd) {
        staff_upgrades::BuySpeedLevel(*staff, _activeRoom);
    } else if (staff && staff->CanUpgradeSpeed()) {
        // At the top level there is nothing to give, so no ticket is spent.
        const engine::Ref<AssistanceMenu> self(this);
        // The offer may end after the panel has closed or turned to another room. The grant
        // therefore carries its own room and name, so the level goes where it was asked for, and
        // each callback checks its reference first.
        const engine::Ref<AssistantsManager> room(staff);
        const std::string roomName = _activeRoom;
        OfferReward({.ticketPlace = kSpeedPlace,
                     .advertPlace = kSpeedPlace,
                     .grant =
                         [room, roomName] {
                             if (room) staff_upgrades::GrantSpeedLevel(*room, roomName);
                         },
                     .notReadyText = engine::Localization::Translate("notify_advNotReady"),
                     .finished =
                         [self] {
                             if (self) self->UpdateTexts();
                         }});
    }
    // Redraws at once for a paid level; an advert's level is shown by the finished callback.
    UpdateTexts();
}

void AssistanceMenu::OnTakeMoneyBought(bool fromAd) {
    AssistantsManager* staff = _activeAssistantsManager.Get();
    if (staff && !fromAd) {
        staff_upgrades::BuyCanTakeMoney(*staff, _activeRoom);
    } else if (staff) {
        const engine::Ref<AssistanceMenu> self(this);
        // Here the advert pays cash, the same amount that UpdateTexts prints on the button, and
        // not the upgrade itself.
        OfferRewardedCash(kTakeMoneyTicketPlace, kTakeMoneyAdvertPlace, staff->CanTakeMoneyUpgradeReward(),
                          [self] {
                              if (self) self->UpdateTexts();
                          });
    }
    UpdateTexts();
}

void AssistanceMenu::UpdateTexts() {
    const AssistantsManager* staff = _activeAssistantsManager.Get();
    if (!staff) return;
    // Levels count from 0 but are labelled from 1. With a top level of 3, level 0 shows labels 1
    // and 2 and a cost; level 3 shows label 4, no next label and the translated word for the
    // maximum.
    const int level = staff->CurrentSpeedLevel();
    const bool rising = level < staff->MaxSpeedLevel();
    SetText(_currentUpgradeSpeedLevelText, staff_upgrades::LevelLabel(level + 1));
    SetText(_nextUpgradeSpeedLevelText, rising ? staff_upgrades::LevelLabel(level + 2) : std::string());
    SetText(_upgradeSpeedCostText, rising ? std::to_string(staff->CurrentSpeedUpgradeCost())
                                          : engine::Localization::Translate("upgrMenu_max"));
    SetText(_takeMoneyUpgradeCostText, std::to_string(staff->CanTakeMoneyUpgradeCost()));
    SetText(_takeMoneyUpgradeAdText, fmt::format("+${}", staff->CanTakeMoneyUpgradeReward()));
    SetShown(_upgradeSpeedMaxIcon, !rising);
    SetShown(_upgradeSpeedArrowIcon, rising);
    // Despite their name, these objects are shown while a level can still be bought and hidden at
    // the top.
    for (const auto& object : _upgradeSpeedMaxButtons) SetShown(object, rising);
    // This upgrade is bought once: when the assistants already collect money, its buttons give way
    // to the icon.
    const bool collects = staff->AssistantsCanTakeMoney();
    if (_moneyTakeMoneyButton) _moneyTakeMoneyButton->GetObject().SetActive(!collects);
    for (const auto& object : _takeMoneySpeedMaxButtons) SetShown(object, !collects);
    SetShown(_takeMoneySpeedMaxIcon, collects);
    staff_upgrades::CheckHardEvents();
}

}  // namespace Kelvane
