#pragma once

#include <optional>

#include "platform/physics/physics.h"

// Where a ray of unit direction enters a shape centred on the origin. A ray that starts inside finds nothing.

namespace sudsway::platform {

std::optional<RayHit> RayIntoBox(Vec3 origin, Vec3 direction, Vec3 halfExtents);
/// The capsule's axis reaches `halfAxis` up and down; with none it is a sphere.
std::optional<RayHit> RayIntoCapsule(Vec3 origin, Vec3 direction, float radius, float halfAxis);

}  // namespace sudsway::platform
