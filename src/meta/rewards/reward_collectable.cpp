/*
 * Animates a reward's icon in two legs: a hop with some random scatter while it scales, then,
 * after Delay, an accelerating flight to the end point. Arrival, quitting and destruction all
 * report through Complete, so the callback runs at most once for each Initialize.
 */
#include "meta/rewards/reward_collectable.h"

#include <stdexcept>

#include "platform/effects/particle_system.h"
#include "platform/scene/random.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"

namespace sudsway::meta {
namespace {

constexpr float kHopHeight = 150;
constexpr float kHopScatter = 10;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void RewardCollectable::SetPosition(Vec3 position) {
    node().SetPosition(position);
}

void RewardCollectable::SetIcon(Sprite sprite) {
    icon->sprite = std::move(sprite);
}

void RewardCollectable::ChangeEndValue(Vec2) {
    throw std::logic_error("ChangeEndValue is not implemented for a reward.");
}

void RewardCollectable::Initialize(Vec3, Vec2 end, float scale, Callback completed, Callback initialized) {
    completed_ = std::move(completed);
    // The hop is relative to where the node stands: 140 to 160 up, and at most 10 to either side.
    const Vec2 hop = Random::Cosmetic().InsideUnitCircle() * kHopScatter + Vec2{0, kHopHeight};
    TweenScale(node(), scale, duration);
    TweenMove(node(), Vec3{hop, 0}, duration).SetRelative().OnComplete(this, [this, end, initialized] {
        if (initialized) initialized(*this);
        FlyTo(end);
    });
}

void RewardCollectable::FlyTo(Vec2 end) {
    TweenMove(node(), Vec3{end, 0}, kFlightSeconds).SetEase(Ease::InQuart).SetDelay(Delay).OnComplete(this, [this] {
        PlayCollectEffect();
        Complete();
    });
}

// The effect moves to the icon's parent so that it survives if the icon is destroyed on
// completion. It is then destroyed after its longest particle lifetime.
void RewardCollectable::PlayCollectEffect() {
    Node& effect = collectEffect->node();
    effect.SetParent(node().parent());
    effect.SetActive(true);
    collectEffect->Play();
    collectEffect->Invoke(collectEffect->startLifetime.max, [&effect] { effect.Destroy(); });
}

void RewardCollectable::Complete() {
    // Emptied before the call, so that an OnDestroy set off by the callback finds nothing left to
    // run.
    if (const Callback completed = std::exchange(completed_, nullptr)) completed(*this);
}

}  // namespace sudsway::meta
