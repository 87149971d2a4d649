/*
 * Funnels adding, spending and loading through Set, which updates the value, the preferences entry
 * and the listeners, then schedules a disk save that Tick or SaveNow carries out. Load must run
 * before anything can be stored: until then WriteEntry and SaveNow do nothing.
 */
#include "hospital/wallet/wallet_balance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/rooms/level_controller.h"
#include "services/haptics/vibro_manager.h"

namespace {
int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
}  // namespace

void WalletBalance::Set(int value) {
    _value = value;
    WriteEntry();
    _onUpdate.Raise();
    const double now = engine::World::Current().GetTime().time;
    // The first unsaved change fixes the deadline, and later ones can only push the save up to it:
    // with changes at 10, 10.5 and every half second after, the save comes just after 14.
    if (!_needSave) _saveDeadline = now + kMaxSaveDelay;
    _timeToNextSave = std::min(now + kSaveDelay, _saveDeadline);
    _needSave = true;
}

void WalletBalance::Add(int amount) {
    Set(Saturate(static_cast<int64_t>(_value) + amount));
}

bool WalletBalance::TrySpend(int amount) {
    if (_checkBalance && _value < amount) return false;
    Set(Saturate(static_cast<int64_t>(_value) - amount));
    return true;
}

int WalletBalance::Load(int startValue, bool checkBalance) {
    _checkBalance = checkBalance;
    const int stored = engine::World::Current().Prefs().GetInt(_key, startValue);
    // What was earned before the first load is kept on top of the saved balance; a later wallet start finds
    // the entry already up to date.
    const int earlier = _loaded ? 0 : _value;
    // Must be set before the call to Set below, since WriteEntry skips the entry while the balance
    // is not loaded.
    _loaded = true;
    Set(Saturate(static_cast<int64_t>(stored) + earlier));
    return _value;
}

void WalletBalance::Tick() {
    if (!_needSave || engine::World::Current().GetTime().time <= _timeToNextSave) return;
    SaveNow();
}

void WalletBalance::SaveNow() {
    if (!_loaded) return;
    _needSave = false;
    WriteEntry();
    engine::World::Current().Prefs().Save();
}

void WalletBalance::WriteEntry() const {
    if (_loaded) engine::World::Current().Prefs().SetInt(_key, _value);
}

void WalletBalance::PlayMoneyHaptic() {
    if (!LevelController::IsZelEngineInjected()) return;
    if (Fenwyn::VibroManager* haptics = Fenwyn::VibroManager::Current()) haptics->RecieveMoney();
}
