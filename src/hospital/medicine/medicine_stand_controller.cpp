/*
 * Runs a stand whose stock refills over time and is taken one item at a time. Start reads the
 * limits and finds the player, Update adds refill progress until the stock is full, and
 * TryTakeItem lowers the stock and passes the item to the player's inventory. currCount is the
 * shared state, and refills and takes both pass it on to the take zone and the label.
 */
#include "hospital/medicine/medicine_stand_controller.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "framework/utils/coroutines_helper.h"
#include "hospital/config/game_level_config.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "progression/tutorial/tutorial_target_controller.h"
#include "shell/level/level_link_hub.h"

namespace {
constexpr const char* kRedColorCode = "ff0000ff";
constexpr const char* kWhiteColorCode = "ffffffff";
}  // namespace

void MedicineStandController::SetCurrCount(int count) {
    currCount = count;
    if (takeZone) takeZone->SetCanTake(currCount > 0);
}

// Progress is counted in items: 1.25 adds one item and keeps 0.25 towards the next. One call adds
// at most one item, and exactly 1 still waits for the next step.
void MedicineStandController::SetRestoreProgress(float progress) {
    _restoreProgress = progress;
    if (_restoreProgress <= 1) return;
    ++currCount;
    if (takeZone) takeZone->SetCanTake(currCount > 0);
    _restoreProgress -= 1;
    RedrawCount();
}

// Only the current count is coloured, red at 0; the maximum keeps the text's own colour.
std::string MedicineStandController::CountLabel() const {
    return fmt::format("<color=#{}>{}</color> / {}", currCount == 0 ? kRedColorCode : kWhiteColorCode,
                       currCount, _maxCount);
}

void MedicineStandController::RedrawCount() {
    if (countText) countText->SetText(CountLabel());
}

void MedicineStandController::Start() {
    LevelLinkHub* hub = LevelLinkHub::i();
    // Without a hub the player's movement stays null, and TryTakeItem then refuses every take.
    if (hub) {
        if (auto catalogue = hub->GetParameters<MedicineItemsData>())
            _currMedItemData = catalogue->Find(medicineType);
        _playerMovement = hub->GetModule<PlayerMovement>();
    }
    const GameLevelConfig& tuning = LevelConfig();
    if (takeZone) takeZone->Initialize(tuning.itemsTakeDuration, tuning.itemsTakeUIHideShowDuration);
    _maxCount = tuning.itemsMaxCountInStand;
    _restoreDuration = tuning.itemsRestoreItemDuration;
    if (medItemsData && medicineTypeIcon) {
        // The icon comes from the stand's own medItemsData, while the item handed over comes from
        // the hub's catalogue. A type with no entry here gets an empty sprite.
        const MedicineItemData* entry = medItemsData->Find(medicineType);
        medicineTypeIcon->sprite = entry ? entry->icon : engine::Sprite{};
    }
    RedrawCount();
    // The mark is hidden by a scale of 0 rather than deactivated, so ChangeLockState can animate
    // it.
    if (lockedUI) lockedUI->SetLocalScale(isLocked ? 1.f : 0.f);
    if (takeZone) {
        takeZone->SetCanTake(!isLocked);
        takeZone->SetForceHide(isLocked);
    }
}

void MedicineStandController::Update() {
    // A full stand keeps its leftover fraction, and the next refill goes on from there.
    if (currCount >= _maxCount) return;
    // With a restore duration of 4 seconds, a frame of 0.02 seconds adds 0.005 of an item.
    SetRestoreProgress(_restoreProgress +
                       static_cast<float>(GetWorld().GetTime().deltaTime) / _restoreDuration);
}

void MedicineStandController::TryTakeItem(bool invokeByPlayer) {
    const PlayerMovement* movement = _playerMovement.Get();
    // Stock and lock are tested here too, whatever the zone was last told, and nothing is taken
    // while the player's movement is disabled.
    if (currCount <= 0 || isLocked || !movement || !movement->Enabled()) return;
    // The count, zone and label change before the inventory and listeners are called, so those see
    // the new stock.
    --currCount;
    if (takeZone) takeZone->SetCanTake(currCount > 0);
    RedrawCount();
    // A take not made by the player still uses up stock and raises onTakeItem, but puts nothing in
    // the player's inventory.
    if (invokeByPlayer && _currMedItemData)
        if (LevelLinkHub* hub = LevelLinkHub::i())
            if (auto* inventory = hub->GetModule<PlayerInventory>())
                inventory->TakeItem(*_currMedItemData, GetObject());
    onTakeItem.Raise();
    if (TutorialTargetController* marker = tutorialTarget.Get()) marker->DeactivateTarget();
}

void MedicineStandController::ChangeLockState(bool newState) {
    if (newState == isLocked) return;
    isLocked = newState;
    if (engine::Object* mark = lockedUI.Get()) {
        const glm::vec3 scale(isLocked ? 1.f : 0.f);
        // Only an active stand animates the mark; an inactive one sets the final scale at once.
        if (GetObject().ActiveInHierarchy())
            CoroutinesHelper::RenewCoroutine(
                *this, _unlockAnimation,
                CoroutinesHelper::AnimateLocalScale(mark, scale, kLockAnimationSeconds));
        else
            mark->SetLocalScale(scale);
    }
    // The zone changes at once and doesn't wait for the mark's animation.
    if (takeZone) {
        takeZone->SetCanTake(!isLocked);
        takeZone->SetForceHide(isLocked);
    }
}
