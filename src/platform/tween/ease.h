#pragma once

#include "platform/fwd.h"

namespace sudsway::platform {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased share for a share of time within 0..1. `overshoot` shapes the back eases.
float Evaluate(Ease ease, float share, float overshoot = kDefaultOvershoot);

}  // namespace sudsway::platform
