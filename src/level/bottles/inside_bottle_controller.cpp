/*
 * Builds a smaller bottle inside the outer one, floats it on the water and releases it when the
 * outer one is full. The outer bottle's events drive it: the start of filling sets off the wobble,
 * and being full lets the inner bottle out. Until then the inner component stays disabled and
 * Update sets its height.
 */
#include "level/bottles/inside_bottle_controller.h"

#include "platform/tween/node_tweens.h"

namespace sudsway::level {
namespace {

constexpr float kInnerScale = 0.8f;
constexpr float kRiseWhenFull = 0.1f;
constexpr float kWobble = 0.004f, kWobbleSeconds = 1;
constexpr float kJumpArc = 1.2f, kJumpSeconds = 0.5f;

void Swing(const Tween& tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

void InsideBottleController::Awake() {
    outer_ = node().Require<WaterBottle>();
    outer_->OnBottleStartedFilling.Subscribe(this, &InsideBottleController::Wobble);
    outer_->OnBottleFilled.Subscribe(this, &InsideBottleController::LetOut);
    outer_->OnBottleCollected.Subscribe(this, [this] {
        if (insideBottle_) insideBottle_->node().SetActive(false);
    });
}

void InsideBottleController::Start() {
    const WaterBottleValues& values = outer_->GetData();
    if (!values.HaveInsideBottle) return Destroy();

    WaterBottleData& record = bottleTemplate.Instantiate(&node());
    static_cast<WaterBottleValues&>(record) = values;
    // The values are a copy of the outer bottle's, and the inner one must not ask for yet another
    // bottle.
    record.HaveInsideBottle = record.ShowTutorial = false;
    // With a record of its own, releasing or stopping one bottle leaves the other's movement
    // alone.
    record.movementData = std::make_shared<MovementData>();

    insideBottle_ = record.node().SetLocalScale(kInnerScale).Require<WaterBottle>();
    insideBottle_->ActivateOnStart = false;
    insideBottle_->Init();
    insideBottle_->SetEnabled(false);
}

void InsideBottleController::Update() {
    if (!insideBottle_ || IsInsideBottleEnabled()) return;
    insideBottle_->node().SetLocalY((outer_->level() * kRiseWhenFull + upDownMovementOffset_) * travelScale);
}

void InsideBottleController::Wobble() {
    // Filling can start again after the bottle has run empty, and a second wobble would pile onto
    // the first.
    if (!insideBottle_ || IsTweening(*this)) return;
    // It starts half a wobble to the left and then swings a whole one, so it moves evenly about
    // the middle.
    Node& inner = insideBottle_->node().SetLocalPosition(-kRight * (kWobble / 2 * travelScale));
    Swing(TweenLocalMoveX(inner, kWobble * travelScale, kWobbleSeconds).SetRelative());
    Swing(TweenField(*this, upDownMovementOffset_, kWobble, kWobbleSeconds));
}

void InsideBottleController::LetOut() {
    if (!insideBottle_) return;
    // Clearing the field first makes Update and the collected handler let go of the bottle that
    // has left.
    WaterBottle& inner = *std::exchange(insideBottle_, nullptr);
    KillTweens(inner.node());
    KillTweens(*this);
    inner.Activate(true);
    inner.node().SetParent(node().parent());

    // It jumps towards the middle of the runway.
    const Vec3 from = node().position(), offset = outer_->GetData().InsideBottleJumpOffset;
    // With an offset of 2, a bottle at x -3 lands at -1, and one at 3 lands at 1.
    const Vec3 jump{from.x < 0 ? offset.x : -offset.x, 0, offset.z};
    TweenJump(inner.node(), from + jump, kJumpArc, 1, kJumpSeconds);
}

}  // namespace sudsway::level
