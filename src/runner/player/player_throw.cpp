#include "level/bottles/water_bottle.h"
#include "platform/render/animator.h"
#include "platform/tween/node_tweens.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {
namespace {

// The left hand at rest, in LeftHandOrigin.
const Vec3 kRestPosition{0, 0, -0.246f};
const Vec3 kRestAngles{0, -90, 0};
// Where the bottle sits in the hand.
constexpr float kGripX = -0.16f, kGripZ = 0.7f;
constexpr float kGrabSeconds = 0.15f, kFollowSeconds = 0.3f, kReturnSeconds = 0.15f;

/// It keeps its place, but takes no size or turn back from the bottle that it rode on.
void TakeBack(Node& hand, Node& origin) {
    KillTweens(hand);
    hand.SetParent(&origin);
    hand.SetLocalEuler(kRestAngles).SetLocalScale(1);
    hand.Require<Animator>().SetTrigger("Idle");
}

}  // namespace

void PlayerController::ThrowWaterBottle(level::WaterBottle& bottle) {
    StopSequence("ReturnLeftHand");
    TakeBack(*LeftHand, *LeftHandOrigin);
    LeftHand->SetLocalPosition(kRestPosition);
    if (!bottle.OnPlayerCollide()) return;

    bottle.node().SetParent(LeftHand.get());
    TweenLocalMoveZ(bottle.node(), kGripZ, kGrabSeconds).SetEase(Ease::InOutSine);
    TweenLocalMoveX(bottle.node(), kGripX, kGrabSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this, &bottle] {
        LetGoOf(bottle);
    });
    LeftHand->Require<Animator>().SetTrigger("Hold");
}

void PlayerController::LetGoOf(level::WaterBottle& bottle) {
    bottle.node().SetParent(nullptr);
    KillTweens(*LeftHand);
    LeftHand->SetParent(&bottle.node());
    bottle.Throw();
    StopSequence("ReturnLeftHand");
    StartSequence("ReturnLeftHand", ReturnLeftHand());
}

Sequence PlayerController::ReturnLeftHand() {
    co_await Seconds(kFollowSeconds);
    TakeBack(*LeftHand, *LeftHandOrigin);
    TweenLocalMove(*LeftHand, kRestPosition, kReturnSeconds).SetEase(Ease::InOutSine);
}

}  // namespace sudsway::runner
