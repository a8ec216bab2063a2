/*
 * Fills a balloon under the stream until it bursts and passes its water on. Each hit moves the
 * fill, the swelling, the wobble and the colour together, and the trail gathered on the way goes
 * along with the burst.
 */
#include "level/relays/balloon.h"

#include "core/audio/audio_manager.h"
#include "level/relays/water_transfer.h"
#include "platform/effects/liquid_volume.h"
#include "platform/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {

void Balloon::Start() {
    Tint();
    animationOrigin->SetLocalScale({1, 1.05f, 1});
    // On a manual clock both tweens move only when Hit advances them, so the balloon holds still
    // while no water reaches it.
    bounceLoop_ = TweenScale(*animationOrigin, {0.1f, -0.12f, 0.12f}, 0.2f)
                      .SetRelative()
                      .SetEase(Ease::InOutSine)
                      .SetClock(TweenClock::Manual)
                      .SetLoops(Tween::kForever, LoopType::Yoyo);
    scaleTween_ = TweenScale(node(), 1, 1).SetRelative().SetEase(Ease::InSine).SetClock(TweenClock::Manual);
}

void Balloon::Hit(float hitPower, runner::HoseWater*) {
    trail_.PassThrough(node());
    // At 0.015 a unit, bursting takes about 67 units of water, while the load stops growing at
    // maxWaterAmount, 50 by default.
    if (fillAmount_ > 1) return Burst();

    fillAudio.MarkHit();
    waterAmount_ = Clamp(waterAmount_ + hitPower, 0, maxWaterAmount);
    liquid->level = waterAmount_ / maxWaterAmount;
    bounceLoop_.Advance(Time::Delta());
    // The tween is 1 long and advances by the same step as fillAmount_, so the two stay in line.
    scaleTween_.Advance(fillScale * hitPower);
    fillAmount_ += fillScale * hitPower;
    Tint();
}

void Balloon::Tint() {
    // At full strength the glow would wash out the light on the rubber.
    constexpr float kGlow = 0.3f;
    flask->material.color = Lerp(balloonColor, Color{1, 0, 0, balloonColor.a}, Clamp01(fillAmount_));
    flask->material.emission = flask->material.color.Shaded(kGlow - 1);
}

void Balloon::Burst() {
    // The node is only shrunk, not removed, so hits may still come after the burst.
    if (std::exchange(hasBurst_, true)) return;
    // Taken off the balloon first, or the scale of 0 below would shrink the splash too.
    explosionWaterParticle->node().SetParent(nullptr);
    explosionWaterParticle->Play();
    TransferAround(*this, trail_, node().position(), waterAmount_, 1);
    core::AudioManager::Play(&core::AudioManager::BalloonPop);
    node().SetLocalScale(0);
}

}  // namespace sudsway::level
