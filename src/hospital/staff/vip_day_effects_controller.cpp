/*
 * Raises the same two events at both ends of the VIP day; they carry no state, so listeners must
 * find out for themselves whether it is on.
 */
#include "hospital/staff/vip_day_effects_controller.h"

#include "hospital/patients/patient_controller.h"
#include "hospital/staff/assistants_manager.h"

void VipDayEffectsController::OnActivate() {
    PatientController::recalculateSpeed().Raise();
    AssistantsManager::onVipDayStateChanged().Raise();
}

void VipDayEffectsController::OnDeactivate() {
    PatientController::recalculateSpeed().Raise();
    AssistantsManager::onVipDayStateChanged().Raise();
}
