#pragma once

#include "level/covers/cover_effects.h"
#include "level/format/object_records.h"
#include "level/water_target.h"

namespace sudsway::level {

/// What a fire or an ice obstacle looks and sounds like.
class TargetableObstacleObject : public Component {
public:
    TargetableObstacleObjectType obstacleObjectType = TargetableObstacleObjectType::fire;
    HitSound hitAudio;

    /// `remaining` runs from 1 to 0 or just below.
    virtual void Clear(float remaining) = 0;

private:
    void LateUpdate() override { hitAudio.EndFrame(); }
};

class FireObstacleObject final : public TargetableObstacleObject {
public:
    Fire FireParticles;

    void Clear(float remaining) override { FireParticles.SetStrength(Clamp01(remaining)); }

private:
    void Awake() override { FireParticles.Kindle(); }
};

class IceObstacleObject final : public TargetableObstacleObject {
public:
    Ref<Node> iceObject;
    Ref<ParticleSystem> spillParticles, breakParticles;

    void Clear(float remaining) override;
};

/// Fire or ice that blocks the way until enough water has worn it down, and then pays.
class TargetableObstacle final : public WaterTarget {
public:
    /// All inactive; the one of the record's type is shown.
    std::vector<Ref<TargetableObstacleObject>> obstacleObjects;

    TargetableObstacle() : WaterTarget({.haptic = true}) {}

    void Hit(float hitPower, runner::HoseWater* water) override;

private:
    void Start() override;

    Ref<TargetableObstacleObject> activeObstacleObject_;
    float count_ = 0, max_ = 0;
};

}  // namespace sudsway::level
