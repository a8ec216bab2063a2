/*
 * Sweeps a ray across the washer's width and turns what it reads into mud sprays and a figure for
 * the dirty width. A coroutine spaces the sprays, moves this node to each in turn and samples
 * there; the alpha read starts or stops that spray. One bit per step keeps its last reading, so
 * each width raised mixes the new sample with older ones. PressureWasher times its earnings by
 * that width.
 */
#include "runner/washer/dirt_effect_generator.h"

#include "core/flow/level_manager.h"
#include "core/layers.h"
#include "core/save/player_data.h"
#include "level/dirt/pixel_color_data.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/physics.h"
#include "runner/washer/pressure_washer.h"

namespace sudsway::runner {
namespace {

constexpr float kStepSeconds = 0.04f;
constexpr float kReach = 20;
// Mud flies for longer with more power, up to a point.
constexpr int kMostSprayPower = 30;
constexpr float kShortestLifePerPower = 2.5f * 0.03f, kLongestLifePerPower = 4 * 0.03f;

}  // namespace

void DirtEffectGenerator::Awake() {
    // The bitset has one bit per spray, and indexing past its end is undefined.
    if (particles.size() > kMostSteps) particles.resize(kMostSteps);
}

void DirtEffectGenerator::OnEnable() {
    activeParticleIndexes_.reset();
    OnActiveCountChanged.Raise(0);
    // With a single spray the spacing would divide by zero.
    if (particles.size() >= 2) StartSequence(CheckRange());
}

void DirtEffectGenerator::ReplaceParticles() {
    const float width = core::PlayerData::WasherWidth();
    // Seven sprays on a width of 1.2 stand 0.2 apart, from 0.6 down to -0.6.
    stepDistance_ = width / static_cast<float>(particles.size() - 1);
    for (std::size_t i = 0; i < particles.size(); ++i)
        particles[i]->node().SetLocalX(width / 2 - stepDistance_ * static_cast<float>(i));
}

Sequence DirtEffectGenerator::CheckRange() {
    while (true) {
        // Spacing again before each pass picks up a width that changed during the last one.
        ReplaceParticles();
        for (std::size_t step = 0; step < particles.size(); ++step) {
            node().SetLocalX(particles[step]->node().localPosition().x);
            CustomRaycastCheck(step);
            co_await Seconds(kStepSeconds);
        }
    }
}

void DirtEffectGenerator::CustomRaycastCheck(std::size_t step) {
    const Vec3 origin = node().child(0).position();
    const Vec3 direction = Normalized(node().child(1).position() - origin);
    const auto hit = Physics::Raycast(origin, direction, kReach, MaskOf(core::layer::kDirt));
    if (!hit) return;
    if (!pixelData_) pixelData_ = hit->object().Get<level::PixelColorData>();
    if (!pixelData_) return;
    if (const auto color = pixelData_->ColorAt(hit->uv)) CheckColorForEffect(step, *color);
}

void DirtEffectGenerator::CheckColorForEffect(std::size_t step, Color color) {
    ParticleSystem& spray = *particles[step];
    activeParticleIndexes_[step] = color.a > 0;
    if (color.a > 0) {
        // Alpha 0.5 at power 40 gives 0.5 * 30 = 15, so the mud lives 1.125 to 1.8 seconds.
        const float force = color.a * static_cast<float>(std::min(PressureWasher::EffectivePower(), kMostSprayPower));
        spray.startLifetime = {force * kShortestLifePerPower, force * kLongestLifePerPower};
        spray.startColor = core::LevelManager::CurrentMaterialInfo->DirtColor;
        spray.Play();
    } else {
        spray.Stop();
    }
    OnActiveCountChanged.Raise(stepDistance_ * static_cast<float>(activeParticleIndexes_.count()));
}

}  // namespace sudsway::runner
