/*
 * Runs actions after a wait, or again and again until a condition holds. Each call makes a Run and
 * passes a copy to its coroutine; the copies meet in state_, which is how Abort reaches a running
 * sequence.
 */
#include "events/wheel/run.h"

#include "platform/scene/app.h"
#include "sdk/vellum_core.h"

namespace sudsway::events {

Run Run::After(float seconds, Action action) {
    const Run run;
    return run.Start(Once(run, Seconds(seconds), 1, std::move(action)));
}

Run Run::After(Condition condition, Action action) {
    const Run run;
    return run.Start(Once(run, Until(std::move(condition)), 1, std::move(action)));
}

Run Run::AfterFrame(Action action, int frameCount) {
    const Run run;
    return run.Start(Once(run, EndOfFrame(), frameCount, std::move(action)));
}

Run Run::EverySecond(float initalDelay, float seconds, Action action) {
    return EverySecondUntil([] { return false; }, seconds, std::move(action), initalDelay, {});
}

Run Run::EverySecondUntil(Condition condition, float seconds, Action action, float initalDelay, Action onComplete) {
    const Run run;
    return run.Start(Repeat(run, initalDelay, seconds, std::move(condition), std::move(action), std::move(onComplete)));
}

Run Run::EveryFrame(Action action) {
    return EverySecond(0, 0, std::move(action));
}

Run Run::EveryFrameUntil(Condition condition, Action action) {
    return EverySecondUntil(std::move(condition), 0, std::move(action), 0, {});
}

void Run::Abort() const {
    state_->IsAborted = true;
    // The handle is emptied as it is stopped. The flag is set before that, and Repeat checks it
    // ahead of each action and of onComplete.
    std::exchange(state_->action, {}).Stop();
}

Run Run::Start(Sequence routine) const {
    Object* host = sdk::VellumCore::Instance.get();
    state_->action = StartSequence(host ? *host : App::Current(), std::move(routine));
    return *this;
}

Sequence Run::Once(Run run, Wait wait, int waits, Action action) {
    for (int i = 0; i < waits; ++i) {
        // Each pass awaits a fresh copy, so a frame count of 3 means three full waits; 0 means
        // none.
        Wait pause = wait;
        co_await pause;
    }
    if (!action) co_return;
    action();
    run.state_->IsDone = true;
}

Sequence Run::Repeat(Run run, float delay, float period, Condition until, Action action, Action onComplete) {
    if (delay > 0) co_await Seconds(delay);
    while (action && !run.Aborted() && !until()) {
        action();
        // Testing again right after the action lets onComplete follow at once instead of a period
        // later. A condition that holds from the start means no action at all.
        if (!until()) co_await Seconds(period);
    }
    if (onComplete && !run.Aborted()) onComplete();
    run.state_->IsDone = true;
}

}  // namespace sudsway::events
