/*
 * Settles at start whether the line still owes a key, then either listens to one random unbought
 * bunk or pays out directly. The hub must call Initilize before Start, as the save key and the
 * drop flag come from there.
 */
#include "hospital/rooms/sector_line_controller.h"

#include <fmt/format.h>

#include "engine/prefs/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/wallet/key_flight.h"

void SectorLineController::Initilize(const std::string& roomName, int lineIndex, bool useDrop) {
    _roomName = roomName;
    _lineIndex = lineIndex;
    _useDrop = useDrop;
    _dropSaveKey = fmt::format(kDropKeyFormat, roomName, lineIndex);
}

void SectorLineController::Start() {
    engine::PrefsStore& store = GetWorld().Prefs();
    // An empty room name means the line was never numbered by a hub.
    if (_roomName.empty() || store.HasKey(_dropSaveKey) || !_useDrop || bunks.empty() || _lineIndex <= 0)
        return;
    std::vector<int> unbought;
    for (size_t i = 0; i < bunks.size(); ++i)
        if (bunks[i] && !bunks[i]->IsBoughtInSaves()) unbought.push_back(static_cast<int>(i));
    if (!unbought.empty()) {
        const int pick = GetWorld().Rules().Range(0, static_cast<int>(unbought.size()));
        // The pick is a position in unbought, not in bunks: with bunks 1 and 3 unbought, a pick of
        // 1 selects bunk 3.
        _indexOfBunkWithKey = unbought[static_cast<size_t>(pick)];
        bunks[static_cast<size_t>(_indexOfBunkWithKey)]->onBought.Subscribe(
            this, &SectorLineController::OnUnlockBunkWithKey);
        return;
    }
    store.SetInt(_dropSaveKey, 1);
    store.Save();
    FlyKeysToCounter(GetObject().Position(), 1);
}

void SectorLineController::OnUnlockBunkWithKey() {
    engine::PrefsStore& store = GetWorld().Prefs();
    // The stored entry blocks a second drop if this is called again.
    if (store.HasKey(_dropSaveKey)) return;
    store.SetInt(_dropSaveKey, 1);
    store.Save();
    if (_indexOfBunkWithKey >= 0) bunks[static_cast<size_t>(_indexOfBunkWithKey)]->SpawnDrop();
}
