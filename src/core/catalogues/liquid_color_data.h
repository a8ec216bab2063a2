#pragma once

#include <vector>

#include "platform/ui/sprite.h"
#include "runner/stats/hose_bonus.h"

namespace sudsway::core {

/// One tier of water colour.
struct LiquidColorData {
    int Level = 0;
    Sprite ui_Sprite;
    // In tanks and bottles
    Color LiquidFillColor1, LiquidFillColor2, LiquidFillEmissionColor;
    // In the stream
    Color particleStartColor;
    Gradient particleColorOverLifetime;
    Color materialColor;
    runner::LiquidColorBonus bonusData;
};

class LiquidColorDataListSO {
public:
    explicit LiquidColorDataListSO(std::vector<LiquidColorData> tiers) : liquidColorDataList_(std::move(tiers)) {}

    int Count() const { return static_cast<int>(liquidColorDataList_.size()); }

    /// Null for a level that has no tier.
    const LiquidColorData* GetDataByLevel(int level) const {
        const auto tier = std::ranges::find(liquidColorDataList_, level, &LiquidColorData::Level);
        return tier == liquidColorDataList_.end() ? nullptr : &*tier;
    }

    /// For a saved level that may have no tier: then the first or the last.
    const LiquidColorData& NearestTo(int level) const {
        const LiquidColorData* tier = GetDataByLevel(level);
        return tier ? *tier : level < 0 ? liquidColorDataList_.front() : liquidColorDataList_.back();
    }

private:
    std::vector<LiquidColorData> liquidColorDataList_;
};

}  // namespace sudsway::core
