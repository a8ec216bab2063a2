#pragma once

#include <cstdint>

#include "platform/fwd.h"

namespace sudsway::platform {

/// The frame clock of the running App, in seconds. For dates see IClock.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    /// Game time of this frame; inside a fixed step, kFixedStep.
    static float Delta();
    /// Delta, smoothed over the last few frames.
    static float SmoothDelta();
    static float UnscaledDelta();
    /// How far game time has run past the last fixed step, as a share of a step.
    static float FixedStepProgress();

    /// Game time since the app started.
    static double Now();
    static double Unscaled();
    /// Real time since the app started: neither scaled nor capped, and it runs on through a pause.
    static double SinceStartup();
    static std::int64_t FrameCount();

    static float Scale();
    /// 0 freezes game time; a negative or non-finite scale is ignored.
    static void SetScale(float scale);
};

}  // namespace sudsway::platform
