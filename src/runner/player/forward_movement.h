#pragma once

#include "runner/player/player_state.h"
#include "runner/player/side_movement.h"

namespace sudsway::runner {

/// Pushes the character down the runway at a speed made of four terms.
class ForwardMovement final : public Component {
public:
    float speed = 0;
    /// The slow-down while washing.
    float extraSpeed = 0;
    /// From the speed zone or the oil that the character is in.
    float speedZoneSpeed = 0;
    float FastForwardSpeed = 0;

    /// Where `speed` waits during a knock-back.
    float pausedSpeed = 0;
    float cleanAreaSpeedDecrease = -4;
    SideMovement::UpdateMode updateMode = SideMovement::UpdateMode::update;

    float ActualSpeed() const { return extraSpeed + speedZoneSpeed + speed + FastForwardSpeed; }

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    void Move();
    void OnStateChanged(PlayerState state);
    void OnEndingStarted();
    void ApplyFastForward();
};

}  // namespace sudsway::runner
