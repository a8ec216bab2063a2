#pragma once

#include "level/covers/cover_effects.h"
#include "level/water_target.h"
#include "runner/hose/hose.h"

namespace sudsway::level {

/// A funnel on the runway, piped to a shower head further on that waters everything under it.
class Shower final : public WaterTarget {
public:
    /// The head and the funnel.
    Ref<Node> showerMesh, waterEnter;
    /// Builds the pipe, with a HosePump, between them once they stand where the record puts them.
    Template rope;
    HitParticles showerParticle;

    Shower() : WaterTarget({.waterSplashes = false, .haptic = true}) {}

    void Hit(float hitPower, runner::HoseWater* water) override;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<runner::HosePump> pump_;
    bool isShowering_ = false;
};

}  // namespace sudsway::level
