#pragma once

#include <functional>
#include <memory>

#include "platform/scene/sequence.h"

namespace sudsway::events {

/// A delayed or repeated action, in game time. It outlives the scene that scheduled it, so it must capture only Refs.
/// Copies are handles to the same action.
class Run {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static Run After(float seconds, Action action);
    static Run After(Condition condition, Action action);
    static Run AfterFrame(Action action, int frameCount);
    // A period of 0 or less repeats every frame.
    static Run EverySecond(float initalDelay, float seconds, Action action);
    static Run EverySecondUntil(Condition condition, float seconds, Action action, float initalDelay,
                                Action onComplete);
    static Run EveryFrame(Action action);
    static Run EveryFrameUntil(Condition condition, Action action);

    void Abort() const;

    bool Finished() const { return state_->IsDone && !state_->IsAborted; }
    bool Aborted() const { return state_->IsAborted; }
    bool IsRunning() const { return !state_->IsDone && !state_->IsAborted; }

private:
    struct State {
        bool IsDone = false;
        bool IsAborted = false;
        SequenceHandle action;
    };

    Run() = default;

    Run Start(Sequence routine) const;
    static Sequence Once(Run run, Wait wait, int waits, Action action);
    static Sequence Repeat(Run run, float delay, float period, Condition until, Action action, Action onComplete);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sudsway::events
