/*
 * BeginFrame moves the app's clock on by one capped frame, and the getters read their values from
 * that clock. Game time and the backlog of fixed steps follow the scale, while unscaled time does
 * not. sinceStartup is only read here.
 */
#include "platform/scene/time.h"

#include "platform/scene/app.h"
#include "platform/scene/frame_clock.h"

namespace sudsway::platform {

void FrameClock::BeginFrame(double realSeconds) {
    constexpr float kSmoothing = 0.2f;
    // A frame of 0.25 s at scale 2 counts as 0.1 s unscaled and 0.2 s of game time, which adds ten
    // fixed steps to the backlog.
    const double capped = std::min<double>(realSeconds, Time::kLongestFrame);
    unscaled += capped;
    now += capped * scale;
    fixedBacklog += capped * scale;
    unscaledDelta = static_cast<float>(capped);
    delta = static_cast<float>(capped * scale);
    // The first frame has no earlier value to blend with.
    smoothDelta = frame == 0 ? delta : Lerp(smoothDelta, delta, kSmoothing);
    ++frame;
}

float Time::Delta() {
    const FrameClock& clock = *App::Current().clock_;
    return clock.inFixedStep ? kFixedStep : clock.delta;
}

float Time::SmoothDelta() {
    return App::Current().clock_->smoothDelta;
}
float Time::UnscaledDelta() {
    return App::Current().clock_->unscaledDelta;
}
float Time::FixedStepProgress() {
    // A backlog of 0.015 gives 0.75, and one of more than a step gives 1.
    return Clamp01(static_cast<float>(App::Current().clock_->fixedBacklog / kFixedStep));
}
double Time::Now() {
    return App::Current().clock_->now;
}
double Time::Unscaled() {
    return App::Current().clock_->unscaled;
}
double Time::SinceStartup() {
    return App::Current().clock_->sinceStartup;
}
std::int64_t Time::FrameCount() {
    return App::Current().clock_->frame;
}
float Time::Scale() {
    return App::Current().clock_->scale;
}

void Time::SetScale(float scale) {
    // The cap bounds the fixed steps of one frame.
    constexpr float kFastest = 100;
    // NaN fails the first comparison. At the cap, one frame adds at most 10 s, or 500 fixed steps.
    if (scale >= 0 && std::isfinite(scale)) App::Current().clock_->scale = std::min(scale, kFastest);
}

}  // namespace sudsway::platform
