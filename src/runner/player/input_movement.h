#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace sudsway::runner {

/// How a drag turns into steering.
struct Steering {
    float touchSensitivity;
    /// The share of the way to the finger's speed that the output goes in a frame.
    float movement_smooth_multiplier;
};

inline constexpr Steering kDefaultSteering{0.35f, 0.4f};
/// On oil, and with the washer in hand.
inline constexpr Steering kHeavySteering{0.1f, 0.06f};

/// Turns the player's drag into a smoothed movement per frame.
class InputMovement final : public Component {
public:
    static inline StaticRef<InputMovement> instance;
    static inline StaticEvent<> TouchReleased;
    static inline PerRun<float> touchSensitivity{kDefaultSteering.touchSensitivity};
    static inline PerRun<float> movement_smooth_multiplier{kDefaultSteering.movement_smooth_multiplier};

    static void SetSteering(Steering steering);

    /// The movement since the previous call, in screen units, positive to the right and upward.
    Vec2 InputDeltaAsAngle();
    /// Starts the drag anew from where the finger is.
    void Reset();

private:
    /// Ahead of the movers, so that they steer by this frame's finger.
    int executionOrder() const override { return -1; }
    void Awake() override;
    void Update() override;

    /// Unset until the first call after a press.
    std::optional<Vec2> lastMousePos_;
    Vec2 prevAngleV_{0};
    /// Ramps a new drag up to full strength.
    float touchNormalizer_ = 0.1f;
    bool dragging_ = false;
    bool firstDataReceived_ = false;
    bool IsFixedSensitivity_ = false;
};

}  // namespace sudsway::runner
