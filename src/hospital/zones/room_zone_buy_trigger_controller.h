#pragma once
// Sells one area of a room through the buy zone on its object: prices it from the room's area list, reports a
// purchase made in play as a line, and offers an instant unlock for a bonus ticket or a rewarded advert on a
// button that fades in while the player stands in the zone.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {
class CanvasGroup;
class Collider;
}  // namespace engine
class BuyableTriggerZone;

class RoomZoneBuyTriggerController : public engine::Behaviour {
public:
    static constexpr float kButtonFadeSeconds = 0.5f;
    static constexpr const char* kTicketPlace = "reward_ingame_lineUnlock";
    static constexpr const char* kAdvertPlace = "reward_ingame_rvLineUnlock";
    static constexpr const char* kAdvertNotReady = "Advertising is not ready yet.";

    // Set by the scene.
    std::string roomName;
    int roomZoneIndex = 0;
    engine::Ref<engine::CanvasGroup> rvButtonCG;
    bool forceDisableAdButton = false;

    const std::string& RoomName() const { return roomName; }
    int RoomZoneIndex() const { return roomZoneIndex; }
    /// The hub hides bought areas.
    bool IsBought() const;
    int BasicCost() const { return _basicCost; }

    void UpdateCost(int price);
    /// The unlock button: a ticket buys at once, else a rewarded advert buys on its reward.
    void OnAdButtonPress();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdateCost();
    void FadeButton(bool show);

    engine::Ref<BuyableTriggerZone> _buyableZone;
    int _basicCost = 0;
    bool _registered = false;
};
