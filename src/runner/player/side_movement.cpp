/*
 * Turns the player's drag into sideways movement within x limits, and at a car into height and
 * pitch as well. The update mode decides which one of the three frame callbacks moves the
 * character. Where the level has walls, MoveTransform first casts rays and writes the shared
 * CanMove flags of PlayerController, which then narrow or replace the move. Events from the
 * washers and the car wash switch swerving, vertical movement and whether the body is kinematic.
 */
#include "runner/player/side_movement.h"

#include "core/flow/game_manager.h"
#include "core/layers.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "level/obstacles/fan.h"
#include "level/obstacles/stream_blockers.h"
#include "level/relays/portal.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"
#include "runner/player/input_movement.h"
#include "runner/player/player_controller.h"
#include "runner/washer/pressure_washer.h"

namespace sudsway::runner {
namespace {

using core::RemoteVariables;

constexpr float kWashingHalfWidth = 3.8f;
constexpr float kWallReach = 1;
constexpr float kLaneBesideWall = 1.5f;
constexpr float kLowest = -1, kHighest = 12;
constexpr float kPitchPerHeight = 2.5f;
constexpr float kJumpImpulse = 11;

/// A drag is a distance, not a speed. Scaled by the real frame time, it would steer twice as far at half the frame
/// rate.
float FrameStepTime() {
    // The time scale stays in, so slowed time slows the steering and a scale of 0 stops it.
    return Time::Scale() / core::kTargetFrameRate;
}

}  // namespace

void SideMovement::Awake() {
    PlayerController::OnWaterOffTriggerHit.SubscribeWhileEnabled(this, [this] { rb->SetKinematic(true); });
    PlayerController::OnCarWashReached.SubscribeWhileEnabled(this, &SideMovement::AllowUpAndDown);
    PlayerController::OnRentalManualWashStarted.SubscribeWhileEnabled(this, &SideMovement::AllowUpAndDown);
    PressureWasher::OnWashingStarted.SubscribeWhileEnabled(this, &SideMovement::BeginWashing);
    PressureWasher::OnWashingEnded.SubscribeWhileEnabled(this, &SideMovement::EndWashing);
}

void SideMovement::Start() {
    // SetDefaultLimits returns to these copies, so they must be taken before washing narrows the
    // limits.
    tempXLimitMin_ = XLimitMin;
    tempXLimitMax_ = XLimitMax;
    // The scene is searched once. A level without walls at this point skips the ray casts for
    // good, and its flags stay as they are.
    levelContainsAnyWall_ = Scene::Find<level::LevelWall>();
    levelNeedsPhysics_ = Scene::Find<level::Fan>() || Scene::Find<level::Portal>();
    ChooseBodyMotion();
}

void SideMovement::ChooseBodyMotion() {
    // The body is left to physics only if the level needs it, the remote setting allows it and the
    // character is not moving up and down.
    rb->SetKinematic(upDownMovementActive_ || !levelNeedsPhysics_ || !RemoteVariables::character_uses_phyiscs());
}

void SideMovement::FixedUpdate() {
    if (updateMode == UpdateMode::fixedUpdate) MoveTransform(Time::Delta());
}

void SideMovement::Update() {
    if (updateMode == UpdateMode::update) MoveTransform(FrameStepTime());
}

void SideMovement::LateUpdate() {
    if (updateMode != UpdateMode::lateUpdate) return;
    Vec3 position = rootObject->position();
    // Unlike MoveTransform, this mode works on the world position, moves through the body and
    // takes no notice of walls.
    position.x += speed * InputMovement::instance->InputDeltaAsAngle().x * FrameStepTime();
    position.x = Clamp(position.x, XLimitMin, XLimitMax);
    rb->MovePosition(position);
}

void SideMovement::MoveTransform(float stepTime) {
    if (levelContainsAnyWall_) FeelForWalls();
    if (!*PlayerController::CanMoveForward) {
        // With a wall ahead, the drag is ignored and the character slides to the lane at 1.5 or
        // -1.5 on its own side; exactly 0 counts as left.
        const float lane = node().localPosition().x > 0 ? kLaneBesideWall : -kLaneBesideWall;
        TweenLocalMoveX(node(), lane, 0.1f).SetEase(Ease::InOutSine);
        return;
    }

    const Vec2 steering = InputMovement::instance->InputDeltaAsAngle();
    Vec3 position = rootObject->localPosition();
    // A blocked side gets the current x as its limit. At x = 1 with limits of -3 and 3 and a wall
    // on the right, the character can move between -3 and 1.
    const float lower = *PlayerController::CanMoveLeft ? XLimitMin : position.x;
    const float upper = *PlayerController::CanMoveRight ? XLimitMax : position.x;
    position.x = Clamp(position.x + speed * steering.x * stepTime, lower, upper);
    if (upDownMovementActive_) {
        position.y = Clamp(position.y + speed * steering.y * stepTime, kLowest, kHighest);
        // Pitch follows height: 4 up gives 10 degrees, and the height limits keep it between -2.5
        // and 30.
        const Vec3 angles = node().localEuler();
        node().SetLocalEuler({position.y * kPitchPerHeight, angles.y, angles.z});
    }
    rootObject->SetLocalPosition(position);
    if (swerve_ && swerveOrigin_) Swerve(steering.x, stepTime);
}

void SideMovement::FeelForWalls() {
    const auto isClear = [origin = node().position()](Vec3 direction) {
        return !Physics::Raycast(origin, direction, kWallReach, MaskOf(core::layer::kWall));
    };
    *PlayerController::CanMoveForward = isClear(kForward);
    *PlayerController::CanMoveLeft = isClear(-kRight);
    *PlayerController::CanMoveRight = isClear(kRight);
}

void SideMovement::Swerve(float steering, float stepTime) {
    // The fixed z part keeps the heading forward: no steering looks straight ahead, and an x part
    // equal to z gives 45 degrees.
    const Vec3 heading{steering * RemoteVariables::swerve_smoothness(), 0, swerve_z_multiplier};
    // A step of 0.02 closes a fifth of the remaining turn; from 0.1 on, the washer snaps to the
    // heading.
    swerveOrigin_->SetRotation(glm::slerp(swerveOrigin_->rotation(), LookRotation(heading), Clamp01(stepTime * 10)));
}

void SideMovement::SetWashingLimits() {
    updateMode = UpdateMode::update;
    // Swerving also needs an origin. BeginWashing supplies it and replaces this value with the
    // remote setting.
    swerve_ = true;
    // A washer 2 wide gets limits of 2.8 and -2.8, which puts its outer edge at 3.8.
    XLimitMax = kWashingHalfWidth - core::PlayerData::WasherWidth() / 2;
    XLimitMin = -XLimitMax;
}

void SideMovement::SetDefaultLimits() {
    swerve_ = false;
    updateMode = UpdateMode::update;
    XLimitMin = tempXLimitMin_;
    XLimitMax = tempXLimitMax_;
}

void SideMovement::BeginWashing(Node* origin) {
    swerveOrigin_ = origin;
    swerve_ = RemoteVariables::washer_swerve_active();
}

void SideMovement::EndWashing() {
    // The water-off trigger may have made the body kinematic, so the choice is made afresh.
    ChooseBodyMotion();
    swerveOrigin_ = nullptr;
    swerve_ = false;
}

void SideMovement::AllowUpAndDown() {
    rb->SetKinematic(true);
    // Nothing in this class clears the flag again, so a later EndWashing keeps the body kinematic.
    upDownMovementActive_ = true;
}

void SideMovement::Jump() {
    rb->AddImpulse(kUp * kJumpImpulse);
}

}  // namespace sudsway::runner
