#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

/// Where a camera can stand while it shows the land, in the land's own space: over the runway, between two heights,
/// anywhere along it. Every line of sight leans forward, down +z, so a point is only ever seen from behind it.
struct Lookout {
    float halfWidth = 0;
    float lowest = 0, highest = 0;
};

/// Whether a triangle, whose corners run clockwise seen from its front, ever shows its front to a camera in the
/// lookout that has it ahead. One that does not is never drawn, and need not be sent at all.
bool MayBeSeen(const Lookout& lookout, Vec3 a, Vec3 b, Vec3 c);

/// Keeps only the triangles that may be seen, and shares the corners that are alike in all but texture
/// coordinates, which the land has no use for.
MeshPtr KeepSeen(const Mesh& model, const Lookout& lookout);

}  // namespace sudsway::content
