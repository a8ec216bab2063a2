#pragma once

#include <cstdint>

#include "platform/fwd.h"

namespace sudsway::platform {

/// The numbers behind Time.
struct FrameClock {
    /// Durations are given as floats and clocks are sums of frames, so a deadline counts as met this much early.
    static constexpr double kTolerance = 1e-5;

    double now = 0, unscaled = 0, sinceStartup = 0;
    /// Game time that the fixed steps have yet to cover.
    double fixedBacklog = 0;
    float delta = 0, smoothDelta = 0, unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;

    void BeginFrame(double realSeconds);
};

}  // namespace sudsway::platform
