#include "hospital/saves/save_keys.h"

#include "engine/core/console.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"

namespace {
template <class E>
bool Existed(const std::vector<E>& entries) {
    return !entries.empty() && entries.front().existed;
}
template <class E>
auto First(const std::vector<E>& entries) -> decltype(E::value) {
    return entries.empty() ? decltype(E::value){} : entries.front().value;
}
}  // namespace

void SaveKeys::Awake() {
    if (_keys.empty() || _keys.front().key.empty()) engine::Console::Error("Bad save key", &GetObject());
    engine::PrefsStore& prefs = GetWorld().Prefs();
    for (const SaveKeyData& row : _keys) {
        const bool existed = prefs.HasKey(row.key);
        switch (row.format) {
            case PlayerPrefsFormats::Int:
                _ints.push_back({row.key, prefs.GetInt(row.key, 0), existed});
                break;
            case PlayerPrefsFormats::Float:
                _floats.push_back({row.key, prefs.GetFloat(row.key, 0), existed});
                break;
            case PlayerPrefsFormats::String:
                _strings.push_back({row.key, prefs.GetString(row.key, ""), existed});
                break;
        }
    }
}

bool SaveKeys::IsFirstIntKeyInitialized() const {
    return Existed(_ints);
}
bool SaveKeys::IsFirstFloatKeyInitialized() const {
    return Existed(_floats);
}
bool SaveKeys::IsFirstStringKeyInitialized() const {
    return Existed(_strings);
}
int SaveKeys::GetFirstIntKey() const {
    return First(_ints);
}
float SaveKeys::GetFirstFloatKey() const {
    return First(_floats);
}
std::string SaveKeys::GetFirstStringKey() const {
    return First(_strings);
}

void SaveKeys::SaveFirstKey(int value) {
    if (!_ints.empty()) GetWorld().Prefs().SetInt(_ints.front().key, value);
}
void SaveKeys::SaveFirstKey(float value) {
    if (!_floats.empty()) GetWorld().Prefs().SetFloat(_floats.front().key, value);
}
void SaveKeys::SaveFirstKey(const std::string& value) {
    if (!_strings.empty()) GetWorld().Prefs().SetString(_strings.front().key, value);
}
