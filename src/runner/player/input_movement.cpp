#include "runner/player/input_movement.h"

#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "platform/input/input.h"
#include "platform/scene/app.h"
#include "platform/scene/time.h"

namespace sudsway::runner {
namespace {

constexpr float kRestingNormalizer = 0.1f;
constexpr float kRampPerSecond = 10;
constexpr float kReferenceDpi = 460;

}  // namespace

void InputMovement::SetSteering(Steering steering) {
    *touchSensitivity = steering.touchSensitivity;
    *movement_smooth_multiplier = steering.movement_smooth_multiplier;
}

void InputMovement::Awake() {
    instance = this;
    App::Current().targetFrameRate = core::kTargetFrameRate;
    IsFixedSensitivity_ = core::RemoteVariables::fixed_sensitivity_on_all_devices();
    // A level that ended on oil must not hand its steering on.
    SetSteering(kDefaultSteering);
}

void InputMovement::Update() {
    if (!dragging_) {
        touchNormalizer_ = kRestingNormalizer;
    } else {
        touchNormalizer_ = touchNormalizer_ < 1 ? touchNormalizer_ + kRampPerSecond * Time::SmoothDelta() : 1;
    }

    if (Input::PointerPressed()) {
        dragging_ = true;
        lastMousePos_.reset();
    }
    if (Input::PointerReleased()) {
        firstDataReceived_ = false;
        TouchReleased.Raise();
        dragging_ = false;
        prevAngleV_ = Vec2{0};
    }
}

Vec2 InputMovement::InputDeltaAsAngle() {
    if (!dragging_) return Vec2{0};
    const Vec2 pointer = Input::PointerPosition();
    Vec2 moved = pointer - lastMousePos_.value_or(pointer);
    if (IsFixedSensitivity_) moved *= kReferenceDpi / Screen::kDpi;
    lastMousePos_ = pointer;
    // A finger on whatever has paused the game does not steer.
    if (Time::Scale() == 0) return Vec2{0};

    // A touch screen reports the whole of its dead zone as the first movement.
    if (moved.x != 0 && !std::exchange(firstDataReceived_, true)) return Vec2{0};

    prevAngleV_ = Lerp(prevAngleV_, moved * *touchSensitivity, Clamp01(*movement_smooth_multiplier)) * touchNormalizer_;
    return prevAngleV_;
}

void InputMovement::Reset() {
    lastMousePos_ = Input::PointerPosition();
    prevAngleV_ = Vec2{0};
}

}  // namespace sudsway::runner
