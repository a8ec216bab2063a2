/*
 * Applies the sizes and rates that PressureWasher works out to the washer's particle systems, and
 * manages the star trail. Stars start with washing; dropping them leaves the old system in the
 * scene and puts a stopped clone in its place for the next wash.
 */
#include "runner/washer/pressure_washer_water.h"

#include "platform/effects/particle_system.h"
#include "runner/washer/ground_checker.h"

namespace sudsway::runner {

void PressureWasherWater::SetSplashRadius(float radius) {
    splash->shape.radius = splash2->shape.radius = radius;
    cleanStars->shape.radius = radius * 0.3f;
}

void PressureWasherWater::SetSplashEmission(float rate) {
    splash->rateOverTime = rate;
    splash2->rateOverTime = rate / 10;
}

void PressureWasherWater::SetStarEmission(float power) {
    // Stars come per distance moved, not per second. Power up to 24 gives none, 30 gives 30 / 3 -
    // 8 = 2, and the cap of 200 is reached at 624.
    cleanStars->rateOverDistance = Clamp(power / 3 - 8, 0, 200);
}

void PressureWasherWater::SetDirt1Radius(float radius) {
    dirt->shape.radius = radius;
}

void PressureWasherWater::SetDirt2Radius(float radius) {
    dirt2->shape.radius = std::max(radius, 0.f);
}

void PressureWasherWater::SetDirt1Emission(float rate) {
    dirt->rateOverTime = rate;
}

void PressureWasherWater::SetDirt2Emission(float rate) {
    dirt2->rateOverTime = rate;
}

void PressureWasherWater::SetWaterLineAngle(float degrees) {
    waterLines->shape.angle = degrees;
}

void PressureWasherWater::ResetSplashAngle() {
    splash->node().SetEuler(Vec3{0});
}

void PressureWasherWater::StartStarParticles() {
    cleanStars->Play();
}

void PressureWasherWater::DropStarParticles() {
    auto* probe = node().Get<GroundChecker>();
    if (!cleanStars || !probe) return;

    Node& dropped = cleanStars->node();
    Node& fresh = Clone(dropped, &node());
    cleanStars->Stop();
    dropped.SetParent(nullptr);
    // CheckGround moves whatever is in this list, so the dropped stars must leave it or they would
    // jump to the next landing point.
    std::erase(probe->groundItems, Ref<Node>(dropped));
    probe->groundItems.emplace_back(fresh);
    cleanStars = fresh.Require<ParticleSystem>();
    // This stops the clone, which then waits for StartStarParticles.
    cleanStars->Stop();
}

}  // namespace sudsway::runner
