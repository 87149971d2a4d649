/*
 * Credits one key per pickup, either through the flight to the counter or directly.
 */
#include "hospital/wallet/key_item_controller.h"

#include "hospital/wallet/key_flight.h"
#include "hospital/wallet/player_keys.h"

void KeyItemController::OnCollect() {
    FlyKeysToCounter(GetObject().Position(), 1);
}

void KeyItemController::InstantCollect() {
    PlayerKeys::AddKeys(1);
}
