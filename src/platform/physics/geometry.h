#pragma once

#include "platform/render/mesh.h"

namespace sudsway::platform {

/// A place and a turn in the world.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// What a collider is shaped like, before any scale.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// Of the box around it; a mesh knows its own.
    Vec3 size{1};
    MeshPtr mesh;
};

}  // namespace sudsway::platform
