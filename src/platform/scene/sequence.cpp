/*
 * Turns co_await into work for the scheduler. StartSequence gives a sequence its routine, and a
 * Wait reached inside it leaves a Pause there for the scheduler to test. An awaited sequence joins
 * the routine of its caller, so its waits pause the whole chain.
 */
#include "platform/scene/sequence.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace sudsway::platform {

void Resume(const RoutinePtr& routine) {
    if (routine) routine->Continue();
}

// A negative or NaN length fails the comparison and becomes 0.
Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : kind_(kind), seconds_(seconds > 0 ? seconds : 0), condition_(std::move(condition)) {}

void Wait::Schedule(RoutinePtr routine) {
    // A timed pause must end on the clock that IsOver reads for its kind: Seconds(0.5) at game
    // time 2 gives 2.5.
    const double now = kind_ == Kind::RealTime ? Time::SinceStartup() : Time::Now();
    routine->pause = Routine::Pause{kind_, now + seconds_, Time::FrameCount(), condition_};
}

Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
Wait NextFrame() {
    return Seconds(0);
}
Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

void Sequence::Enter(const RoutinePtr& routine) {
    handle_.promise().routine = routine;
    routine->Enter(handle_);
}

void Sequence::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

bool SequenceHandle::isRunning() const {
    const RoutinePtr routine = routine_.lock();
    return routine && !routine->hasEnded() && !routine->mustEnd();
}

void SequenceHandle::Stop() const {
    if (const RoutinePtr routine = routine_.lock()) routine->Stop();
}

SequenceHandle StartSequence(Object& owner, Sequence sequence) {
    const RoutinePtr routine = Routine::Adopt(std::move(sequence), owner);
    // Listed before its first step, so whatever it starts comes later in the list. A closed
    // scheduler ends it here, and Continue then does nothing.
    Scheduler::Current().Add(routine);
    routine->Continue();
    return SequenceHandle(routine);
}

}  // namespace sudsway::platform
