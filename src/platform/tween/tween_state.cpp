/*
 * Works out what a tween shows at a given time. Seek turns the time into a loop and a share, Show
 * eases the share and applies it, and ShowLinks passes a chain's time on to Seek of its links.
 * Callbacks may kill the tween or its target, so both are checked again before each further call.
 */
#include "platform/tween/tween_state.h"

#include <limits>

#include "platform/scene/frame_clock.h"

namespace sudsway::platform {

// `owned` tells a callback made without an owner, which still runs, from one whose owner is gone.
void TweenState::Callback::operator()() const {
    // A copy, because the callback may replace itself.
    if (call && (!owned || owner)) std::function<void()>{call}();
}

double TweenState::totalDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenState::Seek(double time) {
    if (killed || !target) return;
    if (begin) apply = std::exchange(begin, nullptr)(relative);

    const bool done = time + FrameClock::kTolerance >= totalDuration();
    const double cycles = duration > 0 ? std::max(time, 0.0) / duration : 1;
    // When 3 loops are done, the third is shown at share 1 rather than a fourth at 0.
    const int loop = done ? loops - 1 : FloorToInt(cycles);
    const int nowDone = done ? loops : loop;
    const bool stepped = nowDone > loopsDone;

    // A chain must reach the end of a loop for that loop's last callbacks to run.
    if (loop > loopsDone && !links.empty()) Show(loopsDone, 1);
    loopsDone = nowDone;
    Show(loop, done ? 1 : static_cast<float>(cycles - loop));

    if (!killed && target) onUpdate();
    if (stepped && !killed && target) onStepComplete();
    // `finished` is set before the call, so completing the tween again from within it does
    // nothing.
    if (std::exchange(finished, done) != done && done && !killed && target) onComplete();
}

void TweenState::Show(int loop, float share) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
    float eased = curve.keys.empty() ? Evaluate(ease, share, overshoot) : curve.Evaluate(share);
    if (!links.empty()) return ShowLinks(eased * duration);
    if (loopType == LoopType::Incremental) eased += static_cast<float>(loop);
    if (apply) apply(eased);
}

void TweenState::ShowLinks(double time) {
    const auto isDue = [time](const Link& link) { return time + FrameClock::kTolerance >= link.start; };

    // What lies ahead again is wound back, the latest first, so that the earliest starting value stays.
    for (auto latest = links.rbegin(); latest != links.rend(); ++latest) {
        const Link& link = *latest;
        TweenState& tween = *link.tween;
        // A link that has run out keeps its end and stays finished. One that lies ahead again goes
        // back to its start and may run anew.
        if (isDue(link) && time + FrameClock::kTolerance >= link.start + tween.totalDuration()) continue;
        if (!isDue(link) && tween.apply && tween.target && !tween.killed) tween.Show(0, 0);
        tween.finished = false;
    }
    // Callbacks may add links, so this goes by index and copies the link.
    for (std::size_t i = 0; i < links.size() && !killed && target; ++i) {
        const Link link = links[i];
        if (isDue(link) && !link.tween->finished) link.tween->Seek(time - link.start);
    }
}

}  // namespace sudsway::platform
