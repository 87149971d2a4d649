#pragma once
// Turns the base prices of the cost tables into the prices the player pays, through one global cost
// multiplier set from the remote configuration, and keeps every price holder current: a holder registers a
// listener when it starts, reads its price again whenever the multiplier changes, and unregisters when it is
// destroyed. It is also the buy zones' one entry for balances, spending and currency icons by MoneyType.
// The pricing state is static and belongs to the run.

#include <string>
#include <vector>

#include "engine/canvas/texture.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "hospital/wallet/money_type.h"

class CostsConfig;

/// Price kinds whose holders follow the multiplier.
enum class EconomicScriptWithCallback {
    Sector = 0,
    SectorZone = 1,
    Bunk = 2,
    AssistantStand = 3,
    AssistantSpeedUpgrades = 4,
    AssistantsCanTakeMoneyUpgrade = 5,
    IdlePointUprade = 6,
    CabinetUpgrade = 7,
};

/// Prices asked for at the moment of a purchase on a screen.
enum class EconomicScriptWithoutCallback { AssistantsCosts = 0 };

/// One icon of the currency atlas, found by name.
struct NamedSprite {
    std::string name;
    engine::Sprite sprite;
};

class EconomicManager : public engine::Behaviour {
public:
    // Set by the scene.
    /// Values for the two designer actions UpdateCostMultiplier and UpdateSegmmentCostMultiplier.
    float newCostMultiplier = 1;
    float newSegmentCostMultiplier = 1;
    /// The currency icons, named "Money" and "Key".
    std::vector<NamedSprite> moneyIconSpriteAtlas;

    static EconomicManager* i();
    static engine::Event<>& onUpdateCostMultiplier();

    static float CostMultiplier();
    static bool UseSegmentEconomic();
    static float CostPlayerSegmentsMultiplier();
    /// Each setter stores its value, recomputes the global multiplier and raises onUpdateCostMultiplier.
    static void SetCostMultiplier(float multiplier);
    static void SetUseSegmentEconomic(bool use);
    static void SetCostPlayerSegmentsMultiplier(float multiplier);
    static float GlobalCostMultiplier();
    static void SetGlobalCostMultiplier(float multiplier);

    /// Applies what the remote configuration gave (RemoteEconomy): the cost multiplier, the segment switch
    /// and the segment divisors, in that order.
    static void ApplyRemoteEconomy();

    void UpdateCostMultiplier();
    void UpdateSegmmentCostMultiplier();

    /// A base price as the player pays it: multiplied, truncated, and above 200 rounded up to a whole 100.
    static int GetMultipliedCost(int cost);
    /// The same for each element; the list itself when no multiplier applies.
    static std::vector<int> GetMultipliedCost(const std::vector<int>& costs);

    /// The price of a one-price kind (Sector, SectorZone, Bunk, AssistantStand,
    /// AssistantsCanTakeMoneyUpgrade) from the custom table, or from the level's; 0 for the other kinds. A
    /// missing row or index is logged and gives 0.
    static int GetActualCostForEconomicScriptWithCallback(EconomicScriptWithCallback kind,
                                                          const std::string& key, int index,
                                                          const CostsConfig* customConfig = nullptr);
    /// The price list of a list kind (AssistantSpeedUpgrades, IdlePointUprade, CabinetUpgrade); empty for
    /// the other kinds.
    static std::vector<int> GetActualCostsForEconomicScriptWithCallback(EconomicScriptWithCallback kind,
                                                                        const std::string& key, int index,
                                                                        const CostsConfig* customConfig = nullptr);
    /// The hire price of the index-th assistant of the room, from the level's table.
    static int GetActualCostForUIPurchases(EconomicScriptWithoutCallback kind, const std::string& key, int index);

    /// Adds the listener to onUpdateCostMultiplier and returns the current price.
    template <class T>
    static int RegisterEconomicScriptWithCallback(EconomicScriptWithCallback kind, const std::string& key,
                                                  int index, T* owner, void (T::*listener)(),
                                                  const CostsConfig* customConfig = nullptr) {
        onUpdateCostMultiplier().Subscribe(owner, listener);
        return GetActualCostForEconomicScriptWithCallback(kind, key, index, customConfig);
    }
    template <class T>
    static std::vector<int> RegisterEconomicScriptWithListAndCallback(EconomicScriptWithCallback kind,
                                                                      const std::string& key, int index,
                                                                      T* owner, void (T::*listener)(),
                                                                      const CostsConfig* customConfig = nullptr) {
        onUpdateCostMultiplier().Subscribe(owner, listener);
        return GetActualCostsForEconomicScriptWithCallback(kind, key, index, customConfig);
    }
    template <class T>
    static void UnregisterCostCallback(T* owner, void (T::*listener)()) {
        onUpdateCostMultiplier().Unsubscribe(owner, listener);
    }

    static int GetMoneyValue(MoneyType type);
    static bool TrySpendMoney(MoneyType type, int amount);
    /// The icon named after the currency, or none when the first scene has no economy or no such icon.
    static engine::Sprite GetCurrencyIcon(MoneyType type);

private:
    void Awake() override;
    void OnDestroy() override;
};
