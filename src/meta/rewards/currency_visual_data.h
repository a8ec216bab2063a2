#pragma once

#include <vector>

#include "meta/rewards/reward_type.h"
#include "platform/ui/sprite.h"

namespace sudsway::meta {

/// The icon of one type of reward.
struct CurrencyVisualData {
    RewardType type = RewardType::Money;
    Sprite sprite;
};

using CurrencyVisualDatas = std::vector<CurrencyVisualData>;

/// The icon table of the app run.
class CurrencyVisualDataManager {
public:
    /// The first table stays. Within it, a later entry replaces an earlier one of its type.
    static void Initialize(const CurrencyVisualDatas& visuals);
    /// Throws for a type that the table lacks.
    static const CurrencyVisualData& GetData(RewardType type);
    /// Entries in the table that was last offered.
    static int Count();
};

}  // namespace sudsway::meta
