#pragma once

#include <vector>

#include "level/format/object_records.h"
#include "runner/hose/water_target.h"

namespace sudsway::level {

/// A muddy stack of bills. Each time the mud falls past a bill, that bill is paid.
class CollectableMoneyStack final : public Component, public runner::IWaterTarget {
public:
    Template billTemplate;
    /// The mud: one unit high at a y scale of 1.
    Ref<Node> DirtMesh;

    void Hit(float hitPower, runner::HoseWater* water) override;
    bool ShowWaterSplashes() const override { return true; }
    bool ShowDirtSplashes() const override { return true; }
    bool PlayHaptic() const override { return true; }

private:
    void Awake() override { data_ = node().Require<CollectableMoneyStackData>(); }
    void Start() override;
    void SetDirtHeight(float height);
    void PayBill();

    Ref<CollectableMoneyStackData> data_;
    /// From the bottom.
    std::vector<Ref<Node>> MoneyObjects_;
    /// The record's, times the level's difficulty.
    float dirtAmount_ = 0;
    float DirtScale_ = 0;
    float ScalePerMoneyObject_ = 0;
    float CleanCount_ = 0;
};

}  // namespace sudsway::level
