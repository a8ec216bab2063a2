/*
 * Moves the node forward by the sum of four speed terms, in whichever of the two update hooks
 * `updateMode` selects. Player events change the terms: washing sets the slow-down, the ending
 * scales the base speed and adds the fast-forward, and reaching the finish or the car removes the
 * fast-forward again.
 */
#include "runner/player/forward_movement.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/scene/time.h"
#include "runner/fast_forward.h"
#include "runner/player/player_controller.h"

namespace sudsway::runner {

void ForwardMovement::Awake() {
    const auto endFastForward = [this] { FastForwardSpeed = 0; };
    PlayerController::OnStateChanged.SubscribeWhileEnabled(this, &ForwardMovement::OnStateChanged);
    PlayerController::OnEndingStarted.SubscribeWhileEnabled(this, &ForwardMovement::OnEndingStarted);
    PlayerController::OnEndingFinishReached.SubscribeWhileEnabled(this, endFastForward);
    PlayerController::OnCarWashReached.SubscribeWhileEnabled(this, endFastForward);
    EndingFastforwardController::OnFastForwardSpeedChanged.SubscribeWhileEnabled(this, [this] {
        // The buttons fade out, and a tap on them then must not set a stopped character going.
        if (PlayerController::instance->state() == PlayerState::finishRunning) ApplyFastForward();
    });
}

void ForwardMovement::FixedUpdate() {
    if (updateMode == SideMovement::UpdateMode::fixedUpdate) Move();
}

void ForwardMovement::Update() {
    if (updateMode == SideMovement::UpdateMode::update) Move();
}

void ForwardMovement::Move() {
    if (*PlayerController::CanMoveForward) node().Translate(kForward * ActualSpeed() * Time::Delta());
}

void ForwardMovement::OnStateChanged(PlayerState state) {
    // Other states leave the term as it is, so a slow-down from washing lasts until running
    // resumes.
    if (state == PlayerState::running) extraSpeed = 0;
    if (state == PlayerState::washing) extraSpeed = cleanAreaSpeedDecrease;
}

void ForwardMovement::OnEndingStarted() {
    // A character that stood still or ran backwards here could never finish the level.
    const float multiplier = core::RemoteVariables::ending_movement_speed_multiplier();
    if (multiplier > 0) speed *= multiplier;
    // This must follow the scaling, because the fast-forward is computed from `speed`.
    ApplyFastForward();
}

void ForwardMovement::ApplyFastForward() {
    const auto multiplier = static_cast<float>(core::PlayerData::EndingFastForwardMultiplier());
    // Speed 10 in a zone of 2 with multiplier 2 adds 12, for 24 in total; multiplier 1 adds
    // nothing. The result is a snapshot, so a later zone change is not multiplied.
    FastForwardSpeed = (extraSpeed + speedZoneSpeed + speed) * (multiplier - 1);
}

}  // namespace sudsway::runner
