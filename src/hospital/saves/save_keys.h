#pragma once
// The preference keys of one scene object (a buy zone's remaining price, a staff manager's hires, an idle
// station's level), named by the scene instead of built in code. Every listed entry is read once, when the
// object wakes, and remembered with whether it existed then; the code works with the first key of a format.
// Saving sets the entry only: the store reaches the disk with the next save that anyone asks for, and the
// remembered values stay those of the wake.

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
    template <class T>
    struct Entry {
        std::string key;
        T value{};
        bool existed = false;
    };

    // Set by the scene.
    std::vector<SaveKeyData> keys;

    bool IsFirstIntKeyInitialized() const;
    bool IsFirstFloatKeyInitialized() const;
    bool IsFirstStringKeyInitialized() const;
    /// The value read at wake: 0, 0 or empty for a key that did not exist.
    int GetFirstIntKey() const;
    float GetFirstFloatKey() const;
    std::string GetFirstStringKey() const;
    /// Sets the entry of the first key of the format; nothing when the list has none.
    void SaveFirstKey(int value) const;
    void SaveFirstKey(float value) const;
    void SaveFirstKey(const std::string& value) const;

    /// The same for the first key of the format whose name ends with postfix.
    bool IsIntKeyPostfixInitialized(const std::string& postfix) const;
    bool IsFloatKeyPostfixInitialized(const std::string& postfix) const;
    bool IsStringKeyPostfixInitialized(const std::string& postfix) const;
    int GetIntKeyPostfix(const std::string& postfix) const;
    float GetFloatKeyPostfix(const std::string& postfix) const;
    std::string GetStringKeyPostfix(const std::string& postfix) const;
    void SaveKeyPostfix(const std::string& postfix, int value) const;
    void SaveKeyPostfix(const std::string& postfix, float value) const;
    void SaveKeyPostfix(const std::string& postfix, const std::string& value) const;

    /// Logs every other SaveKeys of the loaded scenes whose first listed key equals this one's.
    void FindAnotherObjectsWithSameFirstKey() const;

    const std::vector<Entry<int>>& Ints() const { return _ints; }
    const std::vector<Entry<float>>& Floats() const { return _floats; }
    const std::vector<Entry<std::string>>& Strings() const { return _strings; }

private:
    void Awake() override;

    // In the order of the list, so the first of a format is the earliest row of that format.
    std::vector<Entry<int>> _ints;
    std::vector<Entry<float>> _floats;
    std::vector<Entry<std::string>> _strings;
};
