/*
 * Flies a burst of coins from one point to a target on the canvas. The public calls move the
 * parent node to the starting point, settle the target and start a sequence that releases the
 * children one by one. Each coin then resets itself on landing, ready for another burst.
 */
#include "meta/feedback/coin_animator.h"

#include "core/extensions.h"
#include "platform/services/haptics.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::meta {
namespace {

constexpr float kFlightSeconds = 0.6f;
constexpr float kSecondsBetweenCoins = 0.08f;
constexpr float kTossReach = 250;

void Fly(Node& coin, Vec3 to) {
    TweenScale(coin, 1, 0.1f).SetEase(Ease::InOutSine).SetUnscaled();
    TweenMove(coin, to, kFlightSeconds).SetEase(Ease::InOutSine).SetUnscaled().OnComplete([&coin] {
        Haptics::Play(HapticPreset::RigidImpact);
        // Back to scale 0 at the parent's origin, hidden there until the parent is moved for
        // another burst.
        coin.SetLocalScale(0).SetLocalPosition(Vec3{0});
    });
}

}  // namespace

void CoinAnimator::AnimateCoinsTo(const Node& from, Node* newTarget) {
    AnimateCoinsTo(from.position(), false, newTarget);
}

void CoinAnimator::AnimateCoinsTo(Vec3 from, bool convertToCanvasPosition, Node* newTarget) {
    node().SetPosition(convertToCanvasPosition ? Vec3{core::Extensions::WorldToCanvasPosition(from), 0} : from);
    if (!target) target = newTarget;
    StartSequence(Burst());
}

Sequence CoinAnimator::Burst() {
    // The target is tested again after each wait, so the burst stops if it goes. With 10 coins the
    // last leaves 0.72 seconds after the first.
    for (int i = 0; target && i < node().childCount(); ++i) {
        Fly(node().child(i), target->position());
        co_await RealSeconds(kSecondsBetweenCoins);
    }
}

void CoinAnimator::AnimateSingleCoin(Node& coin) {
    Random& random = Random::Cosmetic();
    const Vec3 offset{random.Range(-kTossReach, kTossReach), random.Range(-kTossReach, kTossReach), 0};
    TweenScale(coin, 1, 0.08f).SetUnscaled();
    TweenMove(coin, offset, 0.2f).SetRelative().SetEase(Ease::InOutSine).SetUnscaled();
}

}  // namespace sudsway::meta
