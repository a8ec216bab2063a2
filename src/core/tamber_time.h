#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/text/date_time.h"

namespace sudsway::core {

/// The publisher's clock, which a player cannot set. It asks the server once per run and counts real time from there;
/// until the answer, in test mode and without an instance it gives the device's UTC time.
class TamberTime final : public Component {
public:
    static inline StaticRef<TamberTime> Instance;

    /// The request has finished, well or not.
    bool IsResultComplete = false;

    /// Makes the instance, which is kept for the run, and starts its request.
    static void Create();

    static DateTime NowTime(bool isLocalTime);
    /// "1d 2h", "2h" or "9:05".
    static std::string GetFormattedTimeUntil(DateTime target);
    /// Noon on the first day of next month.
    static DateTime EndTimeForMonth();

    /// Asks the server again.
    void GetUniversalTime(std::function<void()> OnComplete = {});

private:
    Sequence RequestTime(std::function<void()> OnComplete);

    DateTime nowDateTime_;
    double requestCompletedTime_ = 0;
};

}  // namespace sudsway::core
