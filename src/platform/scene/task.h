#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/scene/cancellation.h"
#include "platform/scene/sequence.h"

namespace sudsway::platform {

/// The outcome of a task, apart from its value.
class TaskOutcome {
public:
    bool isDone() const { return done_; }
    const std::exception_ptr& failure() const { return failure_; }

    /// Runs the continuations. Only the first call counts.
    bool Finish(std::exception_ptr failure);
    /// Calls `continuation` when the task is done, at once when it already is.
    void Then(std::function<void()> continuation);
    /// Reports the task's failure, should it come, as a fault. A cancellation is no fault.
    void ReportFailure();

private:
    bool done_ = false;
    std::exception_ptr failure_;
    std::vector<std::function<void()>> continuations_;
};

template <typename T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <typename T>
struct TaskPromise;

/// An operation that completes on the main loop with a value or an exception. As a coroutine it starts at once and
/// runs on whether or not the Task is kept. It can be awaited any number of times, by tasks and by sequences.
///
/// A task that is a member function of an Object ends with that object: it is not resumed afterwards, and whoever
/// awaits it gets OperationCancelled.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool isDone() const { return state_->isDone(); }
    bool hasFailed() const { return state_->failure() != nullptr; }

    /// The value of a task that is done; throws its failure.
    T result() const {
        if (state_->failure()) std::rethrow_exception(state_->failure());
        if (!isDone()) throw std::logic_error("The task is not done.");
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// Lets the task run with nobody waiting; a failure is then logged as a fault.
    void Forget() const { state_->ReportFailure(); }

    /// A task with the same outcome, unless `token` is cancelled first: then only the wait is abandoned.
    Task WithCancellation(const CancellationToken& token) const {
        auto copy = std::make_shared<TaskState<T>>();
        auto registration = token.Register([copy] { copy->Finish(std::make_exception_ptr(OperationCancelled())); });
        state_->Then([original = state_.get(), copy, registration] {
            if (copy->isDone()) return;
            copy->value = original->value;
            copy->Finish(original->failure());
        });
        return Task(copy);
    }

    bool await_ready() const { return isDone(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) const {
        state_->Then([routine = caller.promise().routine] { Resume(routine.lock()); });
    }
    T await_resume() const { return result(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

/// Completes a task by hand. Copies share one task; only the first outcome counts, and its waiters resume at once.
template <typename T = void>
class TaskSource {
public:
    Task<T> task() const { return Task<T>(state_); }
    bool isDone() const { return state_->isDone(); }

    template <typename... Value>
    bool SetResult(Value&&... value) const {
        if (isDone()) return false;
        state_->value.emplace(std::forward<Value>(value)...);
        return Finish(nullptr);
    }
    bool SetFailure(std::exception_ptr failure) const { return Finish(std::move(failure)); }
    bool SetCancelled() const { return Finish(std::make_exception_ptr(OperationCancelled())); }

private:
    bool Finish(std::exception_ptr failure) const {
        // A waiter may destroy this source.
        const auto state = state_;
        return state->Finish(std::move(failure));
    }

    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

/// Waits `seconds` of game time; throws OperationCancelled as soon as `token` is cancelled.
Task<> Delay(double seconds, CancellationToken token = {});
/// `condition` is tested until it holds or `token` is cancelled, whoever still waits. To test only while the waiter
/// lives, await Until instead.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// The part of a task's promise that does not depend on its value.
class TaskPromiseBase : public RoutinePromise {
public:
    /// Hands the coroutine to the scheduler, which runs it up to its first pause.
    struct Launch {
        TaskPromiseBase& promise;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const {}
    };

    ~TaskPromiseBase();

    Launch initial_suspend() { return {*this}; }
    std::suspend_always final_suspend() noexcept;
    void unhandled_exception() { failure_ = std::current_exception(); }

protected:
    TaskPromiseBase(std::shared_ptr<TaskOutcome> outcome, const Object* owner)
        : outcome_(std::move(outcome)), owner_(owner) {}

    template <typename First, typename... Rest>
    static const Object* OwnerAmong(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) return &first;
        return nullptr;
    }
    static const Object* OwnerAmong() { return nullptr; }

    std::shared_ptr<TaskOutcome> outcome_;

private:
    const Object* owner_;
    std::exception_ptr failure_;
    bool returned_ = false;
};

template <typename T>
struct TaskPromiseOf : TaskPromiseBase {
    template <typename... Args>
    explicit TaskPromiseOf(Args&... args) : TaskPromiseBase(std::make_shared<TaskState<T>>(), OwnerAmong(args...)) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskState<T>>(outcome_)); }
};

template <typename T>
struct TaskPromise : TaskPromiseOf<T> {
    using TaskPromiseOf<T>::TaskPromiseOf;
    void return_value(T value) { static_cast<TaskState<T>&>(*this->outcome_).value = std::move(value); }
};

template <>
struct TaskPromise<void> : TaskPromiseOf<void> {
    using TaskPromiseOf<void>::TaskPromiseOf;
    void return_void() {}
};

}  // namespace sudsway::platform
