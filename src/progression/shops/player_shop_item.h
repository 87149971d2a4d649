#pragma once
// One entry of the player's shops: an upgrade bought level by level, or a skin owned once. The editor data
// names it; the registry fills its levels and prices.

#include <climits>
#include <string>
#include <vector>

#include "engine/core/event.h"

enum class ShopType { Upgrade = 0, Skin = 1 };

struct PlayerShopItem {
    std::string displayNameTranslationKey;
    /// The preference key of the saved level; for upgrades also the key of the price row.
    std::string configName;
    /// The icon's name in the screen's atlas.
    std::string sprite;
    int id = 0;
    std::string remoteConfigName;
    /// The rewarded placement is "reward_ingame_" + rvName + "_" + rvValue.
    std::string rvName, rvValue;
    /// Skins: the preview model's template, then the in-game body's.
    std::vector<std::string> prefabs;

    int currentLevel = 0;
    int maxLevel = 0;
    std::vector<int> costs;
    bool isSelected = false;

    /// Raised with the level the item had before the purchase.
    engine::Event<int> onBoughtEvent;
    engine::Event<bool> onSelectionChanged;

    std::string DisplayName() const;
    /// The price of the next level; the largest integer at the top level.
    int CurrentCost() const {
        if (currentLevel >= maxLevel) return INT_MAX;
        return currentLevel >= 0 && currentLevel < static_cast<int>(costs.size())
                   ? costs[static_cast<size_t>(currentLevel)]
                   : INT_MAX;
    }
    bool IsMaxLevel() const { return currentLevel >= maxLevel; }
    std::string CurrentDisplayCost() const;
    std::string CurrentDisplayLevel() const { return std::to_string(currentLevel + 1); }
    std::string MaxDisplayLevel() const { return std::to_string(maxLevel + 1); }
    std::string NextDisplayLevel() const {
        return IsMaxLevel() ? std::string() : std::to_string(currentLevel + 2);
    }
    std::string RewardedPlace() const { return "reward_ingame_" + rvName + "_" + rvValue; }

    void Select() {
        if (isSelected) return;
        isSelected = true;
        onSelectionChanged.Raise(true);
    }
    void Deselect() {
        if (!isSelected) return;
        isSelected = false;
        onSelectionChanged.Raise(false);
    }
};
