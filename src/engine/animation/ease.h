#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress of t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease.
float Evaluate(Ease ease, float t);
/// The same with an overshoot: how far a back ease swings past its end, and the amplitude of an elastic
/// one (at least 1). 0 keeps the ease's own.
float Evaluate(Ease ease, float t, float overshoot);

}  // namespace engine
