/*
 * Shows the hire blocks of one room at a time. ShowPanel picks the room and its staff manager,
 * sets prices and states, and fades the panel in. A purchase comes back through OnAssistantBought,
 * which moves the blocks on and unlocks an assistant with that same manager.
 */
#include "progression/staff/assistant_menu_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "framework/utils/coroutines_helper.h"
#include "hospital/config/costs_config.h"
#include "hospital/staff/assistants_manager.h"
#include "progression/staff/doctor_block_controller.h"
#include "progression/staff/staff_upgrades.h"

void AssistantMenuController::Start() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    for (const auto& block : _doctorBlocks)
        if (block) block->onBought.Subscribe(this, &AssistantMenuController::OnAssistantBought);
}

void AssistantMenuController::ShowPanel(const std::string& roomName) {
    // The room and its staff must be set before ConfigureByConfigs, which reads both.
    _activeRoom = roomName;
    _activeAssistantsManager = staff_upgrades::RoomStaff(roomName);
    ConfigureByConfigs();
    Fade(1, kShowSeconds, true);
}

void AssistantMenuController::HidePanel() {
    Fade(0, kHideSeconds, false);
}

void AssistantMenuController::Fade(float alpha, float seconds, bool shown) {
    // Stops the fade in progress, so that a show and a hide do not both drive the alpha.
    StopRoutine(_showAnimationCoroutine);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // Input switches at once, not at the end of the fade, so a panel fading out takes no more
    // clicks.
    group->interactable = shown;
    group->blocksRaycasts = shown;
    _showAnimationCoroutine = StartRoutine(CoroutinesHelper::AnimateCanvasGroupAlpha(*group, alpha, seconds));
}

// Prices go to blocks by position, up to the shorter list: with four blocks and three prices the
// fourth keeps its cost. A room without a row keeps all its costs, but the hire states are still
// set.
void AssistantMenuController::ConfigureByConfigs() {
    // Base prices: this panel shows the table as it stands.
    if (const std::vector<int>* prices = FindRow(LevelCosts().assistantsCostsByLevels, _activeRoom))
        for (size_t i = 0; i < _doctorBlocks.size() && i < prices->size(); ++i)
            if (DoctorBlockController* block = _doctorBlocks[i].Get()) block->UpdateCost((*prices)[i]);
    staff_upgrades::SetHireStates(_doctorBlocks, _activeAssistantsManager.Get());
}

void AssistantMenuController::OnAssistantBought(int id) {
    staff_upgrades::AdvanceHireStates(_doctorBlocks, id);
    if (AssistantsManager* staff = _activeAssistantsManager.Get()) staff->UnlockAssistant();
}
