#pragma once
// Holds medicine of one type and restocks one item per restore time. Each full ring of its take zone gives
// the doctor one item, which flies onto his stack; assistants take from it through the same call.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "hospital/medicine/medicine_items_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class TakeableItemTriggerZone;
class PlayerMovement;
class TutorialTargetController;

class MedicineStandController : public engine::Behaviour {
public:
    static constexpr float kLockAnimationSeconds = 0.25f;

    // Set by the scene.
    MedicineType medicineType{};
    int currCount = 0;
    bool isLocked = false;
    /// Where assistants' items are placed.
    engine::Ref<engine::Object> itemSpawnPosition;
    /// The catalogue; when null the stand's icons are left as they are.
    std::shared_ptr<MedicineItemsData> medItemsData;
    engine::Ref<engine::Image> medicineTypeIcon;
    engine::Ref<engine::Text> countText;
    engine::Ref<TakeableItemTriggerZone> takeZone;
    /// The lock mark, scaled to one when locked and to zero when not.
    engine::Ref<engine::Object> lockedUI;
    /// Cleared by every take.
    engine::Ref<TutorialTargetController> tutorialTarget;
    engine::Event<> onTakeItem;

    int CurrCount() const { return currCount; }
    void SetCurrCount(int count);
    int MaxCount() const { return _maxCount; }
    MedicineType GetMedicineType() const { return medicineType; }
    engine::Object* ItemSpawnPosition() const { return itemSpawnPosition.Get(); }
    float RestoreProgress() const { return _restoreProgress; }
    void SetRestoreProgress(float progress);
    bool IsLocked() const { return isLocked; }

    /// Wired to the take zone.
    void TryTakeItemByPlayer() { TryTakeItem(true); }
    /// Does nothing while the stand is empty or locked, or the doctor cannot act.
    void TryTakeItem(bool invokeByPlayer);
    void ChangeLockState(bool newState);
    void SwitchLockState() { ChangeLockState(!isLocked); }
    /// The count as the label shows it.
    std::string CountLabel() const;

private:
    void Start() override;
    void Update() override;
    void RedrawCount();

    int _maxCount = 0;
    float _restoreDuration = 0;
    const MedicineItemData* _currMedItemData = nullptr;
    float _restoreProgress = 0;
    engine::RoutineHandle _unlockAnimation;
    engine::Ref<PlayerMovement> _playerMovement;
};
