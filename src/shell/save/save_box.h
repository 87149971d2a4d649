#pragma once
// The small profile of the game: which level to load, and the template screens' switches and counters.

#include "framework/prefs/zel_player_prefs.h"

namespace Kelvane {

struct SaveBox {
    bool enableSounds = true;
    bool enableVibro = true;
    /// The level to load, an index into the level list.
    int levelIndex = 0;
    /// The level number the template screens show.
    int displayLevelIndex = 1;
    int coins = 0;
    int leadboardPlace = 24;

    static void Describe(Zelmora::Prefs::PlayerPrefsMembers<SaveBox>& prefs) {
        prefs.Field(&SaveBox::enableSounds, "enableSounds");
        prefs.Field(&SaveBox::enableVibro, "enableVibro");
        prefs.Field(&SaveBox::levelIndex, "levelIndex");
        prefs.Field(&SaveBox::displayLevelIndex, "displayLevelIndex");
        prefs.Field(&SaveBox::coins, "coins");
        prefs.Field(&SaveBox::leadboardPlace, "leadboardPlace");
    }
};

}  // namespace Kelvane
