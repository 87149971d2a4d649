#pragma once
// Sells a whole room through the buy zone on its object: prices it from the room cost table, grants five keys
// the first time the room opens, and, for a purchase made in play, reports it. The room hub hides the zone
// when it is bought; that hiding is the moment of the purchase effects.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class BuyableTriggerZone;
class DropItemsGenerator;

class RoomBuyTriggerController : public engine::Behaviour {
public:
    static constexpr int kKeysOnRoomOpened = 5;
    static constexpr const char* kKeysGivenPrefix = "IsKeysGivenOnRoomOpened_";

    // Set by the scene.
    std::string roomName;
    engine::Ref<DropItemsGenerator> dropItemsGenerator;

    /// Raised for every room bought in play.
    static engine::Event<>& onRoomBought();

    const std::string& RoomName() const { return roomName; }
    /// The bought zone was hidden; restored rooms count too.
    bool IsBought() const { return _isBought; }
    int BasicCost() const { return _basicCost; }

    void UpdateCost(int price);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdateCost();
    /// The key grant, on every bought event, live or restored.
    void OnUnlock();
    void RunPurchaseEffects();

    engine::Ref<BuyableTriggerZone> _buyableZone;
    std::string _playerPrefsGiveKeysStatusName;
    int _basicCost = 0;
    bool _isBought = false;
};
