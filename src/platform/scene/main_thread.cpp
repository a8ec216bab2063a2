/*
 * Hands calls from other threads to the main loop. Post appends under a lock, and the delivery
 * system takes the whole list in its Deliver phase and runs it. Queues share the state, so one
 * that outlives the system still has a lock to take.
 */
#include "platform/scene/main_thread.h"

#include <mutex>
#include <vector>

#include "platform/scene/app.h"

namespace sudsway::platform {

struct MainThreadQueue::State {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
    bool open = true;

    // The calls run after the lock is released, so one of them may post another, which waits for
    // the next delivery.
    std::vector<std::function<void()>> Take(bool stayOpen) {
        const std::scoped_lock lock(mutex);
        open = stayOpen;
        return std::exchange(calls, {});
    }
};

namespace {

class DeliverySystem final : public System {
public:
    std::shared_ptr<MainThreadQueue::State> state = std::make_shared<MainThreadQueue::State>();

    ~DeliverySystem() override { state->Take(false); }

    void Run(Phase phase) override {
        if (phase != Phase::Deliver) return;
        for (const auto& call : state->Take(true)) Guarded("a call from another thread", call);
    }
};

}  // namespace

MainThreadQueue MainThreadQueue::Current() {
    MainThreadQueue queue;
    queue.state_ = System::Get<DeliverySystem>().state;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> call) const {
    const std::scoped_lock lock(state_->mutex);
    if (state_->open) state_->calls.push_back(std::move(call));
}

}  // namespace sudsway::platform
