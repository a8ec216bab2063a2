/*
 * Each frame in which time passes, LateUpdate reads the stream's state from HoseWater and turns it
 * into looks and sound. Swish yaws the node that holds ribbon and droplets, Shape moves the
 * ribbon's two ends and sets its widths and points, and Sound eases the two volumes. Colours
 * arrive separately, through the OnApplied event that Awake subscribes to. The eased values carry
 * over from frame to frame, so a change in the stream fades in and does not jump.
 */
#include "runner/hose/water_jet.h"

#include "core/flow/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/line_renderer.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/time.h"
#include "runner/hose/hose_water_color.h"

namespace sudsway::runner {
namespace {

constexpr int kRibbonPoints = 14;
constexpr float kCoreShare = 0.42f;
constexpr float kRipple = 0.035f;
constexpr float kYawPerSpeed = 0.3f, kWidestYaw = 4;
constexpr float kFoamPerSecond = 36;

/// It grows with the root of the power, so that both the first gates and the hundredth show.
float ThicknessFor(float power) {
    // Power 4 or less gives 0.17 and power 100 gives 0.85; the cap of 0.95 is reached near power
    // 125.
    return std::min(0.085f * std::sqrt(std::max(power, 4.f)), 0.95f);
}

/// Eases `value` towards `target`, most of the way within 1 / `speed` seconds.
void Approach(float& value, float target, float speed) {
    // The exponential makes the result independent of frame rate: two frames of half the length
    // end where one full frame would.
    value = Lerp(value, target, 1 - std::exp(-speed * Time::Delta()));
}

}  // namespace

void WaterJet::Awake() {
    water_ = node().Require<HoseWater>();
    node().Require<HoseWaterColor>().OnApplied.Subscribe(this, &WaterJet::Recolor);
    body->points.resize(kRibbonPoints);
    core->points.resize(kRibbonPoints);
}

void WaterJet::OnEnable() {
    tail_ = head_ = 0;
    // Otherwise a move made while disabled would count as one huge sideways speed in the first
    // frame.
    lastX_ = node().position().x;
}

void WaterJet::Recolor(const core::LiquidColorData& tier) {
    body->material.color = tier.LiquidFillColor1;
    core->material.color = tier.LiquidFillColor2;
    splash->randomColors = {{0, tier.LiquidFillColor1}, {0.7f, tier.LiquidFillColor2}, {1, kWhite}};
}

void WaterJet::LateUpdate() {
    // Swish divides by the frame time, which is zero while the game is paused.
    if (Time::Delta() == 0) return;
    Swish();
    Shape();
    Sound();
    foam->rateOverTime = water_->isSplashing() ? kFoamPerSecond : 0;
}

void WaterJet::Swish() {
    const float x = node().position().x;
    const float speed = (x - std::exchange(lastX_, x)) / Time::Delta();
    Approach(yaw_, Clamp(-speed * kYawPerSpeed, -kWidestYaw, kWidestYaw), 14);
    sway->SetLocalEuler({0, yaw_, 0});
}

void WaterJet::Shape() {
    ParticleSystem& droplets = *water_->mainWaterParticle;
    const float travel = droplets.simulationSpeed * Time::Delta();
    // Water that restarts while a cut-off piece is still flying drops that piece and grows again
    // from the nozzle.
    if (!water_->isPaused() && tail_ > 0) head_ = 0;
    head_ = std::min(head_ + travel, water_->length());
    // With a travel of 1, head 6 and length 10, a pause gives head 7 and tail 1; the gap closes
    // once the head stops at 10.
    tail_ = water_->isPaused() ? std::min(tail_ + travel, head_) : 0;

    Approach(thickness_, ThicknessFor(water_->brightness()), 8);
    droplets.startSize = {thickness_ * 1.1f, thickness_ * 1.7f};
    foam->startSize = {0.2f + thickness_ * 0.4f, 0.3f + thickness_ * 0.8f};
    for (const auto& [line, share] : {std::pair{body.get(), 1.f}, {core.get(), kCoreShare}}) {
        line->width.keys.assign(
            {{0, 0.55f * thickness_ * share}, {0.2f, thickness_ * share}, {1, 1.5f * thickness_ * share}});
    }

    const auto phase = static_cast<float>(std::fmod(Time::Now() * 24, 2 * kPi));
    for (int i = 0; i < kRibbonPoints; ++i) {
        const float z = Lerp(tail_, head_, static_cast<float>(i) / (kRibbonPoints - 1));
        // The ripple is zero at the nozzle and widens up to z = 3, so the ribbon stays attached to
        // the hose.
        body->points[i] = core->points[i] = {kRipple * std::min(z, 3.f) * 0.5f * std::sin(z * 1.1f - phase), 0, z};
    }
}

void WaterJet::Sound() {
    const bool running = core::GameManager::Instance && core::GameManager::Instance->LevelStarted;
    Approach(spraySound->volume, water_->isPaused() ? 0 : running ? 1 : 0.3f, 12);
    Approach(splashSound->volume, water_->isSplashing() && running ? 1 : 0, 18);
}

}  // namespace sudsway::runner
