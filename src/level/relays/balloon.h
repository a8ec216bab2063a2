#pragma once

#include "level/water_target.h"
#include "platform/tween/tween.h"
#include "runner/hose/water_trail.h"

namespace sudsway::level {

/// A water balloon that swells, reddens, and bursts over everything around it.
class Balloon final : public WaterTarget {
public:
    /// What wobbles.
    Ref<Node> animationOrigin;
    Ref<MeshRenderer> flask;
    Ref<LiquidVolume> liquid;
    Ref<ParticleSystem> explosionWaterParticle;
    HitSound fillAudio;
    /// The share of the way to bursting that a unit of water takes it.
    float fillScale = 0.015f;
    float maxWaterAmount = 50;
    Color balloonColor{0, 0.7058824f, 0.29803923f, 0.5882353f};

    Balloon() : WaterTarget({.haptic = true}) {}

    void Hit(float hitPower, runner::HoseWater* water) override;

private:
    void Start() override;
    void LateUpdate() override { fillAudio.EndFrame(); }
    void Tint();
    void Burst();

    runner::WaterTrail trail_;
    Tween bounceLoop_, scaleTween_;
    float fillAmount_ = 0, waterAmount_ = 0;
    bool hasBurst_ = false;
};

}  // namespace sudsway::level
