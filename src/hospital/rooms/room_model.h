#pragma once
// A room of a level: its medicines and lines, and, from the saves, whether it is bought and what its staff
// has. A room is bought when its room zone's saved remaining price "Room_" + identifier holds 0.

#include <string>
#include <vector>

#include "hospital/medicine/medicine_type.h"
#include "hospital/rooms/container_models.h"
#include "hospital/rooms/line_model.h"

class RoomModel : public ILinesContainerModel,
                  public IBunksContainerModel,
                  public IMinigamesContainerModel,
                  public IIdlePointsContainerModel,
                  public ITeleportsContainerModel,
                  public ITransitionsContainerModel,
                  public IVipAssistantContainerModel,
                  public IBuyableModel {
public:
    static constexpr const char* kRoomKeyPrefix = "Room_";
    /// The room's staff manager keeps its hires, speed level and cash collection under these, followed by the
    /// room name, so that the world model reads what the staff wrote.
    static constexpr const char* kHiredAssistantsKeyPrefix = "Assistants_Count_";
    static constexpr const char* kAssistantsSpeedKeyPrefix = "Assistants_Speed_";
    static constexpr const char* kAssistantsCanTakeMoneyKeyPrefix = "Assistants_CanTakeMoney_";

    /// The room name.
    std::string identifier;
    std::vector<MedicineType> medicineTypes;
    std::vector<LineModel> lines;
    std::vector<TeleportModel> teleports;
    std::vector<TransitionModel> transitions;

    std::vector<const LineModel*> Lines() const override;
    int LinesCount() const override { return static_cast<int>(lines.size()); }
    std::vector<const BunkModel*> Bunks() const override;
    int BunksCount() const override;
    std::vector<const MinigameModel*> Minigames() const override;
    int MinigamesCount() const override;
    std::vector<const IdlePointModel*> IdlePoints() const override;
    int IdlePointsCount() const override;
    std::vector<const TeleportModel*> Teleports() const override;
    int TeleportsCount() const override { return static_cast<int>(teleports.size()); }
    std::vector<const TransitionModel*> Transitions() const override;
    int TransitionsCount() const override { return static_cast<int>(transitions.size()); }
    std::vector<const VipAssistantStandModel*> VipAssistants() const override;
    int VipAssistantsCount() const override;

    bool IsBought() const override;
    /// The base price from the shell's cost table, without the multiplier; 0 without one.
    int Price() const override;
    int HiredAssistants() const;
    int AssistantsSpeedLevel() const;
    bool AssistantsCanTakeMoney() const;
};
