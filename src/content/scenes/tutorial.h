#pragma once
// The first level's tutorial: a patient of its own walks into Trauma, and the player carries it to the bunk,
// takes its medicine from the stand, cures it, buys the second bunk and the staff desk, each stage marked by
// a bobbing arrow over its target and small arrows around the doctor. Everything else that can be bought
// waits locked until the end. Later levels carry a tutorial that skips itself, so that their interstitials
// can start.

namespace engine {
class Object;
}
class LevelLinkHub;

namespace content {

/// Adds the tutorial to a level whose rooms (Trauma among them) and doctor are built, as its last module.
void AddTutorial(engine::Object& stage, LevelLinkHub& hub);

/// A tutorial that skips itself: it only allows the automatic interstitials.
void AddSkippedTutorial(engine::Object& stage, LevelLinkHub& hub);

}  // namespace content
