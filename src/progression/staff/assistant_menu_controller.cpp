#include "progression/staff/assistant_menu_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "framework/utils/coroutines_helper.h"
#include "hospital/config/costs_config.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/staff/assistants_manager.h"
#include "progression/staff/doctor_block_controller.h"
#include "shell/level/level_link_hub.h"

void AssistantMenuController::Start() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    for (const auto& block : _doctorBlocks)
        if (block) block->onBought.Subscribe(this, &AssistantMenuController::OnAssistantBought);
}

void AssistantMenuController::ShowPanel(const std::string& roomName) {
    _activeRoom = roomName;
    _activeAssistantsManager = nullptr;
    if (LevelLinkHub* hub = LevelLinkHub::i())
        if (RoomLinkHub* room = hub->GetMultitonInstance<RoomLinkHub>(roomName))
            _activeAssistantsManager = room->CoreAssistantManager();
    ConfigureByConfigs();
    Fade(1, kShowSeconds, true);
}

void AssistantMenuController::HidePanel() {
    Fade(0, kHideSeconds, false);
}

void AssistantMenuController::Fade(float alpha, float seconds, bool shown) {
    StopRoutine(_showAnimationCoroutine);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->interactable = shown;
    group->blocksRaycasts = shown;
    _showAnimationCoroutine = StartRoutine(CoroutinesHelper::AnimateCanvasGroupAlpha(*group, alpha, seconds));
}

void AssistantMenuController::ConfigureByConfigs() {
    const AssistantsManager* staff = _activeAssistantsManager.Get();
    const std::vector<int>* prices = FindRow(LevelCosts().assistantsCostsByLevels, _activeRoom);
    int available = -1;
    for (size_t i = 0; i < _doctorBlocks.size() && staff; ++i)
        if (staff->IsAssistantAvailableToBuy(static_cast<int>(i))) {
            available = static_cast<int>(i);
            break;
        }
    for (size_t i = 0; i < _doctorBlocks.size(); ++i) {
        DoctorBlockController* block = _doctorBlocks[i].Get();
        if (!block) continue;
        const int index = static_cast<int>(i);
        // Base prices: this panel shows the table as it stands.
        if (prices && i < prices->size()) block->UpdateCost((*prices)[i]);
        block->UpdateState(available < 0 || index < available ? DoctorBlockState::Bought
                           : index == available               ? DoctorBlockState::CanBuy
                                                              : DoctorBlockState::CantBuy);
    }
}

void AssistantMenuController::OnAssistantBought(int id) {
    for (size_t i = 0; i < _doctorBlocks.size(); ++i) {
        DoctorBlockController* block = _doctorBlocks[i].Get();
        if (!block) continue;
        const int index = static_cast<int>(i);
        if (index == id)
            block->UpdateState(DoctorBlockState::Bought);
        else if (index == id + 1)
            block->UpdateState(DoctorBlockState::CanBuy);
        else if (index > id + 1)
            block->UpdateState(DoctorBlockState::CantBuy);
    }
    if (AssistantsManager* staff = _activeAssistantsManager.Get()) staff->UnlockAssistant();
}
