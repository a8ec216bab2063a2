#pragma once

#include "content/models/hand_looks.h"
#include "platform/render/mesh.h"

// The pieces that a hand of any pose is dressed with.

namespace sudsway::content {

/// A cuff with its wrist at the origin, and `sleeveLength` of sleeve running back along -z.
MeshPtr MakeForearm(const HandLook& look, float sleeveLength);
/// Its outline alone, plainly made, for casting a shadow.
MeshPtr MakePlainForearm(float sleeveLength);
/// Lies flat about the origin, half a unit across, with its top along z.
MeshPtr MakeEmblem(const HandLook& look);

}  // namespace sudsway::content
