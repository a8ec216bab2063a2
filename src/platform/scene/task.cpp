/*
 * Starts task coroutines and delivers their outcomes. Launch gives a new coroutine its routine and
 * runs it to its first pause. When the routine later destroys the frame, the promise's destructor
 * finishes the outcome, which calls the continuations that resume the waiters.
 */
#include "platform/scene/task.h"

#include "platform/scene/app.h"
#include "platform/scene/scheduler.h"

namespace sudsway::platform {
namespace {

Task<> AsTask(Wait wait) {
    co_await wait;
}

}  // namespace

bool TaskOutcome::Finish(std::exception_ptr failure) {
    // done_ is set ahead of the continuations, so a Then made by one of them runs at once.
    if (std::exchange(done_, true)) return false;
    failure_ = std::move(failure);
    for (const auto& continuation : std::exchange(continuations_, {})) continuation();
    return true;
}

void TaskOutcome::Then(std::function<void()> continuation) {
    if (done_) return continuation();
    continuations_.push_back(std::move(continuation));
}

void TaskOutcome::ReportFailure() {
    Then([this] {
        try {
            if (failure_) std::rethrow_exception(failure_);
        } catch (const OperationCancelled&) {
        } catch (...) {
            App::ReportException("a task that nobody awaits");
        }
    });
}

void TaskPromiseBase::Launch::await_suspend(std::coroutine_handle<> handle) const {
    const auto routine = std::make_shared<Routine>(handle, promise.owner_);
    promise.routine = routine;
    // From here on the frame, and this awaiter in it, may be gone.
    Scheduler::Current().Add(routine);
    routine->Continue();
}

std::suspend_always TaskPromiseBase::final_suspend() noexcept {
    // Reached after a return and after an exception alike, so only a frame destroyed at an earlier
    // pause ends in OperationCancelled.
    returned_ = true;
    return {};
}

TaskPromiseBase::~TaskPromiseBase() {
    outcome_->Finish(returned_ ? failure_ : std::make_exception_ptr(OperationCancelled()));
}

Task<> Delay(double seconds, CancellationToken token) {
    return AsTask(Seconds(seconds)).WithCancellation(token);
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // Cancellation also ends the polling, and the condition is not called once the token is
    // cancelled.
    auto holdsOrCancelled = [condition = std::move(condition), token] { return token.isCancelled() || condition(); };
    return AsTask(Until(std::move(holdsOrCancelled))).WithCancellation(token);
}

}  // namespace sudsway::platform
