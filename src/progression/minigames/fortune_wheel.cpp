/*
 * Lays out the wheel, draws a weighted prize and turns the wheel to it. The angles of
 * PlaceSegments, SpinAnimation and TurnTo depend on each other: segment i sits i steps back, so a
 * turn of i steps brings it to the top, where the pointer is. That holds when the prize list has
 * as many entries as there are segments, in the same order, and the spin starts from a whole
 * number of turns. Each change of rotation goes through TurnTo, which keeps the stored angle, the
 * object and the pointer's tilt in step.
 */
#include "progression/minigames/fortune_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {
/// How far the pointer tilts as a pin pushes it, and over how many degrees of the wheel a pin touches it.
constexpr float kPointerTilt = 28;
constexpr float kPinReach = 9;

glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}
}  // namespace

std::string BonusWithProbability::ShownDescription() const {
    return translateDescription ? engine::Localization::Translate(description) : description;
}

FortuneWheelSegment& FortuneWheelSegment::SetText(const std::string& value) {
    if (text) text->SetText(value);
    return *this;
}

FortuneWheelSegment& FortuneWheelSegment::SetIcon(const std::string& glyph) {
    if (icon) icon->SetText(glyph);
    return *this;
}

FortuneWheelSegment& FortuneWheelSegment::SetSpriteVisible(bool visible) {
    if (icon) icon->GetObject().SetActive(visible);
    return *this;
}

FortuneWheelSegment& FortuneWheelSegment::SetTextVisible(bool visible) {
    if (text) text->GetObject().SetActive(visible);
    return *this;
}

// Each edge point hangs from a parent at the segment's centre: the parent takes the turn and the
// point is moved straight up by the radius. With an angle of 60 the left parent turns by 30
// degrees and the right by -30, which puts both points on the rim.
void FortuneWheelSegment::CalculatePoints() {
    const std::pair<engine::Object*, float> sides[] = {{leftPointParent.Get(), angle * .5f},
                                                       {rightPointParent.Get(), -angle * .5f}};
    engine::Object* points[] = {leftPoint.Get(), rightPoint.Get()};
    for (int i = 0; i < 2; ++i) {
        engine::Object* parent = sides[i].first;
        if (!parent) continue;
        parent->SetLocalPosition(glm::vec3(0));
        parent->SetLocalRotation(AboutZ(sides[i].second));
        if (points[i]) {
            points[i]->SetLocalRotation(glm::quat(1, 0, 0, 0));
            points[i]->SetLocalPosition({0, radius, 0});
        }
    }
}

void FortuneWheelController::ResetValues() {
    // The running spin is stopped first, or its next step would turn the wheel away from zero
    // again.
    StopRoutine(_spin);
    TurnTo(0);
}

bool FortuneWheelController::IsSpinning() const {
    return IsRoutineRunning(_spin);
}

void FortuneWheelController::Spin(std::vector<Prize> bonuses, float minSpinTime, float maxSpinTime,
                                  int minTurns, int maxTurns, SpinCallback callback) {
    _minSpinTime = minSpinTime;
    _maxSpinTime = maxSpinTime;
    _minTurns = minTurns;
    _maxTurns = maxTurns;
    // A new spin replaces one under way, whose callback is then not called, since the routine
    // reaches it only at its end.
    StopRoutine(_spin);
    _spin = StartRoutine(SpinAnimation(std::move(bonuses), std::move(callback)));
}

