#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/services/outside_sdk.h"

namespace sudsway::platform {

/// The latest calls to a local service, one line each: "TrackEvent abc123 value=3$".
class CallRecord {
public:
    static constexpr std::size_t kCapacity = 200;

    /// Whether the calls go to the log too.
    bool logCalls = false;

    explicit CallRecord(std::string_view service) : service_(service) {}

    const std::deque<std::string>& calls() const { return calls_; }
    /// How many of the kept calls begin with `start`.
    int CountCalls(std::string_view start) const;

protected:
    const std::string& service() const { return service_; }
    void Record(std::string call, const EventParameters& parameters = {});

private:
    std::string service_;
    std::deque<std::string> calls_;
};

/// The base of an outside SDK's local implementation, which sends nothing anywhere.
template <typename Interface>
class LocalSdk : public Interface, public CallRecord {
public:
    using CallRecord::CallRecord;

    std::string_view name() const override { return service(); }
};

}  // namespace sudsway::platform
