#pragma once
// Turns the base prices of the cost tables into the prices paid, through one global cost multiplier, and
// keeps every price holder current: a holder registers a listener when it starts, reads its price again
// whenever the multiplier changes, and unregisters when it goes. It is also the buy zones' one entry to both
// wallets.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "hospital/wallet/money_type.h"

class CostsConfig;

enum class EconomicScriptWithCallback {
    Sector = 0,
    SectorZone = 1,
    Bunk = 2,
    AssistantStand = 3,
    AssistantSpeedUpgrades = 4,
    AssistantsCanTakeMoneyUpgrade = 5,
    IdlePointUprade = 6,
    CabinetUpgrade = 7
};

class EconomicManager : public engine::Behaviour {
public:
    static engine::Event<>& onUpdateCostMultiplier();
    static float CostMultiplier();
    static void SetCostMultiplier(float multiplier);
    static float GlobalCostMultiplier();

    /// Adds the listener and returns the price now.
    template <class T>
    static int RegisterEconomicScriptWithCallback(EconomicScriptWithCallback kind, const std::string& key,
                                                  int index, T* owner, void (T::*listener)(),
                                                  const CostsConfig* customTable = nullptr) {
        onUpdateCostMultiplier().Subscribe(owner, listener);
        return GetActualCostForEconomicScriptWithCallback(kind, key, index, customTable);
    }
    template <class T>
    static void UnregisterCostCallback(T* owner, void (T::*listener)()) {
        onUpdateCostMultiplier().Unsubscribe(owner, listener);
    }
    /// The multiplied price of a one-price kind; 0 for the list kinds.
    static int GetActualCostForEconomicScriptWithCallback(EconomicScriptWithCallback kind,
                                                          const std::string& key, int index,
                                                          const CostsConfig* customTable = nullptr);
    static int GetMultipliedCost(int cost);

    static int GetMoneyValue(MoneyType type);
    static bool TrySpendMoney(MoneyType type, int amount);
    /// The icon-font glyph of the currency.
    static const char* GetCurrencyIcon(MoneyType type);
};
