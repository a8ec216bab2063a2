#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

/// The colours of a pair of gloves and sleeves.
struct HandLook {
    Color glove = Color::Hex(0xFFC933);
    Color cuff = Color::Hex(0xFFF3C4);
    Color sleeve = Color::Hex(0x3D7BE0);
};

/// The radius of what a fist closes round.
inline constexpr float kGripRadius = 0.24f;

/// A right fist closed round the z axis, with its forearm running back and to the right.
MeshPtr MakeGripHand(const HandLook& look);

/// A left hand, palm down and pointing along z. The fingers are apart so that they can curl about their origin.
struct OpenHand {
    MeshPtr palm, fingers;
    Vec3 knuckles;
};
OpenHand MakeOpenHand(const HandLook& look);

}  // namespace sudsway::content
