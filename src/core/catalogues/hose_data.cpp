/*
 * Looks up hose tiers, after merging in the remote bonuses once. Both public lookups make that
 * check first, so the count and the tiers agree whichever is called first.
 */
#include "core/catalogues/hose_data.h"

#include <utility>

#include "core/remote_variables.h"
#include "core/save/save_load_system.h"

namespace sudsway::core {

void HoseData::Fields(FieldVisitor& v) {
    v("Level", Level);
    v("bonusData", bonusData);
}

int HoseDataListSO::Count() {
    CheckRemote();
    return static_cast<int>(hoseDataList_.size());
}

const HoseData& HoseDataListSO::GetDataByLevel(int level) {
    CheckRemote();
    const auto tier = std::ranges::find(hoseDataList_, level, &HoseData::Level);
    return tier == hoseDataList_.end() ? hoseDataList_.back() : *tier;
}

void HoseDataListSO::CheckRemote() {
    // The flag is set before reading, so a text that fails to parse isn't tried again.
    if (std::exchange(remoteChecked_, true)) return;
    const RemoteText& source = RemoteVariables::hose_powers_json;
    const auto bonuses = ReadJsonValue<std::vector<runner::HoseBonus>>(source.key, source());
    // Keeps the built-in tiers, and keeps the list from being emptied, which back() relies on.
    if (!bonuses || bonuses->empty()) return;
    // Five tiers with three bonuses leave three; with seven bonuses all five stay and two bonuses
    // go unused.
    hoseDataList_.resize(std::min(hoseDataList_.size(), bonuses->size()));
    for (std::size_t i = 0; i < hoseDataList_.size(); ++i) hoseDataList_[i].bonusData = (*bonuses)[i];
}

}  // namespace sudsway::core
