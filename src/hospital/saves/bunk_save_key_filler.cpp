/*
 * Builds a bunk's key from room name and index and writes it into the zone's SaveKeys, which must
 * happen before SaveKeys::Awake reads its rows.
 */
#include "hospital/saves/bunk_save_key_filler.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/saves/save_keys.h"

std::string BunkSaveKeyFiller::KeyOf(const std::string& roomName, int index) {
    return fmt::format(kKeyFormat, roomName, index);
}

bool BunkSaveKeyFiller::FillKeys() {
    if (!bunkController || !saveKeys) {
        engine::Console::Error("The bunk key filler needs its bunk and the SaveKeys of the bunk's buy zone.",
                               this);
        return false;
    }
    // Replaces the whole list, so rows set earlier are gone.
    saveKeys->keys = {
        {.key = KeyOf(bunkController->RoomName(), bunkIndex), .format = PlayerPrefsFormats::Int}};
    return true;
}
