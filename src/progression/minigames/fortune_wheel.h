#pragma once
// The wheel of fortune's wheel: its segments, one per prize, the pins between them and the pointer that
// flicks as they pass. A spin decides its prize before the wheel moves, then turns the wheel through whole
// turns and the prize's offset along a curve, one physics step at a time, so that the prize's segment stops
// under the pointer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "framework/utils/probabilty_random.h"

namespace engine {
class Text;
}

/// One prize of the wheel with its absolute chance.
class BonusWithProbability : public Zelmora::Utils::IProbabiltyItem {
public:
    std::string name;
    /// The description is a translation term.
    bool translateDescription = false;
    std::string description;
    /// The prize's picture, a glyph of the icon font.
    std::string spriteName;
    float probability = 0;
    /// The prize itself, given once the camera is back.
    engine::Event<> bonusAction;

    float GetProbability() const override { return probability; }
    /// The description as the player reads it.
    std::string ShownDescription() const;
};
using Prize = std::shared_ptr<BonusWithProbability>;

class FortuneWheelSegment : public engine::Behaviour {
public:
    // Set by the scene.
    float radius = 1;
    /// The segment's width in degrees.
    float angle = 60;
    engine::Ref<engine::Object> leftPointParent, leftPoint, rightPointParent, rightPoint;
    engine::Ref<engine::Text> icon, text;

    FortuneWheelSegment& SetText(const std::string& value);
    FortuneWheelSegment& SetIcon(const std::string& glyph);
    FortuneWheelSegment& SetSpriteVisible(bool visible);
    FortuneWheelSegment& SetTextVisible(bool visible);
    /// Puts its two edge points on the rim, half its angle to either side.
    void CalculatePoints();
};

class FortuneWheelController : public engine::Behaviour {
public:
    using SpinCallback = std::function<void(Prize)>;

    // Set by the scene.
    std::vector<engine::Ref<FortuneWheelSegment>> segments;
    /// The pins between the segments, on the rim.
    std::vector<engine::Ref<engine::Object>> pipki;
    /// The pointer over the top of the wheel; it tilts as pins pass under it. The tilt is worked out from
    /// the nearest pin rather than simulated as a body knocked by the pins: the prize is settled before the
    /// wheel turns, so the pointer only shows the turn, and a computed tilt is the same on every run.
    engine::Ref<engine::Object> pointer;
    float _minSpinTime = 3, _maxSpinTime = 5;
    int _minTurns = 3, _maxTurns = 8;
    /// From the spin's progress (0 to 1) to the fraction of its rotation; it must end at 1.
    engine::AnimationCurve spinningProgressCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    /// Back to no rotation.
    void ResetValues();
    void Spin(std::vector<Prize> bonuses, float minSpinTime, float maxSpinTime, int minTurns, int maxTurns,
              SpinCallback callback);
    bool IsSpinning() const;
    /// The wheel's turn so far, in degrees about its axis.
    float Rotation() const { return _rotated; }

    static void SortBonuses(std::vector<Prize>& bonuses);
    /// A weighted pick from a sorted copy of the list.
    static Prize GetRandomBonus(const std::vector<Prize>& bonuses);
    /// How often each prize is drawn in `iterations` picks, in the list's order.
    static std::vector<int> TestRandom(const std::vector<Prize>& bonuses, int iterations);
    /// Segment i turned by i steps the other way from the wheel's turn, so that a turn of i steps brings it
    /// up.
    void PlaceSegments();
    /// Pin i on segment i's right edge.
    void PlacePipkas();

private:
    engine::Routine SpinAnimation(std::vector<Prize> bonuses, SpinCallback callback);
    void TurnTo(float degrees);

    engine::RoutineHandle _spin;
    float _rotated = 0;
};
