#pragma once

#include <cstdint>

#include "platform/fwd.h"

namespace sudsway::platform {

/// The device's calendar clock, a service of the App. Game code reads it through DateTime.
class IClock {
public:
    virtual ~IClock() = default;

    virtual std::int64_t UnixMilliseconds() const = 0;
    /// How far local time is ahead of UTC at the given moment.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

class SystemClock final : public IClock {
public:
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

/// A clock that moves only when told to, for runs that must repeat exactly.
class ManualClock final : public IClock {
public:
    /// 2026-03-10 12:00:00 UTC unless set.
    double unixSeconds = 1773144000;
    int utcOffsetSeconds = 0;

    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds; }
};

}  // namespace sudsway::platform
