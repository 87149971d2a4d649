#pragma once
// The level's boosters as the game builds them, for tests of what a VIP day changes: its timing and factors
// set as the remote configuration would, the module added before the level's locator wakes.

#include "content/scenes/boosters.h"
#include "engine/scene/scene.h"
#include "progression/boosters/in_game_bonuses.h"
#include "shell/parameters/game_parameters_hub.h"

namespace testing_support {

struct VipDayFactors {
    float staff = 1.5f;
    float pickup = 1.5f;
    float patients = 1.5f;
};

/// Boosters whose VIP day lasts `seconds` once applied.
inline InGameBonuses& AddVipDayBoosters(engine::Scene& scene, LevelLinkHub& hub, float seconds,
                                        VipDayFactors factors = {}) {
    GameParametersHub::AddIngameBonus({InGameBonuses::kVipDay, 1000, seconds});
    GameParametersHub::Fields& values = GameParametersHub::Values();
    values.ingameBonus_vipDay_speedMultiplier = factors.staff;
    values.ingameBonus_vipDay_pickupSpeedMultiplier = factors.pickup;
    values.ingameBonus_vipDay_patientsSpeedMultiplier = factors.patients;
    return content::AddBoosters(scene, hub);
}

}  // namespace testing_support
