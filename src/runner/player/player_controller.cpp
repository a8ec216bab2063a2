/*
 * Switches the character between hose and pressure washer, moves the right hand between its two
 * poses, and handles state changes and the knock-back. SetState stores the new state before
 * raising its event, so listeners already read the new one. The movers get their configured speeds
 * when the level starts; reaching a car or being knocked back stops the run by setting the forward
 * speed to 0.
 */
#include "runner/player/player_controller.h"

#include "core/flow/game_manager.h"
#include "meta/cars/washable_car.h"
#include "meta/feedback/floating_text.h"
#include "meta/progressive/progressive_models.h"
#include "meta/progressive/progressive_utility.h"
#include "platform/physics/collider.h"
#include "platform/tween/node_tweens.h"
#include "runner/abilities/extra_hands.h"
#include "runner/hose/player_hose_controller.h"
#include "runner/player/forward_movement.h"

namespace sudsway::runner {
namespace {

constexpr float kKnockBackDistance = 5;
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kHandTurnSeconds = 0.3f;
/// The mascot runs to the right of the hose.
constexpr float kProgressiveColliderX = 0.91f;

}  // namespace

void PlayerController::Awake() {
    instance = this;
    // A level that ended beside a wall must not hand its block on.
    *CanMoveForward = *CanMoveLeft = *CanMoveRight = true;
    core::GameManager::OnLevelStarted.SubscribeWhileEnabled(this, &PlayerController::OnLevelStarted);
    meta::WashableCar::CarWashed.SubscribeWhileEnabled(this, &PlayerController::OnCarWashed);
    SecondPressureWasher::OnActivated.SubscribeWhileEnabled(this, &PlayerController::ActivateSecondWasher);
    SecondPressureWasher::OnDisabled.SubscribeWhileEnabled(this, &PlayerController::DisableSecondWasher);
}

void PlayerController::Start() {
    RightHand->SetParent(rightHandMovingPositionAndRotation.get(), Keep::LocalPose);
    RightHand->SetLocalPosition(Vec3{0}).SetLocalEuler(Vec3{0});
    *meta::FloatingTextGenerator::canGenerate = true;
    GenerateWasher();
    Invoke(0, [this] { ActivateHose(); });
}

void PlayerController::OnLevelStarted() {
    forwardMovement->speed = forwardSpeed;
    sideMovement->speed = sideSpeed;
    if (!meta::ProgressiveUtility::IsActive()) return;

    progressiveModelController->node().SetActive(true);
    progressiveModelController->SetActiveMovementAnimation(true);
    const Vec3 center = playerCollider->center();
    playerCollider->SetCenter({kProgressiveColliderX, center.y, center.z});
}

void PlayerController::SetState(PlayerState state) {
    state_ = state;
    OnStateChanged.Raise(state);
}

// The state also guards the stop: a knock-back still under way sees carWashing when it ends and
// leaves the speed at 0.
void PlayerController::SetCarWashing() {
    SetState(PlayerState::carWashing);
    forwardMovement->speed = 0;
    OnCarWashReached.Raise();
}

void PlayerController::SetRentalManualWashing(meta::WashableCar& car) {
    SetState(PlayerState::carWashing);
    forwardMovement->speed = 0;
    OnRentalManualWashStarted.Raise(car);
}

void PlayerController::ActivateWasher() {
    hoseController->HideHose();
    RightHand->SetActive(true);
}

void PlayerController::ActivateHose() {
    RightHand->SetActive(false);
    hoseController->ShowHose();
}

/// Returns the tween of the rotation.
Tween PlayerController::TurnRightHandTo(Node& pose) {
    // As a child of the pose, the hand reaches it exactly at local position 0 and rotation 0.
    RightHand->SetParent(&pose);
    // Finishing an earlier turn, instead of dropping it, runs its completion callback right here.
    // The callback set in EnterWashing therefore checks the state.
    CompleteTweens(*RightHand);
    TweenLocalMove(*RightHand, Vec3{0}, kHandTurnSeconds).SetEase(Ease::InOutSine);
    return TweenLocalRotate(*RightHand, Vec3{0}, kHandTurnSeconds).SetEase(Ease::InOutSine);
}

void PlayerController::JumpBack() {
    // A second hit within the 0.3 seconds must not get through: with a speed of 8, the first call
    // saves 8 and sets 0, and the second would save that 0 over it.
    if (std::exchange(isJumping_, true)) return;
    forwardMovement->pausedSpeed = std::exchange(forwardMovement->speed, 0);
    StartSequence("JumpBackCor", JumpBackCor());
}

Sequence PlayerController::JumpBackCor() {
    // The move is relative, so it goes 5 back from wherever the character stands. The wait below
    // lasts as long as the tween.
    TweenLocalMoveZ(forwardMovement->node(), -kKnockBackDistance, kKnockBackSeconds)
        .SetRelative()
        .SetEase(Ease::InOutSine);
    co_await Seconds(kKnockBackSeconds);
    isJumping_ = false;
    // The state may have changed during the wait, and a character that was stopped meanwhile must
    // not run on.
    if (state_ != PlayerState::ending && state_ != PlayerState::carWashing)
        forwardMovement->speed = forwardMovement->pausedSpeed;
}

}  // namespace sudsway::runner
