/*
 * Keeps suspended coroutines going: Add lists a routine, and Run goes through the list at a given
 * moment of the frame and continues those whose pause is over. Continue resumes the innermost
 * awaited sequence and works outwards as each one finishes. Stopping, finishing, a lost owner and
 * Close all lead to End, which destroys the outermost frame.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/app.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

bool IsOver(const Routine::Pause& pause, Scheduler::Moment moment) {
    if (pause.kind == Wait::Kind::FixedStep) return moment == Scheduler::Moment::AfterFixedStep;
    if (pause.kind == Wait::Kind::EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
    // Timed and conditional pauses need a later frame: Seconds(0) begun in frame 7 is over after
    // Update in frame 8.
    if (moment != Scheduler::Moment::AfterUpdate || pause.frame == Time::FrameCount()) return false;
    if (pause.kind == Wait::Kind::Condition) return pause.condition();
    const double now = pause.kind == Wait::Kind::GameTime ? Time::Now() : Time::SinceStartup();
    return now + FrameClock::kTolerance >= pause.until;
}

}  // namespace

RoutinePtr Routine::Adopt(Sequence sequence, const Object& owner) {
    const auto frame = std::exchange(sequence.handle_, {});
    auto routine = std::make_shared<Routine>(frame, &owner);
    routine->failure_ = &frame.promise().failure;
    frame.promise().routine = routine;
    return routine;
}

void Routine::Continue() {
    if (hasEnded() || running_) return;
    pause.reset();
    running_ = true;
    // When an outer sequence awaits an inner one, the first pass resumes the outer, which grows
    // inner_ to 1. The next resumes the inner and, once it is done, pops it so that the outer goes
    // on.
    while (!mustEnd()) {
        const std::size_t depth = inner_.size();
        const std::coroutine_handle<> current = depth ? inner_.back() : frame_;
        current.resume();
        if (inner_.size() > depth) continue;
        if (depth == 0 || !current.done()) break;
        inner_.pop_back();
    }
    running_ = false;
    if (frame_.done() || mustEnd()) End();
}

void Routine::Stop() {
    stopped_ = true;
    // A frame cannot be destroyed while it runs, so Continue ends it afterwards.
    if (!running_) End();
}

void Routine::Enter(std::coroutine_handle<> inner) {
    inner_.push_back(inner);
}

void Routine::End() {
    if (hasEnded()) return;
    // The exception lies inside the frame, so it must be read before the frame is destroyed.
    if (failure_ && *failure_) Guarded("a sequence", [this] { std::rethrow_exception(*failure_); });
    std::exchange(frame_, {}).destroy();
}

Scheduler& Scheduler::Current() {
    return *App::Current().scheduler_;
}

void Scheduler::Add(const RoutinePtr& routine) {
    if (closed_) return routine->Stop();
    routines_.push_back(routine);
}

void Scheduler::Run(Moment moment) {
    // The count is taken first, so routines added during this pass wait for the next one.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        Routine& routine = *routines_[i];
        if (routine.hasEnded()) continue;
        try {
            if (routine.mustEnd() || (routine.pause && IsOver(*routine.pause, moment))) routine.Continue();
        } catch (...) {
            App::ReportException("a sequence's condition");
            routine.Stop();
        }
    }
    std::erase_if(routines_, [](const RoutinePtr& routine) { return routine->hasEnded(); });
}

void Scheduler::Close() {
    closed_ = true;
    // All are marked first, because ending a task would otherwise resume those that await it.
    for (const RoutinePtr& routine : routines_) routine->stopped_ = true;
    for (const RoutinePtr& routine : std::exchange(routines_, {})) routine->End();
}

}  // namespace sudsway::platform
