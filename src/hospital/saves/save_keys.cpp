/*
 * Loads the listed preferences once, in Awake, into three lists by format, and serves reads from
 * those lists. Saving goes straight to the store and leaves the loaded entry as it was, so a
 * getter keeps returning the value found at load. Entries are addressed either as the first of
 * their type or by the end of their key. An address that matches nothing reads as a default and
 * ignores writes.
 */
#include "hospital/saves/save_keys.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "engine/core/console.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace {

engine::PrefsStore& Store() {
    return engine::World::Current().Prefs();
}

// The size check comes first, since the subtraction would wrap around for a postfix longer than
// the text.
bool EndsWith(const std::string& text, const std::string& postfix) {
    return text.size() >= postfix.size() &&
           text.compare(text.size() - postfix.size(), postfix.size(), postfix) == 0;
}

// First within one format, not the first row: for a Float row followed by an Int row, the first
// int entry comes from the second row.
template <class T>
const SaveKeys::Entry<T>* First(const std::vector<SaveKeys::Entry<T>>& entries) {
    return entries.empty() ? nullptr : &entries.front();
}

template <class T>
const SaveKeys::Entry<T>* WithPostfix(const std::vector<SaveKeys::Entry<T>>& entries,
                                      const std::string& postfix) {
    // The earliest match in list order wins, so a postfix should be long enough to be unique: "1"
    // also matches a key ending in "_11". An empty postfix matches the first entry.
    for (const auto& entry : entries)
        if (EndsWith(entry.key, postfix)) return &entry;
    return nullptr;
}

template <class T>
bool Existed(const SaveKeys::Entry<T>* entry) {
    return entry && entry->existed;
}

// A missing entry gives 0 or an empty string, which looks the same as a stored one; the
// Initialized questions tell them apart.
template <class T>
T ValueOf(const SaveKeys::Entry<T>* entry) {
    return entry ? entry->value : T{};
}

// The overloads differ by entry type, so a value can't reach a key of another format. They set the
// value without calling Save() on the store.
void Write(const SaveKeys::Entry<int>* entry, int value) {
    if (entry) Store().SetInt(entry->key, value);
}
void Write(const SaveKeys::Entry<float>* entry, float value) {
    if (entry) Store().SetFloat(entry->key, value);
}
void Write(const SaveKeys::Entry<std::string>* entry, const std::string& value) {
    if (entry) Store().SetString(entry->key, value);
}

}  // namespace

void SaveKeys::Awake() {
    // With no first key the object saves nothing: an entry under an empty name would be shared by every such
    // object of every level.
    if (keys.empty() || keys.front().key.empty()) {
        engine::Console::Error("Bad save key", this);
        // Leaves all three lists empty, so later reads give defaults and later writes do nothing.
        return;
    }
    const engine::PrefsStore& store = Store();
    std::set<std::pair<std::string, PlayerPrefsFormats>> listed;
    for (const SaveKeyData& row : keys) {
        // An empty row further down costs just that row; the rest still load.
        if (row.key.empty()) {
            engine::Console::Error("Bad save key", this);
            continue;
        }
        // Key and format together make a duplicate: the same name listed as Int and as Float
        // passes as two entries, while a second Int row is dropped.
        if (!listed.insert({row.key, row.format}).second) {
            engine::Console::Error(
                fmt::format("Save key \"{}\" is listed twice; the first row counts", row.key), this);
            continue;
        }
        // Recorded next to the value because the fallback read below can't tell a missing entry
        // from a stored 0.
        const bool existed = store.HasKey(row.key);
        switch (row.format) {
            case PlayerPrefsFormats::Int:
                _ints.push_back({row.key, store.GetInt(row.key, 0), existed});
                break;
            case PlayerPrefsFormats::Float:
                _floats.push_back({row.key, store.GetFloat(row.key, 0), existed});
                break;
            case PlayerPrefsFormats::String:
                _strings.push_back({row.key, store.GetString(row.key, ""), existed});
                break;
        }
    }
}

bool SaveKeys::IsFirstIntKeyInitialized() const {
    return Existed(First(_ints));
}
bool SaveKeys::IsFirstFloatKeyInitialized() const {
    return Existed(First(_floats));
}
bool SaveKeys::IsFirstStringKeyInitialized() const {
    return Existed(First(_strings));
}
int SaveKeys::GetFirstIntKey() const {
    return ValueOf(First(_ints));
}
float SaveKeys::GetFirstFloatKey() const {
    return ValueOf(First(_floats));
}
std::string SaveKeys::GetFirstStringKey() const {
    return ValueOf(First(_strings));
}
// The argument's type chooses the list: an int goes to the first Int entry, a float to the first
// Float entry.
void SaveKeys::SaveFirstKey(int value) const {
    Write(First(_ints), value);
}
void SaveKeys::SaveFirstKey(float value) const {
    Write(First(_floats), value);
}
void SaveKeys::SaveFirstKey(const std::string& value) const {
    Write(First(_strings), value);
}

bool SaveKeys::IsIntKeyPostfixInitialized(const std::string& postfix) const {
    return Existed(WithPostfix(_ints, postfix));
}
bool SaveKeys::IsFloatKeyPostfixInitialized(const std::string& postfix) const {
    return Existed(WithPostfix(_floats, postfix));
}
bool SaveKeys::IsStringKeyPostfixInitialized(const std::string& postfix) const {
    return Existed(WithPostfix(_strings, postfix));
}
// Returns the value from load, even after SaveKeyPostfix has stored another under the same key.
int SaveKeys::GetIntKeyPostfix(const std::string& postfix) const {
    return ValueOf(WithPostfix(_ints, postfix));
}
float SaveKeys::GetFloatKeyPostfix(const std::string& postfix) const {
    return ValueOf(WithPostfix(_floats, postfix));
}
std::string SaveKeys::GetStringKeyPostfix(const std::string& postfix) const {
    return ValueOf(WithPostfix(_strings, postfix));
}
void SaveKeys::SaveKeyPostfix(const std::string& postfix, int value) const {
    Write(WithPostfix(_ints, postfix), value);
}
void SaveKeys::SaveKeyPostfix(const std::string& postfix, float value) const {
    Write(WithPostfix(_floats, postfix), value);
}
void SaveKeys::SaveKeyPostfix(const std::string& postfix, const std::string& value) const {
    Write(WithPostfix(_strings, postfix), value);
}

// A diagnostic that changes nothing: it walks each root of the loaded scenes, inactive children
// included, and logs the objects whose first key equals this one's.
void SaveKeys::FindAnotherObjectsWithSameFirstKey() const {
    if (keys.empty()) return;
    int matches = 0;
    for (const auto& scene : engine::World::Current().Scenes().Loaded())
        for (int r = 0; r < scene->RootCount(); ++r)
            for (SaveKeys* other : scene->Root(r)->GetComponentsInChildren<SaveKeys>(true)) {
                // Compares the rows as set, not the loaded entries, so it also works on objects
                // that haven't woken.
                if (other == this || other->keys.empty() || other->keys.front().key != keys.front().key)
                    continue;
                engine::Console::Info("Object with equal first key", other);
                ++matches;
            }
    // Finding no match is logged as an error, so the search never ends silently once this object
    // has a key row.
    if (matches == 0) engine::Console::Error("Search saveKeys scripts with equal first key failed!", this);
}
