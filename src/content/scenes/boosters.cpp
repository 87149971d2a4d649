/*
 * Sets up the roller skates and the VIP day as entries of one bonus module and turns their events
 * into switches on the doctor, the doctor's inventory and the VIP-day effects. AddBoosters builds
 * the module and subscribes the handlers; the doctor's modules are looked up through the level's
 * hub only when an event fires. EquipRoomsForVipDays is a separate pass over finished rooms that
 * fills in the patient and the assistant a VIP day needs.
 */
#include "content/scenes/boosters.h"

#include <memory>

#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/scenes/room_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/people_poses.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/patients/patients_prefabs_data.h"
#include "hospital/player/cash_magnet.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/staff/assistant_controller.h"
#include "hospital/staff/assistant_inventory.h"
#include "hospital/staff/assistant_movement.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/staff/vip_day_effects_controller.h"
#include "progression/boosters/in_game_bonuses.h"
#include "shell/level/level_link_hub.h"

namespace content {

namespace {

namespace palette = models::palette;

constexpr float kVipDayStaffSpeed = 3.2f;
/// The VIP day's staff come in its purple.
constexpr models::PersonLook kVipDayStaffLook{.role = models::Role::Nurse,
                                              .skin = palette::kSkinTan,
                                              .shirt = palette::kShirtPurple,
                                              .hair = models::HairStyle::Bun,
                                              .hairColor = palette::kHairDark};

// Looked up afresh at each event, because this module is listed before the doctor and there may be
// nothing to find during setup. Null means no hub or no such module, and the callers then skip
// that step.
PlayerMovement* Movement() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<PlayerMovement>() : nullptr;
}
PlayerInventory* Inventory() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<PlayerInventory>() : nullptr;
}

void VipDayAssistant(engine::Object& root) {
    BuildAssistant(root, kVipDayStaffLook, kVipDayStaffSpeed);
}

}  // namespace

InGameBonuses& AddBoosters(engine::Scene& scene, LevelLinkHub& hub) {
    engine::Object* root = scene.CreateRoot("InGameBonuses");
    // The module reads its list when it wakes: asleep until the list is made, also in a scene awake already.
    root->SetActive(false);
    auto& boosters = root->AddComponent<InGameBonuses>();
    auto& effects = root->AddComponent<VipDayEffectsController>();
    // The hub's list keeps the order of these calls, so where AddBoosters is called decides the
    // module's place in it.
    hub.modules.emplace_back(&boosters);

    InGameBonus& skates = boosters.Add(InGameBonuses::kRollerSkates, true, true);
    skates.description = "The doctor rolls faster";
    skates.onAdReward.Subscribe(&boosters, [] {
        if (PlayerMovement* movement = Movement()) movement->SetRollersBoostActivated(true);
    });
    skates.onDeactivated.Subscribe(&boosters, [] {
        if (PlayerMovement* movement = Movement()) movement->SetRollersBoostActivated(false);
    });

    InGameBonus& vipDay = boosters.Add(InGameBonuses::kVipDay, true, true);
    vipDay.description = "Everyone hurries, VIP patients come and more staff help";
    // A reference that can be tested, held by value in the handlers, so that they can tell when
    // the effects component is gone.
    engine::Ref<VipDayEffectsController> relay(&effects);
    // One function for both directions, so that whatever a VIP day switches on is also switched
    // off. The doctor comes first, since a missing relay ends the function early.
    auto apply = [relay](bool on) {
        if (PlayerMovement* movement = Movement()) movement->SetVipDayActivated(on);
        if (PlayerInventory* inventory = Inventory()) inventory->SetVipDayActivated(on);
        if (!relay) return;
        if (on)
            relay->OnActivate();
        else
            relay->OnDeactivate();
    };
    vipDay.onAdReward.Subscribe(&boosters, [apply] { apply(true); });
    vipDay.onDeactivated.Subscribe(&boosters, [apply] { apply(false); });
    root->SetActive(true);
    return boosters;
}

void EquipRoomsForVipDays(engine::Scene& scene, LevelLinkHub& hub) {
    std::shared_ptr<PatientsPrefabsData> prefabs;
    // There is no break, so the last matching asset wins. With none, patients are left alone but
    // assistants are still handed out.
    for (const auto& asset : hub.parameters)
        if (auto found = std::dynamic_pointer_cast<PatientsPrefabsData>(asset)) prefabs = found;
    for (int i = 0; i < scene.RootCount(); ++i) {
        engine::Object& root = *scene.Root(i);
        for (PatientSpawnManager* spawner : root.GetComponentsInChildren<PatientSpawnManager>(true)) {
            // A patient already set is kept, so a second call changes nothing there. Otherwise the
            // room's first status decides: with two statuses listed, the first one's prefab is
            // used, and if none is found the field stays empty.
            if (spawner->vipDayPatientPrefab || !prefabs || spawner->availableStatuses.empty()) continue;
            if (const engine::Template* own = prefabs->Find(spawner->availableStatuses.front()))
                spawner->vipDayPatientPrefab = *own;
        }
        for (AssistantsManager* staff : root.GetComponentsInChildren<AssistantsManager>(true))
            if (!staff->vipAssistantsPrefab) staff->vipAssistantsPrefab = VipDayAssistant;
    }
}

}  // namespace content
