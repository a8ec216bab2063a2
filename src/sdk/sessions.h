#pragma once

#include <optional>

#include "platform/scene/event.h"
#include "sdk/records/request_bodies.h"

namespace sudsway::sdk {

class VellumCore;

/// A session lasts from the start, or from regaining focus, until focus is lost. One that follows a long absence
/// counts as a real session.
class Sessions {
public:
    static inline StaticEvent<> FocusGained;

    explicit Sessions(VellumCore& core) : core_(core) {}

    /// Creates a session, with an error line, when there is none.
    SessionData& Current();
    SessionData& StartNew();
    /// Milliseconds in the app over all sessions, this one included.
    std::int64_t TotalTimeSpent() const;

    void OnFocusLost();
    void OnFocusGained();

private:
    void CountRealSession();

    VellumCore& core_;
    std::optional<SessionData> currentSession_;
    /// Milliseconds in the sessions before this one.
    std::int64_t timeSpend_ = 0;
    /// Unix milliseconds.
    std::int64_t focusLostTime_ = 0;
};

}  // namespace sudsway::sdk
