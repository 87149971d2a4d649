#pragma once
// The HUD's level progress: a bar between this level's number and the next one's, filled as far as the
// runner has come, with a roller riding on the fill's end. A new target is reached smoothly.

#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "template/hud_widgets/hud_bars.h"

namespace Kelvane {

class LevelProgress : public HudBar {
public:
    // Set by the scene; the bar as a whole, moved and faded, is the container.
    engine::Ref<engine::widgets::Label> currentLevel, nextLevel;
    engine::Ref<engine::widgets::SpriteWidget> fill;
    engine::Ref<engine::widgets::SpriteWidget> roller;
    /// The fill at progress 0; at progress 1 it is 1 minus this, the ends being under the level numbers.
    float fillOffset = 0.125f;
    float rollerStartPosition = -198;
    float rollerEndPosition = 198;

    void Show(bool aVisible) { Slide(aVisible); }
    /// Moves to the value smoothly.
    void SetProgress(float aValue);
    float Progress() const { return _progress; }
    /// Jumps to the value.
    void SetProgressNow(float aValue);
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int aLevel);
    int NextLevel() const { return _nextLevel; }
    void SetNextLevel(int aLevel);
    float DisplayProgress() const { return _displayProgress; }
    void UpdateVisual();

private:
    void Update() override;

    float _progress = 0;
    float _displayProgress = 0;
    bool _isAnimate = false;
    int _currentLevel = 0;
    int _nextLevel = 0;
};

}  // namespace Kelvane
