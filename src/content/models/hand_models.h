#pragma once

#include "platform/render/mesh.h"
#include "platform/ui/sprite.h"

namespace sudsway::content {

/// The radius of what a fist closes round.
inline constexpr float kGripRadius = 0.24f;
/// Where the fingers of an open hand join its palm.
inline const Vec3 kKnuckles{0, 0.02f, 0.34f};

enum class HandPart {
    Fist,     ///< A right one, closed round the z axis, with its forearm running back and to the right.
    Palm,     ///< Of an open left hand that points along z, palm down.
    Fingers,  ///< Of that hand. They curl about their origin.
};

enum class Sleeve { Long, Short, None };

const MeshPtr& HandMesh(int skin, HandPart part, Sleeve sleeve);
/// A plainer version of that part, with the same outline to within the texel of a shadow, for casting its shadow.
const MeshPtr& HandShadowMesh(int skin, HandPart part, Sleeve sleeve);
/// The open hand of a skin, held up.
Sprite HandPicture(int skin);

}  // namespace sudsway::content
