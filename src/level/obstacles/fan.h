#pragma once

#include "level/water_target.h"

namespace sudsway::level {

/// A fan in the floor. Washed clean it spins, and throws the character into the air.
class Fan final : public WaterTarget {
public:
    Ref<MeshRenderer> DirtMesh;
    Ref<ParticleSystem> fanParticles;
    /// Off until the fan is clean.
    Ref<AutoRotate> autoRotate;

    Fan() : WaterTarget({}) {}

    bool IsClean() const { return CleanCount_ >= dirtAmount_; }
    bool IsUsed() const { return used_; }
    /// Uses this fan and the row it stands in for a while, so that the character is thrown once.
    void Use();

    void Hit(float hitPower, runner::HoseWater* water) override;
    bool ShowDirtSplashes() const override { return !IsClean(); }

private:
    void Start() override;

    float dirtAmount_ = 0, CleanCount_ = 0;
    bool used_ = false;
};

}  // namespace sudsway::level
