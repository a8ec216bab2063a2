/*
 * Turns a wheel under the stream and sends the water on to a channel beside the runway. Hit finds
 * the channel, adds spin and shows the water; LateUpdate limits the spin and, in a frame without a
 * hit, winds everything down. The rotating_ flag links the two.
 */
#include "level/relays/watermill.h"

#include "core/extensions.h"
#include "core/layers.h"
#include "level/format/object_records.h"
#include "level/station/water_road.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/physics.h"

namespace sudsway::level {
namespace {

using core::Extensions;

constexpr float kChannelX = -4;
constexpr float kRoadReach = 10;
constexpr float kSpinPerWater = 10, kSpinLostPerFrame = 5, kFastestSpin = 360;
constexpr float kVolume = 0.7f, kFadeSeconds = 0.3f;

}  // namespace

void Watermill::FitArch() {
    Node& gutter = arch->node();
    // At x 6 the gutter is 10 long with its middle at -5, and the particles sit at its far end,
    // -10.
    const float archSize = node().localPosition().x - kChannelX;
    gutter.SetLocalX(-archSize / 2).SetLocalScale({gutter.localScale().x, gutter.localScale().y, archSize});
    millParticle->node().SetLocalX(-archSize);
}

void Watermill::Hit(float hitPower, runner::HoseWater*) {
    rotating_ = true;
    // Searched for until found, then kept. With no channel in reach a hit has no effect beyond the
    // flag.
    if (!waterRoad_) {
        const auto hit = Physics::Raycast(node().position(), -kRight, kRoadReach, MaskOf(core::layer::kWaterRoad));
        waterRoad_ = hit ? hit->collider->node().Get<WaterRoad>() : nullptr;
        if (!waterRoad_) return;
    }

    // Hits in a row find the sound playing and leave its fade alone.
    if (!waterAudio->isPlaying()) {
        waterAudio->volume = 0;
        Extensions::FadeVolume(*waterAudio, kVolume, kFadeSeconds);
        waterAudio->Play();
    }
    // The spin runs below zero, so a hit of 1 takes 10 off.
    autoRotate->speed.z -= kSpinPerWater * hitPower;
    arch->level = 0.5f;
    millWaterObject->SetActive(true);
    millParticle->Play();
    waterRoad_->FillAndShowWater(hitPower);
}

// After the frame's hits, whichever of the stream and the mill updates first.
void Watermill::LateUpdate() {
    const auto& movement = node().Require<WatermillData>().movementData;
    // A moving mill changes its distance to the channel, so the gutter is fitted again each frame.
    if (movement && movement->Move) FitArch();

    if (!std::exchange(rotating_, false)) {
        if (autoRotate->speed.z < 0) WindDown();
        if (waterAudio->isPlaying() && !Extensions::IsFading(*waterAudio))
            Extensions::FadeVolume(*waterAudio, 0, kFadeSeconds);
    }
    // Caps what the frame's hits added, and stops the last step of winding down from turning the
    // wheel backwards.
    autoRotate->speed = {0, 0, Clamp(autoRotate->speed.z, -kFastestSpin, 0)};
}

void Watermill::WindDown() {
    millParticle->Stop();
    millWaterObject->SetActive(false);
    arch->level = 0;
    // Counted per frame, not by time: full speed is gone after 72 idle frames.
    autoRotate->speed.z += kSpinLostPerFrame;
    if (waterRoad_) waterRoad_->HideWater();
}

}  // namespace sudsway::level
