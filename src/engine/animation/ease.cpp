/*
 * Turns linear progress into eased progress with one closed formula per ease. Both Evaluate
 * functions first pin the ends to exactly 0 and 1, so the formulas work on t strictly between
 * them. The one with an overshoot handles four eases itself and hands the others to the plain one.
 * The bounce eases all derive from OutBounce, mirrored or halved.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of equal curvature, each shifted to its own lowest point and joined where they
// reach 1: at t = 1 / d the first gives n / (d * d) = 1 and the second 0.25 + 0.75 = 1. The later
// arcs dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // Some formulas miss the ends slightly: InExpo would give 2^-10, about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half mirrors the first, as in the other in-out eases; -2 * t + 2 is twice
            // the distance to the end. t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 =
            // 0.875.
            return t < .5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < .5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < .5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return t < .5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < .5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < .5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack:
            // Dips to about -0.1 near t = 0.42 before it rises to 1, so callers must accept values
            // outside 0-1.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack: {
            // Each half is scaled by 1/2, so the larger constant keeps the swing at about 0.1.
            constexpr float c = kBack * 1.525f;
            return t < .5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                           : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - .75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // At t = 0.5 the sine is -1, so both halves meet at 0.5.
            constexpr float c = 2 * kPi / 4.5f;
            return t < .5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                           : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < .5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only with a value outside the enum, which then acts as linear.
    return t;
}

float Evaluate(Ease ease, float t, float overshoot) {
    if (overshoot <= 0) return Evaluate(ease, t);
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::InBack:
            return (overshoot + 1) * t * t * t - overshoot * t * t;
        case Ease::OutBack:
            return 1 + (overshoot + 1) * std::pow(t - 1, 3.f) + overshoot * std::pow(t - 1, 2.f);
        case Ease::InElastic:
        case Ease::OutElastic: {
            // An amplitude a swings a times as far as the plain ease, its phase shifted so that it still
            // starts at 0 and ends at 1.
            constexpr float kPeriod = .3f;
            // asin needs 1 / a to be at most 1. With a = 1 the shift is 0.075, the plain ease's
            // own phase; with a = 2 it is 0.025.
            const float a = std::max(overshoot, 1.f);
            const float shift = kPeriod / (2 * kPi) * std::asin(1 / a);
            if (ease == Ease::OutElastic)
                return a * std::pow(2.f, -10 * t) * std::sin((t - shift) * (2 * kPi) / kPeriod) + 1;
            const float u = t - 1;
            return -(a * std::pow(2.f, 10 * u) * std::sin((u - shift) * (2 * kPi) / kPeriod));
        }
        default:
            // The overshoot has no effect here, nor on InOutBack and InOutElastic.
            return Evaluate(ease, t);
    }
}

}  // namespace engine
