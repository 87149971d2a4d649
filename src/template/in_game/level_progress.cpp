/*
 * Shows the level numbers and the progress between them. SetProgress only sets a target, which
 * Update approaches, while SetProgressNow sets target and shown value together; both end in
 * UpdateVisual, which places the fill and the roller.
 */
#include "template/in_game/level_progress.h"

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/utils/zel_math.h"

namespace Kelvane {

using Zelmora::Utils::ZelMath;

namespace {
constexpr float kSpeed = 4;
constexpr float kSnap = 0.01f;
}  // namespace

void LevelProgress::SetCurrentLevel(int aLevel) {
    _currentLevel = aLevel;
    currentLevel->SetText(std::to_string(aLevel));
}

void LevelProgress::SetNextLevel(int aLevel) {
    _nextLevel = aLevel;
    nextLevel->SetText(std::to_string(aLevel));
}

void LevelProgress::SetProgressNow(float aValue) {
    // With both values equal, a move still running ends at its next update without shifting the
    // bar.
    _progress = _displayProgress = aValue;
    UpdateVisual();
}

void LevelProgress::SetProgress(float aValue) {
    _progress = aValue;
    _isAnimate = true;
}

void LevelProgress::Update() {
    if (!_isAnimate) return;
    const float dt = static_cast<float>(GetWorld().GetTime().Delta());
    // Covers a share of the rest: a delta of 0.025 gives 0.1, so from 0 towards 0.5 the first step
    // shows 0.05. The snap below ends the approach.
    _displayProgress = ZelMath::Lerp(_displayProgress, _progress, dt * kSpeed);
    if (std::abs(_displayProgress - _progress) <= kSnap) {
        _displayProgress = _progress;
        _isAnimate = false;
    }
    UpdateVisual();
}

void LevelProgress::UpdateVisual() {
    fill->fillAmount = ZelMath::Remap(_displayProgress, 0, 1, fillOffset, 1 - fillOffset);
    // Adding the sizes gives the distance when the start is at or below zero and the end at or
    // above it: from -100 to 100 the span is 200, and progress 0.25 puts the roller at -50.
    const float span = std::abs(rollerStartPosition) + std::abs(rollerEndPosition);
    roller->GetObject().SetLocalPosition({span * _displayProgress + rollerStartPosition, 0, 0});
}

}  // namespace Kelvane
