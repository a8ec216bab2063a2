#pragma once

#include "level/water_target.h"

namespace sudsway::level {

/// A glass case with money in it, which fills with water and pays once when it shatters.
class BreakableGlass final : public WaterTarget {
public:
    Ref<ParticleSystem> GlassBreakParticle;
    Ref<Node> moneyObject;
    /// The glass is on or below its node.
    Ref<LiquidVolume> liquid;
    HitSound fillAudio;

    BreakableGlass() : WaterTarget({.haptic = true}) {}

    void Hit(float hitPower, runner::HoseWater* water) override;

private:
    void LateUpdate() override { fillAudio.EndFrame(); }
    void Break();

    float currentAmount_ = 0;
    bool isBroken_ = false;
};

}  // namespace sudsway::level
