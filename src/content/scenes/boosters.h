#pragma once
// The level's two boosters, the roller skates and the VIP day, and what they do: faster doctor, faster
// pickup, patients and staff, and the rooms' VIP-day patients and staff.

namespace engine {
class Scene;
}
class InGameBonuses;
class LevelLinkHub;

namespace content {

/// The boosters' module, listed with the level; both boosters are scheduled from the start and paid by a
/// ticket or an advert. It belongs right after the level controller, before the doctor.
InGameBonuses& AddBoosters(engine::Scene& scene, LevelLinkHub& hub);

/// Gives every room of the scene that has none its VIP-day patient (one of the room's own) and its VIP-day
/// assistant; call it once the rooms are built.
void EquipRoomsForVipDays(engine::Scene& scene, LevelLinkHub& hub);

}  // namespace content
