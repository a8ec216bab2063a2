/*
 * Moves an object sideways between two bounds in a sequence, and forward in Update once Release
 * allows it. Both read the shared movement record, whose Move flag turns everything off.
 */
#include "level/behaviours/moving_object.h"

#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::level {

void MovingObject::Start() {
    // Whatever the record held, forward movement waits for Release.
    if (movementData) movementData->CanMoveForward = false;
    StartSequence(Begin());
}

Sequence MovingObject::Begin() {
    co_await NextFrame();
    if (!movementData) {
        SetEnabled(false);
    } else if (movementData->Move) {
        StartSequence("Sway", Sway());
    }
}

void MovingObject::Update() {
    if (!movementData || !movementData->Move || !movementData->CanMoveForward) return;
    node().SetLocalZ(node().localPosition().z + movementData->ForwardSpeed * Time::Delta());
}

void MovingObject::Release() {
    if (movementData) movementData->CanMoveForward = true;
}

void MovingObject::Stop() {
    if (movementData) movementData->Move = movementData->CanMoveForward = false;
    StopSequence("Sway");
    KillTweens(node());
}

Sequence MovingObject::Sway() {
    // The bounds and the duration are fixed by this copy. Only Move is read afresh, once per round
    // trip, so Stop has to end the sequence as well.
    const MovementData path = *movementData;
    if (path.x_min == path.x_max || path.MovementLoopDuration <= 0) co_return;
    const float first = path.StartDirection == 1 ? path.x_max : path.x_min;
    const float second = path.StartDirection == 1 ? path.x_min : path.x_max;

    const float secondsPerUnit = path.MovementLoopDuration / std::abs(path.x_max - path.x_min);
    // The first leg keeps the speed of the others: with bounds -2 and 2 and a duration of 2,
    // starting from 0 takes 1 second.
    co_await Leg(first, std::abs(first - node().localPosition().x) * secondsPerUnit);
    while (movementData->Move) {
        co_await Leg(second, path.MovementLoopDuration);
        co_await Leg(first, path.MovementLoopDuration);
    }
}

Sequence MovingObject::Leg(float x, float duration) {
    TweenLocalMoveX(node(), x, duration).SetEase(Ease::Linear);
    co_await Seconds(duration);
}

}  // namespace sudsway::level
