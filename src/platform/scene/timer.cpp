#include "platform/scene/timer.h"

#include "platform/scene/frame_clock.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

/// A pause that is already over. It lets a routine that was just stopped end before its next statement.
Sequence EndIfStopped() {
    co_return;
}

Sequence RunTimer(float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate) {
    const double start = Time::Now();
    for (bool done = false; !done;) {
        co_await NextFrame();
        const double elapsed = Time::Now() - start;
        done = !(elapsed + FrameClock::kTolerance < duration);
        if (onUpdate) onUpdate(done ? duration : static_cast<float>(elapsed));
    }
    co_await EndIfStopped();
    if (onComplete) onComplete();
}

}  // namespace

SequenceHandle StartTimer(Object& owner, float duration, std::function<void()> onComplete,
                          std::function<void(float)> onUpdate) {
    return StartSequence(owner, RunTimer(duration, std::move(onComplete), std::move(onUpdate)));
}

}  // namespace sudsway::platform
