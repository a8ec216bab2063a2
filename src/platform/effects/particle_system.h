#pragma once

#include <vector>

#include "platform/effects/particle.h"
#include "platform/render/overlay_content.h"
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
/// Under a screen's Canvas they are drawn with the UI, in its units: a gravityModifier of 100 is a natural fall there.
/// Under a Canvas in the world they are drawn in the world, sized by the canvas's scale.
class ParticleSystem final : public Drawable, public IOverlayContent {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Another system that emits where a particle of this one dies. It never emits by itself.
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

    /// Which scale stretches the shape and the particles' speeds and sizes.
    enum class Scaling { Hierarchy, Local };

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
    Scaling scaling = Scaling::Hierarchy;
    /// Per world axis, the share of the emitter's velocity that particles in world space take with them. With
    /// (0, 0, 1) a jet keeps its length on a running carrier and still bends when it is steered.
    Vec3 inheritVelocity{0};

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
    /// Starts or resumes. A loop that is playing carries on; a single run starts over.
    void Play();
    /// Stops emitting; the particles in flight live on.
    void Stop();
    void Pause();
    void Clear();

    void Emit(int count);
    /// Whether it is emitting.
    bool isPlaying() const { return state_->emitting && !state_->paused; }
    int particleCount() const { return static_cast<int>(state_->particles.size()); }
    /// Where the particles are in the world, oldest first.
    std::vector<Vec3> ParticlePositions() const;

    void Submit(DrawList& list) override;
    void SubmitOverlay(DrawList& list, float alpha, const std::optional<Rect>& clip) override;

private:
    class Stepper;

    /// A particle as it is now, in the world.
    struct Sprite {
        Vec3 position, velocity;
        /// What a mesh particle tumbles about; not of unit length.
        Vec3 axis;
        float size = 0;
        float radians = 0;
        Color color;
    };

    /// The node's place, with the scale that `scaling` picks.
    struct Frame {
        Vec3 position{0};
        glm::mat3 axes{1};

        float scale() const { return (glm::length(axes[0]) + glm::length(axes[1]) + glm::length(axes[2])) / 3; }
    };

    struct State {
        std::vector<Particle> particles;
        /// The system's own time, by which particles are born and die.
        double clock = 0;
        /// No particle dies before this.
        double nextDeath = 0;
        /// Within the current run of `duration`.
        float runTime = 0;
        /// The part of a particle that the rates have earned so far.
        float owed = 0;
        /// Where the last step left the emitter, while it is emitting.
        std::optional<Frame> lastFrame;
        bool emitting = false;
        bool paused = false;
        bool isSubEmitter = false;
        /// Where the particles that died in this step were, for sub-emitters; kept to spare an allocation a step.
        std::vector<Vec3> graves;
        /// What the last drawing made, kept for the same reason.
        std::vector<Sprite> sprites;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayAlone();
    void Step();
    void EmitOver(float seconds);
    void EmitBursts(float from, float to);
    void EmitAt(Vec3 worldPosition, int count);
    void Spawn(const Frame& frame, Vec3 emitterVelocity, float age);
    void RemoveDead();
    Frame CurrentFrame() const;
    bool IsUnderOverlay() const;

    Sprite SpriteOf(const Particle& particle, const Frame& frame) const;
    /// Fills `sprites` with where each particle is drawn now.
    void Sprites(std::vector<Sprite>& sprites) const;
    void SubmitMeshes(DrawList& list, std::span<const Sprite> sprites) const;
    void AppendQuad(const Sprite& sprite, const View& view, std::vector<Vertex>& vertices) const;

    NotCloned<State> state_;
};

}  // namespace sudsway::platform
