#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/fwd.h"

namespace sudsway::platform {

/// Ends a wait whose token was cancelled, or whose task lost its owner.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was canceled.") {}
};

struct CancellationState;

/// Tells an operation that its caller has lost interest. A default token is never cancelled.
class CancellationToken {
public:
    bool isCancelled() const;
    void ThrowIfCancelled() const;

    /// Calls `callback` on cancellation (at once when that has happened), for as long as the result is kept.
    [[nodiscard]] std::shared_ptr<void> Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    std::shared_ptr<CancellationState> state_;
};

/// Cancels its tokens. Copies share one state. Main thread only.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled by either token.
    static CancellationSource Linked(const CancellationToken& first, const CancellationToken& second = {});

    const CancellationToken& token() const { return token_; }
    bool isCancelled() const { return token_.isCancelled(); }
    void Cancel() const;
    /// Cancels after `seconds` of game time.
    void CancelAfter(double seconds) const;

private:
    CancellationToken token_;
};

}  // namespace sudsway::platform
