#pragma once

#include "level/water_target.h"

namespace sudsway::level {

class WaterRoad;

/// A wheel that the stream turns, and that pours the stream's water along a gutter into the roadside channel.
class Watermill final : public WaterTarget {
public:
    Ref<AutoRotate> autoRotate;
    /// The gutter's water, one unit long along its own z.
    Ref<LiquidVolume> arch;
    Ref<Node> millWaterObject;
    Ref<ParticleSystem> millParticle;
    Ref<AudioSource> waterAudio;

    Watermill() : WaterTarget({.haptic = true}) {}

    void Hit(float hitPower, runner::HoseWater* water) override;

private:
    void Start() override { FitArch(); }
    void LateUpdate() override;
    void FitArch();
    void WindDown();

    Ref<WaterRoad> waterRoad_;
    bool rotating_ = false;
};

}  // namespace sudsway::level
