#pragma once

#include <optional>
#include <vector>

#include "platform/scene/sequence.h"

namespace sudsway::platform {

/// Owns a coroutine's frame and knows what it waits for.
class Routine {
public:
    /// A pause that the scheduler ends. A routine that waits for a task has none.
    struct Pause {
        Wait::Kind kind;
        double until;
        std::int64_t frame;
        std::function<bool()> condition;
    };

    Routine(std::coroutine_handle<> frame, const Object* owner) : frame_(frame), owner_(owner), owned_(owner) {}

    /// Makes the routine of a sequence, which has not begun yet.
    static RoutinePtr Adopt(Sequence sequence, const Object& owner);

    bool hasEnded() const { return !frame_; }
    bool mustEnd() const { return stopped_ || (owned_ && !owner_); }

    void Continue();
    void Stop();
    /// Runs `inner` next, and the sequence that awaits it when it is done.
    void Enter(std::coroutine_handle<> inner);

    std::optional<Pause> pause;

private:
    friend class Scheduler;

    void End();

    std::coroutine_handle<> frame_;
    /// Awaited sequences, the innermost last. Each is owned by the frame that awaits it.
    std::vector<std::coroutine_handle<>> inner_;
    /// Where the outermost sequence leaves its exception. A task keeps its own.
    std::exception_ptr* failure_ = nullptr;
    Ref<const Object> owner_;
    bool owned_;
    bool running_ = false;
    bool stopped_ = false;
};

/// Runs the sequences, tasks and timers of an App, in the order they were started.
class Scheduler {
public:
    enum class Moment { AfterFixedStep, AfterUpdate, EndOfFrame };

    static Scheduler& Current();

    /// Once the scheduler is closed, the routine is ended instead.
    void Add(const RoutinePtr& routine);
    void Run(Moment moment);
    /// Ends every routine without resuming any.
    void Close();

private:
    std::vector<RoutinePtr> routines_;
    bool closed_ = false;
};

}  // namespace sudsway::platform
