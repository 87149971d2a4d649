#pragma once
// The pieces of the treatment loop that a level places: medicine stands with their take zones, cash piles and
// the level's cash and effects modules.

#include <glm/vec3.hpp>
#include <memory>

#include "hospital/medicine/medicine_type.h"

namespace engine {
class Object;
class Resources;
}  // namespace engine
class LevelLinkHub;
class MedicineItemsData;
class TakeableItemTriggerZone;

namespace content {

/// Resource path of the cash pile template.
inline constexpr const char* kCashPile = "Cash/Pile";
/// Cash piles live on this layer and never collide with each other.
inline constexpr int kCashLayer = 8;

/// The carried items' templates ("Medicine/<type>") and the cash pile's.
void RegisterTreatmentTemplates(engine::Resources& resources);
/// The catalogue of every medicine with its item template.
std::shared_ptr<MedicineItemsData> MedicineCatalogue();
/// The level's cash manager and confetti, listed as modules.
void AddTreatmentModules(engine::Object& stage, LevelLinkHub& hub);
/// A stand of the medicine at `at` in the parent's space, turned by `yaw` from facing +Z, with its take zone
/// in front and its count label above, turned to the camera.
engine::Object& AddMedicineStand(engine::Object& parent, MedicineType type, glm::vec3 at, float yaw);
/// A flat ring on the floor of the zone's object that fills while the doctor stands in the zone.
void AddRing(engine::Object& zoneObject, TakeableItemTriggerZone& zone);
/// Piles of cash lying at rest in a tidy block around `at`.
void AddCashPiles(engine::Object& parent, glm::vec3 at, int count);

}  // namespace content
