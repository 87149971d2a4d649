#pragma once
// A room's directory (its lines, bunks, spawner and buy zones) and the place where its purchases are chained:
// buying an area shows the next area's zone and moves the barrier, buying the room opens its doors, buying a
// teleport zone shows the teleport. The wiring hangs on the zones' onBought, so a purchase restored at load
// replays the same chain.

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "shell/level/level_link_hub.h"

class AssistantsManager;
class BounceEnablersManager;
class BunkController;
class BuyableTriggerZone;
class DoorsController;
class PatientSpawnManager;
class SectorLineController;

class RoomLinkHub : public engine::Behaviour, public IMultiton {
public:
    // Set by the scene.
    std::string roomName;
    std::vector<engine::Ref<SectorLineController>> lines;
    /// Lines between two lines that hide a key drop: 0 puts one on every line after the first.
    int zonesBetweenDrop = 0;
    /// Per area, what bounces into view when the area is bought.
    std::vector<engine::Ref<BounceEnablersManager>> sectorsZones;
    std::vector<engine::Ref<BunkController>> bunkControllers;
    engine::Ref<AssistantsManager> coreAssistantManager;
    engine::Ref<PatientSpawnManager> patientSpawnManager;
    /// The area zones, in chain order, and one barrier per area.
    std::vector<engine::Ref<BuyableTriggerZone>> sectorsZonesActivators;
    std::vector<engine::Ref<engine::Object>> sectorsZonesColliders;
    engine::Ref<DoorsController> sectorDoors;
    /// The room's own zone; absent for a room open from the start.
    engine::Ref<BuyableTriggerZone> sectorOpenZone;
    /// Teleport zones, and the teleport each of them shows.
    std::vector<engine::Ref<BuyableTriggerZone>> sectorOnAnotherSceneOpenZones;
    std::vector<engine::Ref<engine::Object>> teleportToAnotherScenes;

    const std::string& RoomName() const { return roomName; }
    std::string GetMultitoneKey() const override { return roomName; }
    const std::vector<engine::Ref<SectorLineController>>& Lines() const { return lines; }
    const std::vector<engine::Ref<BunkController>>& AllBunks() const { return bunkControllers; }
    const std::vector<engine::Ref<BuyableTriggerZone>>& TeleportsBuyableZones() const {
        return sectorOnAnotherSceneOpenZones;
    }
    /// The room's staff manager.
    AssistantsManager* CoreAssistantManager() const;
    /// Enabled bunks that are bought; a new list on each call.
    std::vector<BunkController*> AllBoughtBunks() const;
    /// Those that are also free.
    std::vector<BunkController*> AllFreeBunks() const;

    void UpdateEventLinksInBuyableZones();
    void UpdateEventLinksInSectorZones();
    void UpdateEventLinksInSectorsUnlockers();
    void InitializeZones();
    /// Takes every bunk below the hub, inactive ones included.
    void FillAllObjects();
};
