/*
 * Keeps the icon of each reward type in a table that lasts for the run and is read by lookup.
 */
#include "meta/rewards/currency_visual_data.h"

#include <map>

#include "platform/scene/per_run.h"

namespace sudsway::meta {
namespace {

const PerRun<std::map<RewardType, CurrencyVisualData>> table;
const PerRun<int> count;

}  // namespace

void CurrencyVisualDataManager::Initialize(const CurrencyVisualDatas& visuals) {
    *count = static_cast<int>(visuals.size());
    // Tests for content, not for an earlier call, so an empty list leaves the table open to the
    // next one.
    if (!table->empty()) return;
    for (const CurrencyVisualData& visual : visuals) (*table)[visual.type] = visual;
}

const CurrencyVisualData& CurrencyVisualDataManager::GetData(RewardType type) {
    return table->at(type);
}

int CurrencyVisualDataManager::Count() {
    return *count;
}

}  // namespace sudsway::meta
