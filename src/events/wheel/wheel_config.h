#pragma once

#include <string_view>
#include <vector>

#include "core/save/saved_value.h"
#include "platform/text/json_record.h"

namespace sudsway::events {

struct WonderWheelPartData {
    /// The money that the slice pays.
    int Value = 0;
    /// Its weight. The weights need not add up to anything.
    float Probability = 0;

    void Fields(FieldVisitor& v);
};

struct WonderWheelConfig {
    /// In the wheel's order. The first is the jackpot.
    std::vector<WonderWheelPartData> PartDatas{{100, 2}, {5, 2}, {7, 2}, {10, 2}, {15, 2}, {1, 86}, {5, 2}, {15, 2}};
    /// 0 or less is no limit.
    int DailySpinLimit = 10;
    bool IsActive = false;
    bool SoundActive = true;
    bool HapticActive = true;

    /// A member that a text lacks reads as zero or false, but slices that it lacks stay the built-in ones.
    void Fields(FieldVisitor& v);
};

/// What the wheel saves.
class WonderWheelPrefsManager {
public:
    static constexpr core::SavedBool ShownIntroduction{"WonderWheelShownIntroduction"};
    /// Spins started on the saved day.
    static constexpr core::SavedInt DailySpinCount{.key = "WonderWheelDailySpinCount", .least = 0};
    static constexpr core::SavedInt LastSavedLimit{"WonderWheelLastSavedLimit"};
    /// Of the month; 0 before the first.
    static constexpr core::SavedInt LastSavedDay{"WonderWheelLastSavedDay"};
    static constexpr core::SavedInt LastSavedMonth{"WonderWheelLastSavedMonth"};
};

/// The limit of spins, which counts by the device's local date.
class DailySpins {
public:
    /// Starts the count afresh on a new day, and when the limit has changed.
    static bool HasDailySpinCountReached(int limit);

private:
    static bool IsNewDay(int limit);
    static void UpdateDay();
};

}  // namespace sudsway::events
