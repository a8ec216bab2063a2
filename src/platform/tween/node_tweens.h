#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

// Tweens of a node's transform. The node is their target.

namespace sudsway::platform {

Tween TweenMove(Node& node, Vec3 to, float duration);
Tween TweenMoveX(Node& node, float to, float duration);
Tween TweenMoveY(Node& node, float to, float duration);
Tween TweenMoveZ(Node& node, float to, float duration);
Tween TweenLocalMove(Node& node, Vec3 to, float duration);
Tween TweenLocalMoveX(Node& node, float to, float duration);
Tween TweenLocalMoveY(Node& node, float to, float duration);
Tween TweenLocalMoveZ(Node& node, float to, float duration);

Tween TweenScale(Node& node, Vec3 to, float duration);
Tween TweenScale(Node& node, float to, float duration);
Tween TweenScaleX(Node& node, float to, float duration);
Tween TweenScaleY(Node& node, float to, float duration);
Tween TweenScaleZ(Node& node, float to, float duration);

enum class RotateMode {
    Shortest,      ///< Each angle takes the short way round. A relative tween turns by the full angles.
    Beyond360,     ///< From the current angles, within [0, 360), to the given ones without wrapping.
    LocalAxisAdd,  ///< Turns by the given angles about the node's own axes.
};

Tween TweenRotate(Node& node, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Node& node, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);

/// Travels to `to` at an even speed in `jumps` arcs of height `power`.
Tween TweenJump(Node& node, Vec3 to, float power, int jumps, float duration);
Tween TweenLocalJump(Node& node, Vec3 to, float power, int jumps, float duration);

// A punch swings out by `punch` and dies away to the local value it started from. `vibrato` is swings per second,
// and `elasticity` (0..1) is how far it swings to the other side.
Tween TweenPunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);

// A shake does the same in random directions.
Tween TweenShakeScale(Node& node, Vec3 strength, float duration, int vibrato = 10);
Tween TweenShakePosition(Node& node, Vec3 strength, float duration, int vibrato = 10);
Tween TweenShakeRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10);

}  // namespace sudsway::platform
