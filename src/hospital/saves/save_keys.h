#pragma once
// The preference keys of one scene object, named in the scene with their formats. Every entry is read once,
// when the object wakes, with whether it existed then; the code works with the first key of a format (a buy
// zone keeps its remaining price in the first integer key). Saving sets the entry; the next save of the store
// writes it, and the values read at wake stay as they were until the object wakes again.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"

enum class PlayerPrefsFormats { Int = 0, Float = 1, String = 2 };

struct SaveKeyData {
    std::string key;
    PlayerPrefsFormats format = PlayerPrefsFormats::Int;
};

class SaveKeys : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<SaveKeyData> _keys;

    bool IsFirstIntKeyInitialized() const;
    bool IsFirstFloatKeyInitialized() const;
    bool IsFirstStringKeyInitialized() const;
    int GetFirstIntKey() const;
    float GetFirstFloatKey() const;
    std::string GetFirstStringKey() const;
    void SaveFirstKey(int value);
    void SaveFirstKey(float value);
    void SaveFirstKey(const std::string& value);

private:
    template <class V>
    struct Entry {
        std::string key;
        V value{};
        bool existed = false;
    };

    void Awake() override;

    std::vector<Entry<int>> _ints;
    std::vector<Entry<float>> _floats;
    std::vector<Entry<std::string>> _strings;
};
