#pragma once

#include "platform/effects/particle_system.h"
#include "runner/hose/hose.h"

namespace sudsway::content {

// Effects that many runway objects are dressed with.

struct Spray {
    Color color = kWhite;
    /// A second; or with a `burst`, none.
    float rate = 0;
    int burst = 0;
    FloatRange speed{3, 6};
    FloatRange size{0.2f, 0.4f};
    FloatRange lifetime{0.4f, 0.7f};
    float angle = 25;
    float radius = 0.2f;
    float gravity = 1.5f;
};

/// Round drops that fly upwards and shrink away, once the system is played.
ParticleSystem& AddSpray(Node& parent, std::string name, Vec3 position, const Spray& spray);
/// A burst of glinting splinters.
ParticleSystem& AddShards(Node& parent, Vec3 position, Color color);

/// A hose along `path` that is held at both ends, in a solver of its own. Returns its pump.
runner::HosePump& AddPipe(Node& parent, std::vector<Vec3> path, Color color);

}  // namespace sudsway::content
