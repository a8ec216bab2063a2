/*
 * Plays two slot effects that start when their node is enabled and are undone when it is disabled,
 * so that each enabling begins from the same state.
 */
#include "events/daily_login/slot_animations.h"

#include "platform/tween/node_tweens.h"
#include "platform/ui/rect_transform.h"

namespace sudsway::events {
namespace {

const Vec3 kTickScale{1.2f, 1, 1};
constexpr float kTickSeconds = 1;

constexpr float kCoinScale = 0.85f;
constexpr float kCoinHop = 100;
constexpr float kCoinFlightSeconds = 0.5f;

}  // namespace

void CheckTickAnimation::OnEnable() {
    TweenScale(node(), kTickScale, kTickSeconds).SetEase(Ease::OutBounce);
}

void CheckTickAnimation::OnDisable() {
    KillTweens(node());
    node().SetLocalScale(0);
}

void MoneyCollectedAnimation::OnEnable() {
    RectTransform& rect = node().Require<RectTransform>();
    startPosition_ = rect.anchoredPosition();
    // With the default 0.6, the scaling ends after 0.6 seconds and the move after 0.15 + 0.5 =
    // 0.65. The node is thus deactivated just before the flight ends, when the coin has already
    // shrunk to 0.
    const float half = duration / 2;

    TweenChain(node())
        .Append(TweenScale(node(), kCoinScale, half).SetEase(Ease::OutBack))
        .Append(TweenScale(node(), 0, half).SetEase(Ease::InBack))
        .OnComplete(this, [this] { node().SetActive(false); });
    TweenChain(node())
        .Append(TweenAnchoredY(rect, startPosition_.y + kCoinHop, half / 2).SetEase(Ease::OutQuad))
        .Append(TweenMove(node(), targetTransform->position(), kCoinFlightSeconds).SetEase(Ease::InQuad));
}

void MoneyCollectedAnimation::OnDisable() {
    // The tweens must stop first, or they could overwrite the restored scale and position.
    KillTweens(node());
    node().SetLocalScale(0);
    node().Require<RectTransform>().SetAnchoredPosition(startPosition_);
}

}  // namespace sudsway::events
