#pragma once

#include <vector>

#include "platform/fwd.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::runner {

/// The stream's stats: Speed is its rate and Range its length.
enum class Stats { Power, Speed, Range };

struct BonusStat {
    float Amount = 0;
    Stats stat = Stats::Power;

    void Fields(FieldVisitor& v);
};

/// What a hose tier adds to the hose stat sources.
struct HoseBonus {
    std::vector<BonusStat> bonuses;

    /// The amount of the first line for `stat`; 0 when there is none.
    float GetStatValue(Stats stat) const;

    void Fields(FieldVisitor& v);
};

using LiquidColorBonus = HoseBonus;

}  // namespace sudsway::runner
