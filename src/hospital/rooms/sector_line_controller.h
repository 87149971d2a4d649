#pragma once
// A line of bunks. A line may hide one key: the first bunk of it bought in play, among those unbought when the
// level loaded and chosen at random, throws its loot, once for the player's lifetime. A line found all bought
// with its key never given gives it at once.

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class BunkController;

class SectorLineController : public engine::Behaviour {
public:
    static constexpr const char* kDropKeyFormat = "SectorZoneUsedRandomDrop_{}_{}";

    // Set by the scene.
    std::vector<engine::Ref<BunkController>> bunks;

    const std::vector<engine::Ref<BunkController>>& Bunks() const { return bunks; }
    int LineIndex() const { return _lineIndex; }
    bool UseDrop() const { return _useDrop; }
    const std::string& DropSaveKey() const { return _dropSaveKey; }
    /// The chosen bunk, or -1.
    int IndexOfBunkWithKey() const { return _indexOfBunkWithKey; }

    /// Set by the room hub when the level wakes.
    void Initilize(const std::string& roomName, int lineIndex, bool useDrop);
    void OnUnlockBunkWithKey();

private:
    void Start() override;

    std::string _roomName;
    int _lineIndex = 0;
    bool _useDrop = false;
    std::string _dropSaveKey;
    int _indexOfBunkWithKey = -1;
};
