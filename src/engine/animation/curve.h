#pragma once
// A curve of keyframes with tangents, evaluated as cubic Hermite segments and held flat outside its keys.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}, {1, value}}); }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
