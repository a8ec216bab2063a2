/*
 * Carries a cancel signal from a source to the tokens that share its state, and through links on
 * to other sources. The state holds its callbacks weakly while each registration holds the state,
 * so the caller keeps a callback alive by keeping its registration, and dropping that withdraws
 * it.
 */
#include "platform/scene/cancellation.h"

#include <vector>

#include "platform/scene/app.h"

namespace sudsway::platform {

struct CancellationState : Object {
    bool cancelled = false;
    std::vector<std::weak_ptr<std::function<void()>>> callbacks;
    /// This state's registrations with the tokens it is linked to.
    std::vector<std::shared_ptr<void>> links;
};

namespace {

void CancelState(const std::shared_ptr<CancellationState>& state) {
    // The flag is set before the callbacks run, so one that cancels again ends here.
    if (!state || std::exchange(state->cancelled, true)) return;
    // The list is moved out first, so nothing a callback does to the state can disturb the loop.
    for (const auto& registered : std::exchange(state->callbacks, {})) {
        if (const auto callback = registered.lock()) (*callback)();
    }
}

// The weak pointer keeps the wait from prolonging the state's life; if the state is gone, nothing
// is cancelled.
Sequence CancelLater(std::weak_ptr<CancellationState> state, double seconds) {
    co_await Seconds(seconds);
    CancelState(state.lock());
}

}  // namespace

bool CancellationToken::isCancelled() const {
    return state_ && state_->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (isCancelled()) throw OperationCancelled();
}

std::shared_ptr<void> CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return nullptr;
    // Too late to wait for the signal, so the callback runs before this returns and there is
    // nothing to hold.
    if (state_->cancelled) {
        callback();
        return nullptr;
    }
    // The registration holds the state, so that a time-out still fires when every token has been dropped.
    auto registration = std::make_shared<std::function<void()>>([state = state_, callback] { callback(); });
    // Dropped registrations are swept out here, so the list does not grow with each one ever made.
    std::erase_if(state_->callbacks, [](const auto& registered) { return registered.expired(); });
    state_->callbacks.push_back(registration);
    return registration;
}

CancellationSource::CancellationSource() {
    token_.state_ = std::make_shared<CancellationState>();
}

CancellationSource CancellationSource::Linked(const CancellationToken& first, const CancellationToken& second) {
    CancellationSource linked;
    // Weak, because the linked state owns the registrations that own this callback; a strong
    // pointer would close a ring and leak it.
    const auto cancel = [state = std::weak_ptr(linked.token_.state_)] { CancelState(state.lock()); };
    // If either token is already cancelled, the new source is cancelled at once.
    linked.token_.state_->links = {first.Register(cancel), second.Register(cancel)};
    return linked;
}

void CancellationSource::Cancel() const {
    // A callback may destroy this source.
    const auto state = token_.state_;
    CancelState(state);
}

void CancellationSource::CancelAfter(double seconds) const {
    StartSequence(*token_.state_, CancelLater(token_.state_, seconds));
}

}  // namespace sudsway::platform
