/*
 * Visits the wheel's settings field by field and keeps the daily count of spins in saved values.
 * HasDailySpinCountReached does more than answer: when IsNewDay reports a new day or another
 * limit, it also restarts the count.
 */
#include "events/wheel/wheel_config.h"

#include "platform/text/date_time.h"

namespace sudsway::events {

using Saved = WonderWheelPrefsManager;

void WonderWheelPartData::Fields(FieldVisitor& v) {
    v("Value", Value);
    v("Probability", Probability);
}

void WonderWheelConfig::Fields(FieldVisitor& v) {
    if (v.isReading()) *this = {{}, 0, false, false, false};
    v("PartDatas", PartDatas);
    v("DailySpinLimit", DailySpinLimit);
    v("IsActive", IsActive);
    v("SoundActive", SoundActive);
    v("HapticActive", HapticActive);

    const WonderWheelConfig builtIn;
    // A text with six slices gets the built-in seventh and eighth, {5, 2} and {15, 2}.
    while (v.isReading() && PartDatas.size() < builtIn.PartDatas.size()) {
        PartDatas.push_back(builtIn.PartDatas[PartDatas.size()]);
    }
}

bool DailySpins::HasDailySpinCountReached(int limit) {
    if (limit <= 0) return false;
    if (!IsNewDay(limit)) return Saved::DailySpinCount() >= limit;
    UpdateDay();
    Saved::DailySpinCount.Set(0);
    return false;
}

bool DailySpins::IsNewDay(int limit) {
    // Stored at once, so a changed limit restarts the count a single time.
    if (limit != Saved::LastSavedLimit()) {
        Saved::LastSavedLimit.Set(limit);
        return true;
    }
    const DateTime now = DateTime::Now();
    return Saved::LastSavedDay() != now.day() || Saved::LastSavedMonth() != now.month();
}

void DailySpins::UpdateDay() {
    const DateTime now = DateTime::Now();
    Saved::LastSavedDay.Set(now.day());
    Saved::LastSavedMonth.Set(now.month());
}

}  // namespace sudsway::events
