#pragma once
// The numbers that shape a hospital level: speeds, take times, stand capacities, spawn limits, cash physics,
// spending rates, shop multipliers, offline income, daily rewards and quests. The code reads them; a new
// asset holds the defaults below.

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "framework/behaviours/value_records.h"

/// Staff speed multiplier per speed level, and the VIP assistant's speed, of one room.
struct AssitantsSpeedByRoom {
    std::string roomName;
    std::vector<float> speedByLevels;
    float vipSpeed = 0;
};

/// Daily quest targets and reward for one count of opened rooms.
struct DailyQuestsByRoomData {
    int healPatients = 0;
    int unlockBeds = 0;
    int hireDoctors = 0;
    int openRooms = 0;
    int baseCashReward = 0;
};

class GameLevelConfig : public engine::Asset {
public:
    // Player parameters.
    float playerSpeedMultiplier = 1;
    float playerRotationSpeed = 270;
    float playerSlowSpeedMultiplier = 0.7f;
    float playerPatientsOffsetOnHands = 0.35f;
    // Items parameters.
    float itemsTakeDuration = 1;
    float itemsTakeUIHideShowDuration = 0.5f;
    int itemsMaxCountInStand = 10;
    float itemsRestoreItemDuration = 2;
    // Patients parameters.
    float patientsTakeDuration = 1;
    float patientsTakeUIHideShowDuration = 0.5f;
    bool patientMaxCountAsBoughtBunks = false;
    std::vector<StringInt> patientsSpawnCount;
    std::vector<StringFloat> patientsSpawnCooldown;
    std::vector<StringBool> vipPatientsCanSpawn;
    std::vector<StringFloat> vipPatientsSpawnCooldown;
    bool patientsUseEffectsOnPatients = false;
    // Assistants parameters.
    std::vector<AssitantsSpeedByRoom> assistantsSpeedUpgradesByLevels;
    int maxVipDayAssistantsCount = 0;
    // Cash parameters.
    bool cashFreezeRotation = true;
    float cashMagnetPower = 5;
    float cashMagnetRadius = 3;
    float cashSpawnerExplosionPower = 300;
    float cashSpawnerOffset = 0.3f;
    // Bunks, rooms and their zones.
    float timeToWaitBeforeSpendMoney = 0.5f;
    float bunkMoneyMaxSpendPerSecond = 20;
    float bunkTimeToGetMoneyMaxSpendSpeed = 2;
    float roomsMoneyMaxSpendPerSecond = 20;
    float roomsTimeToGetMoneyMaxSpendSpeed = 2;
    float roomsZonesMoneyMaxSpendPerSecond = 20;
    float roomsZonesTimeToGetMoneyMaxSpendSpeed = 2;
    // Player upgrades shop, by level.
    std::vector<float> magnetForceMultipliersByLevels;
    std::vector<float> cashMultipliersByLevels;
    std::vector<float> playerSpeedMultipliersByLevels;
    std::vector<float> pickingItemsSpeedMultipliersByLevels;
    // Offline income.
    int offlineSecondsToGetIncome = 3600;
    float offlineIncomeRvMultiplier = 3;
    float offlineIncomeTeleportRvMultiplier = 2;
    std::vector<int> offlineIncomePerRooms;
    // Daily rewards.
    int dailyRewardsEnabled = 1;
    int dailyRewardsShowNextRewards = 1;
    int dailyRewardsShowPreviousRewards = 1;
    int dailyRewardsBaseRvMultiplier = 1;
    std::vector<StringInt> dailyRewardsByDays;
    // Daily quests.
    float hoursBetweenQuestsReset = 24;
    std::vector<DailyQuestsByRoomData> dailyQuestsByRoomsCount;
};

/// The level's asset, or a new one (the defaults) when the level lists none.
const GameLevelConfig& LevelConfig();
