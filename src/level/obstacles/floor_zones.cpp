/*
 * Fits floor hazards to their records when they start. The oil thrower then waits in a sequence
 * for the character, a ground effect sizes the one look it picks, and a speed zone scrolls its
 * arrows endlessly.
 */
#include "level/obstacles/floor_zones.h"

#include "level/behaviours/nearness.h"
#include "level/covers/rope_tear.h"
#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::level {
namespace {

constexpr float kOilThrowDistance = 30;

}  // namespace

void OilThrower::Start() {
    const float range = node().Require<OilThrowerData>().oilThrowRange;
    oilParticle->startSpeed = range;
    // Range 1 puts the zone at x 2, and range 8 at x -2.
    zone->SetLocalX(2 - 4 * (range - 1) / 7);
    StartSequence(WaitAndThrow());
}

Sequence OilThrower::WaitAndThrow() {
    co_await NextFrame();
    JoinSceneRopeUpdater(node());
    co_await Until([this] { return DistanceAhead(node()) < kOilThrowDistance; });
    pump->PumpManually([thrower = Ref<OilThrower>(this)] {
        thrower->oilParticle->Play();
        thrower->zone->SetActive(true);
    });
}

void ElectricityGround::SetSize(float x, float z) {
    electricityParticles->scaling = ParticleSystem::Scaling::Local;
    // Goes by area, to keep the sparks equally dense: 2 by 3 at 500 gives 3000 a second.
    electricityParticles->rateOverTime = x * z * static_cast<float>(defaultEmissionCount);
    electricityParticles->shape.box = {GroundEffect::kSide * x, GroundEffect::kSide * z, 0};
}

GroundEffectObject& GroundEffect::activeEffect() const {
    const GroundEffectType type = node().Require<GroundEffectData>().effectType;
    const auto match = std::ranges::find(effectObjects, type, [](const auto& look) { return look->effectType; });
    // With no match the first look stands in, so the list must not be empty.
    return *(match == effectObjects.end() ? effectObjects.front() : *match);
}

void SpeedZone::Start() {
    const Vec3 scale = node().localScale();
    const float speed = SpeedMultiplier();
    if (scale.x != 0) meshRenderer->material.textureScale = {1, scale.z / scale.x};
    meshRenderer->material.color = speed > 0 ? fastColor : slowColor;
    // The scroll has the same sign for both kinds of zone, and the half turn below reverses it for
    // a positive speed. A speed of 10 shifts the texture by 2 a second.
    TweenTextureOffset(*meshRenderer, {0, -std::abs(speed / 5)}, 1)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetLoops(Tween::kForever, LoopType::Incremental);
    if (speed > 0) node().Rotate({0, 180, 0});
}

}  // namespace sudsway::level
