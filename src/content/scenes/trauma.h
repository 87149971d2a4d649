#pragma once
// Trauma's patients in the first level until its room is built: they come in by the near doorway, wait on the
// hall's seats by the left wall and are treated on one bunk; the level's navigation mesh is baked when it
// starts.

namespace engine {
class Object;
}
class LevelLinkHub;

namespace content {

/// The waypoints, the patients' spawner and a bought bunk, with the tables they read, under `stage`.
void AddTraumaWard(engine::Object& stage, LevelLinkHub& hub);

}  // namespace content
