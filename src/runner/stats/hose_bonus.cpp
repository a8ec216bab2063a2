/*
 * Looks up a stat in a list of bonus lines, and names the fields of both types for a visitor.
 */
#include "runner/stats/hose_bonus.h"

#include <algorithm>

#include "platform/text/json_record.h"

namespace sudsway::runner {

void BonusStat::Fields(FieldVisitor& v) {
    v("Amount", Amount);
    v("stat", stat);
}

float HoseBonus::GetStatValue(Stats stat) const {
    // Lines are not summed: Power 3 followed by Power 5 gives 3.
    const auto line = std::ranges::find(bonuses, stat, &BonusStat::stat);
    return line == bonuses.end() ? 0 : line->Amount;
}

void HoseBonus::Fields(FieldVisitor& v) {
    v("bonuses", bonuses);
}

}  // namespace sudsway::runner
