#pragma once

#include "platform/math.h"

namespace sudsway::platform {

/// A particle as it was born. Its flight is worked out from its age, so one that nobody sees costs nothing.
struct Particle {
    /// By its system's clock.
    double death = 0;
    float lifetime = 0;
    /// In the emitter's space when `followsEmitter`, else in the world's.
    Vec3 origin, velocity;
    /// Always in the world's.
    Vec3 gravity;
    float drag = 0;
    float size = 0;
    float rotation = 0;
    float rotationSpeed = 0;
    Color color;
    bool followsEmitter = false;
};

}  // namespace sudsway::platform
