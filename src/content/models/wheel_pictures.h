#pragma once

#include "platform/ui/sprite.h"

namespace sudsway::content {

// The wheel of fortune, in canvas units. Its slices are counted anticlockwise from the top.

inline constexpr int kWheelSlices = 8;
inline constexpr float kSliceAngle = 360.f / kWheelSlices;
inline constexpr float kWheelFaceSize = 840;
inline constexpr float kWheelRimSize = 960;
inline constexpr float kPinOrbit = 400;
inline constexpr float kPinRadius = 13;

/// The point `radius` from the hub, `degrees` anticlockwise from the top.
Vec2 OnWheel(float degrees, float radius);

Sprite WheelFace();
Sprite WheelPins();
/// The face at full speed.
Sprite WheelBlur();
/// What the face turns in.
Sprite WheelRim();
Sprite WheelBulbs();
/// It hangs from the middle of its picture.
Sprite WheelPointer();
/// The whole wheel, for a button.
Sprite WheelIcon();

}  // namespace sudsway::content
