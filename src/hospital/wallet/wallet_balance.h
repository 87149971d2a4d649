#pragma once
// The rule that both wallets follow. A balance belongs to the run; its entry in the preferences store is set
// at every change, so any save of the store holds the balance together with whatever it bought, and only the
// save to disk waits: a second after the last change, and never longer than kMaxSaveDelay under steady income.
// Nothing is written before the balance was loaded, so a change made before the wallet starts never
// overwrites a saved balance. Balances saturate and never wrap.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class WalletBalance {
public:
    /// A run of changes is saved once, this long after the last of them...
    static constexpr double kSaveDelay = 1;
    /// ...but no later than this after the first change that is not on disk yet.
    static constexpr double kMaxSaveDelay = 4;

    explicit WalletBalance(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    int Value() const { return _value; }
    engine::Event<>& OnUpdate() { return _onUpdate; }
    bool CheckBalance() const { return _checkBalance; }
    bool IsLoaded() const { return _loaded; }
    bool IsSavePending() const { return _needSave; }

    /// Stores the value, sets the entry (once loaded), raises the change event and schedules the save.
    void Set(int value);
    /// Adds, saturating at the ends of int.
    void Add(int amount);
    /// With the check on, false and no change when the balance is smaller than the amount.
    bool TrySpend(int amount);

    /// The wallet's start: reads the entry (startValue when it is missing) and keeps what was earned before.
    /// Returns the balance.
    int Load(int startValue, bool checkBalance);
    /// The haptic of money or keys received, once the first level has started.
    static void PlayMoneyHaptic();

    /// Every frame: saves the store once the scheduled time has passed.
    void Tick();
    /// Sets the entry and saves the store now (destruction, pause, quit).
    void SaveNow();

private:
    void WriteEntry() const;

    std::string _key;
    int _value = 0;
    engine::Event<> _onUpdate;
    bool _checkBalance = false;
    bool _loaded = false;
    bool _needSave = false;
    double _timeToNextSave = 0;
    double _saveDeadline = 0;
};

/// What both wallet behaviours do with their balance: load it when they start, save it when the time comes,
/// and at once when they are destroyed, the app pauses or resumes, or it quits.
class WalletBehaviour : public engine::Behaviour {
protected:
    virtual WalletBalance& Balance() const = 0;
    /// Loads the balance with the behaviour's own start value and balance check.
    virtual void LoadBalance() = 0;

private:
    void Start() override { LoadBalance(); }
    void Update() override { Balance().Tick(); }
    void OnDestroy() override { Balance().SaveNow(); }
    void OnApplicationPause(bool) override { Balance().SaveNow(); }
    void OnApplicationQuit() override { Balance().SaveNow(); }
};
