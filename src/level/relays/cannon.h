#pragma once

#include "level/water_target.h"
#include "runner/hose/water_trail.h"

namespace sudsway::level {

/// Fills with water and fires it at whatever stands down the runway, again and again.
class Cannon final : public WaterTarget {
public:
    float Capacity = 50;
    Ref<Slider> fillProgress;
    Ref<Text> txtFillAmount;
    Ref<ParticleSystem> cannonWaterParticle;
    /// Where the load lands.
    Ref<Node> cannonHitPoint;
    HitSound fillAudio;

    Cannon() : WaterTarget({.haptic = true}) {}

    void Hit(float hitPower, runner::HoseWater* water) override;

private:
    void LateUpdate() override { fillAudio.EndFrame(); }
    void ShowFill();
    void Fire();
    void Land();

    runner::WaterTrail trail_;
    float fillAmount_ = 0;
};

}  // namespace sudsway::level
