#pragma once

#include <functional>
#include <memory>

#include "platform/fwd.h"

namespace sudsway::platform {

/// The way from another thread back to the main loop. Take one on the main thread; copies may go anywhere.
class MainThreadQueue {
public:
    /// The queue of the current App.
    static MainThreadQueue Current();

    /// Runs `call` early in a later frame, in the order of posting; never, once the App is gone.
    /// `call` must hold no Ref, task or token: those may only be copied and dropped on the main thread.
    void Post(std::function<void()> call) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace sudsway::platform
