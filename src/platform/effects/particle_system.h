#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

/// A number drawn anew for each particle.
struct FloatRange {
    float min = 0, max = 0;

    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}
};

/// Where particles are born and which way they leave. Cones and boxes emit along the node's z axis; circles lie in
/// its x and y.
struct EmitterShape {
    enum class Kind { Cone, Sphere, Hemisphere, Circle, Box };

    Kind kind = Kind::Cone;
    float radius = 0;
    /// Of a cone, from its axis.
    float angle = 25;
    Vec3 box{1};
};

/// Emits, moves and draws particles. They are only seen, never read by rules, and every field may change at any time.
/// Under a Canvas they are drawn with the UI, in its units.
class ParticleSystem final : public Drawable {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Another system that emits where a particle of this one dies.
    struct SubEmitter {
        Ref<ParticleSystem> system;
        float probability = 1;
        int count = 1;
    };

    enum class Look {
        Billboard,  ///< Faces the camera.
        Stretched,  ///< Faces the camera, drawn out along its velocity.
        Flat,       ///< Lies on the ground.
        Mesh,
    };

    // When
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    /// Runs the whole system faster or slower.
    float simulationSpeed = 1;
    bool unscaledTime = false;
    float rateOverTime = 10;
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;

    // At birth
    EmitterShape shape;
    FloatRange startLifetime = 1;
    FloatRange startSpeed = 1;
    FloatRange startSize = 0.2f;
    FloatRange startRotation = 0;
    FloatRange rotationSpeed = 0;
    Color startColor = kWhite;
    /// When it has keys, each particle's colour is also multiplied by a random point of it.
    Gradient randomColors;

    // In flight
    /// Self: particles move with the node.
    Space simulationSpace = Space::World;
    /// A share of the world's gravity.
    float gravityModifier = 0;
    float drag = 0;
    /// Factors, keyed by the share of a particle's life.
    Curve sizeOverLifetime;
    Gradient colorOverLifetime;
    std::vector<SubEmitter> subEmitters;

    // Drawing
    Look look = Look::Billboard;
    /// For Look::Stretched: length as a multiple of the size.
    float stretch = 2;
    MeshPtr mesh;
    /// Without a texture, flat particles are soft round dots.
    Material material{.shading = Shading::Unlit, .blend = Blend::Alpha};

    // These also act on the systems below this node.
    void Play();
    /// Stops emitting; the particles in flight live on.
    void Stop();
    void Pause();
    void Clear();

    void Emit(int count);
    /// Whether it is emitting.
    bool isPlaying() const;
    int particleCount() const;

    void Submit(DrawList& list) override;
};

}  // namespace sudsway::platform
