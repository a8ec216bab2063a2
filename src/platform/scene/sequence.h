#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/object.h"

// Coroutines are member or free functions that take their arguments by value, never capturing lambdas.
//
// g++ 12 destroys some temporaries of a co_await expression twice: closures and brace-initialised aggregates.
// Give such a value a name on the line before, unless it is trivially destructible.

namespace sudsway::platform {

/// One running coroutine, as the scheduler and whatever it waits for see it.
class Routine;
using RoutinePtr = std::shared_ptr<Routine>;

/// Continues a suspended routine, or ends it when it was stopped or its owner is gone.
void Resume(const RoutinePtr& routine);

/// What the promises of sequences and tasks share.
struct RoutinePromise {
    std::weak_ptr<Routine> routine;
};

/// A pause in a sequence or task. It never ends within the frame in which it began, except for EndOfFrame and an
/// Until that already holds.
class Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, FixedStep, EndOfFrame };

    Wait(Kind kind, double seconds, std::function<bool()> condition = {});

    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Schedule(handle.promise().routine.lock());
    }
    void await_resume() const {}

private:
    void Schedule(RoutinePtr routine);

    Kind kind_;
    double seconds_;
    std::function<bool()> condition_;
};

/// Game time, which follows the time scale.
Wait Seconds(double seconds);
/// Time that ignores the time scale.
Wait RealSeconds(double seconds);
Wait NextFrame();
/// Resumes after the next physics step.
Wait FixedStep();
/// Resumes after this frame's LateUpdate.
Wait EndOfFrame();
/// Tests `condition` at once and then every frame.
Wait Until(std::function<bool()> condition);

/// A timed sequence: a coroutine that does nothing until it is handed to StartSequence or awaited by another.
class [[nodiscard]] Sequence {
public:
    struct promise_type : RoutinePromise {
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    // Awaiting a sequence runs it as a part of the one that waits: they stop together, and its exception passes up.
    bool await_ready() const { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        Enter(caller.promise().routine.lock());
    }
    void await_resume() const;

private:
    friend class Routine;

    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Enter(const RoutinePtr& routine);

    std::coroutine_handle<promise_type> handle_;
};

/// A started sequence, delayed call or timer. Dropping the handle does not stop it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const RoutinePtr& routine) : routine_(routine) {}

    bool isRunning() const;
    /// May be called from inside the sequence, which then ends at its next pause.
    void Stop() const;

private:
    std::weak_ptr<Routine> routine_;
};

/// Runs `sequence` up to its first pause, and on from there for as long as `owner` lives, active or not.
/// Components have their own StartSequence, which also ends when their node is deactivated.
SequenceHandle StartSequence(Object& owner, Sequence sequence);

}  // namespace sudsway::platform
