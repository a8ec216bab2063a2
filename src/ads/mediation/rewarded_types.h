#pragma once

namespace sudsway::ads {

/// What a rewarded video pays for.
enum class RewardedAdCategory { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };

enum class TBRewardedAdResult { Failed, Skipped, Finished };

}  // namespace sudsway::ads
