#pragma once
// A level's reporting modules: the automatic interstitials and the progress milestones.

namespace engine {
class Object;
}
class LevelLinkHub;

namespace content {

/// Level scenes the game-wide milestones wait for.
inline constexpr int kGameSceneCounts = 4;

/// The interstitial scheduler and the analytics module, listed as modules. Call it when the level's rooms
/// are in place: the module lists every bunk, staff manager and room and area zone under `stage`, inactive
/// ones included.
void AddLevelReporters(engine::Object& stage, LevelLinkHub& hub);

}  // namespace content
