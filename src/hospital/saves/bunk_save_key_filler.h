#pragma once
// Names a bunk's saved key after its room and its number in the room, so that a level's many bunks never
// share a key and the world model finds each one under the same name: the remaining price of the bunk's own
// buy zone lives in "<room>_Bunk_<index>". The scene builder fills each bunk it lays, before the bunk's
// objects wake and read their keys.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

class BunkController;
class SaveKeys;

class BunkSaveKeyFiller : public engine::Behaviour {
public:
    static constexpr const char* kKeyFormat = "{}_Bunk_{}";

    // Set by the scene.
    int bunkIndex = 0;
    engine::Ref<BunkController> bunkController;
    /// The keys of the bunk's buy zone.
    engine::Ref<SaveKeys> saveKeys;

    /// The saved key of the bunk with this number in the room.
    static std::string KeyOf(const std::string& roomName, int index);

    /// Makes the bunk's key its only one; false, saying what is missing, without a bunk or keys to fill.
    bool FillKeys();
};
