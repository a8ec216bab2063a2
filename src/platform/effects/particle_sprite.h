#pragma once

#include "platform/effects/particle_system.h"

namespace sudsway::platform {

/// A particle as it is now, in the world. Private to ParticleSystem.
struct ParticleSystem::Sprite {
    Vec3 position, velocity;
    /// What a mesh particle tumbles about; not of unit length.
    Vec3 axis;
    float size = 0;
    float radians = 0;
    Color color;
};

}  // namespace sudsway::platform
