#pragma once
// The level's boosters: it offers each scheduled booster's button once its wait has passed and a rewarded
// advert is ready, starts the booster when the button is pressed, and ends it when its time is up. What a
// booster does hangs on its record's events, wired by the level; the patients and spawners ask whether the
// VIP day runs.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "progression/boosters/in_game_bonus.h"

class InGameBonuses : public engine::Behaviour {
public:
    static constexpr const char* kRollerSkates = "RS";
    static constexpr const char* kVipDay = "VipDay";

    // Set by the scene.
    bool debug = false;
    /// Names must differ, and the booster overlay must hold a button of each name.
    std::vector<std::unique_ptr<InGameBonus>> inGameBonuses;

    /// Adds a record to the level's list; for the scene, before the module wakes.
    InGameBonus& Add(std::string name, bool activeOnStart, bool withAd);

    /// The record of that name; null for an unknown name or before the module has woken.
    InGameBonus* GetBonus(const std::string& name) const;
    /// Starts that booster as a free press, with no ticket or advert; hides its button if it was out.
    void ForceApplyBonus(const std::string& name);
    /// Puts the booster on the schedule, or takes it off.
    void ActivateBonus(const std::string& name);
    void DeactivateBonus(const std::string& name);
    void ForceShowWithAd(const std::string& name);
    void ForceShowWithoutAd(const std::string& name);
    /// Every record takes its timing from the remote configuration again.
    void ConfigureByConfigs();

    /// Whether the current level's booster of that name runs; false with no level or no such booster.
    static bool IsRunning(const std::string& name);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::unordered_map<std::string, InGameBonus*> _inGameBonusDictionary;
    std::vector<InGameBonus*> _activeBonuses;
    bool _built = false;
};