// The list is taken by value because the routine outlives the call that started it. An empty list
// ends the routine without turning the wheel or calling back.
engine::Routine FortuneWheelController::SpinAnimation(std::vector<Prize> bonuses, SpinCallback callback) {
    if (bonuses.empty()) co_return;
    engine::Random& random = GetWorld().Rules();
    const int turns = random.Range(_minTurns, _maxTurns);
    // The floor keeps the division by the duration below valid when both time limits are zero.
    const float duration = std::max(random.Range(_minSpinTime, _maxSpinTime), 1e-3f);
    const Prize prize = GetRandomBonus(bonuses);
    const auto found = std::find(bonuses.begin(), bonuses.end(), prize);
    // The index is the place in the list as passed, which matches the segments, and not in the
    // sorted copy used for the draw.
    const int index = static_cast<int>(found - bonuses.begin());
    const float step = 360.f / static_cast<float>(bonuses.size());
    // With 6 prizes a step is 60 degrees; 2 turns and index 2 give 720 + 120 = 840, which leaves
    // segment 2, placed at -120, at the top.
    const float total = static_cast<float>(turns) * 360.f + static_cast<float>(index) * step;
    const float start = _rotated;
    float t = 0, progress = 0;
    // The prize is settled; the turn only shows it.
    while (true) {
        t += static_cast<float>(engine::Time::kFixedStep);
        progress = t / duration;
        // Progress is capped at 1, so the last step lands exactly on the curve's end even when the
        // time overshoots the duration.
        TurnTo(start + total * spinningProgressCurve.Evaluate(std::min(progress, 1.f)));
        co_await engine::NextFixedStep{};
        if (progress >= 1) break;
    }
    if (callback) callback(prize);
}

void FortuneWheelController::TurnTo(float degrees) {
    _rotated = degrees;
    GetObject().SetLocalRotation(AboutZ(degrees));
    engine::Object* tip = pointer.Get();
    if (!tip || pipki.empty()) return;
    // The nearest pin pushes the pointer aside, the more the closer it is.
    const float pitch = 360.f / static_cast<float>(pipki.size());
    // The half pitch is there because pins sit between segments, and the second fmod brings
    // negative angles into range. With 6 pins the pitch is 60: at 0 degrees the phase is 30 and
    // the pointer rests; at 33 it is 3, so the push is 1 - 3/9 and the tilt about -18.7 degrees.
    const float phase = std::fmod(std::fmod(degrees + pitch * .5f, pitch) + pitch, pitch);
    const float distance = std::min(phase, pitch - phase);
    const float push = std::max(0.f, 1 - distance / kPinReach);
    tip->SetLocalRotation(AboutZ(-kPointerTilt * push));
}

void FortuneWheelController::SortBonuses(std::vector<Prize>& bonuses) {
    Zelmora::Utils::ProbabiltyRandom::PrepareCollection(bonuses);
}

Prize FortuneWheelController::GetRandomBonus(const std::vector<Prize>& bonuses) {
    if (bonuses.empty()) return nullptr;
    // A copy is sorted so that the caller's order, which tells the segment of each prize, stays as
    // it was.
    std::vector<Prize> sorted = bonuses;
    SortBonuses(sorted);
    Prize chosen;
    Zelmora::Utils::ProbabiltyRandom::GetRandomItem(sorted, chosen);
    return chosen;
}

std::vector<int> FortuneWheelController::TestRandom(const std::vector<Prize>& bonuses, int iterations) {
    std::vector<int> counts(bonuses.size(), 0);
    for (int i = 0; i < iterations; ++i) {
        const Prize prize = GetRandomBonus(bonuses);
        const auto found = std::find(bonuses.begin(), bonuses.end(), prize);
        if (found != bonuses.end()) ++counts[static_cast<size_t>(found - bonuses.begin())];
    }
    return counts;
}

void FortuneWheelController::PlaceSegments() {
    const float step = segments.empty() ? 0 : 360.f / static_cast<float>(segments.size());
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i]) segments[i]->GetObject().SetLocalRotation(AboutZ(-static_cast<float>(i) * step));
}

void FortuneWheelController::PlacePipkas() {
    // Positions are read in world space from the segments' right points, so CalculatePoints and
    // PlaceSegments have to run first.
    for (size_t i = 0; i < pipki.size() && i < segments.size(); ++i) {
        engine::Object* pin = pipki[i].Get();
        FortuneWheelSegment* segment = segments[i].Get();
        if (!pin || !segment || !segment->rightPoint) continue;
        pin->SetPosition(segment->rightPoint->Position());
    }
}
