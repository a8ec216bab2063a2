#pragma once

#include <vector>

#include "platform/ui/sprite.h"
#include "runner/stats/hose_bonus.h"

namespace sudsway::core {

/// One tier of hose.
struct HoseData {
    int Level = 0;
    Sprite sprite;
    runner::HoseBonus bonusData;

    void Fields(FieldVisitor& v);
};

/// The hose tiers of the app run. On first use the remote "hose_powers_json" replaces their bonuses, and drops the
/// tiers that it does not reach.
class HoseDataListSO {
public:
    /// At least one.
    explicit HoseDataListSO(std::vector<HoseData> tiers) : hoseDataList_(std::move(tiers)) {}

    int Count();
    /// The last tier for a level that has none.
    const HoseData& GetDataByLevel(int level);

private:
    void CheckRemote();

    std::vector<HoseData> hoseDataList_;
    bool remoteChecked_ = false;
};

}  // namespace sudsway::core
