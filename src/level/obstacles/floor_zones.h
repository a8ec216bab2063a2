#pragma once

#include <vector>

#include "level/format/object_records.h"
#include "runner/hose/hose.h"

namespace sudsway::level {

/// A pump beside the runway that throws a slick of oil when the character comes near.
class OilThrower final : public Component {
public:
    Ref<runner::HosePump> pump;
    Ref<ParticleSystem> oilParticle;
    /// Inactive until the oil is thrown.
    Ref<Node> zone;

private:
    void Start() override;
    Sequence WaitAndThrow();
};

/// What a floor effect looks like.
class GroundEffectObject : public Component {
public:
    GroundEffectType effectType = GroundEffectType::electricity;

    /// The zone's scale along x and z.
    virtual void SetSize(float x, float z) = 0;
};

class ElectricityGround final : public GroundEffectObject {
public:
    Ref<ParticleSystem> electricityParticles;
    /// Sparks a second on a zone of scale 1.
    int defaultEmissionCount = 500;

    void SetSize(float x, float z) override;
};

/// A stretch of floor that does something to whoever stands on it.
class GroundEffect final : public Component {
public:
    /// Of a zone of scale 1.
    static constexpr float kSide = 8;

    std::vector<Ref<GroundEffectObject>> effectObjects;

    GroundEffectType EffectType() const { return activeEffect().effectType; }

private:
    void Start() override { activeEffect().SetSize(node().localScale().x, node().localScale().z); }
    GroundEffectObject& activeEffect() const;
};

/// A stretch of floor that adds to the character's speed, or takes from it. Its arrows run to match.
class SpeedZone final : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    Color fastColor, slowColor;

    float SpeedMultiplier() const { return node().Require<SpeedZoneData>().SpeedMultiplier; }

private:
    void Start() override;
};

}  // namespace sudsway::level
