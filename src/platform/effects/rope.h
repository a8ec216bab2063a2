#pragma once

#include <span>
#include <vector>

#include "platform/effects/polyline.h"
#include "platform/effects/rope_simulation.h"
#include "platform/render/drawable.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

class RopeSolver;

/// A chain of particles joined by elements, laid along `path` when it wakes and simulated by the RopeSolver above it.
/// It lives in its node's space, so it scales with the node, and rides along with it while it is not simulated.
class Rope final : public Component {
public:
    /// Holds a particle where it lies relative to `target` when the rope wakes, while the target is active.
    struct Attachment {
        /// A negative index counts from the end.
        int particle = 0;
        Ref<Node> target;
        /// Holds it at the target's own position instead.
        bool snap = false;
    };

    /// In the node's space; it is smoothed and cut into `segments` elements.
    std::vector<Vec3> path;
    int segments = 12;
    std::vector<Attachment> attachments;
    /// Scales every element's rest length.
    float stretchingScale = 1;
    /// How strongly the rope keeps the shape it was laid in, 0..1. A torn rope goes limp.
    float stiffness = 0;

    /// With tearing on, up to `tearRate` overstretched elements tear in a step; a higher multiplier holds longer:
    /// each 1000 lets an element stretch by its own length.
    bool tearingEnabled = false;
    float tearResistanceMultiplier = 1000;
    int tearRate = 1;

    int elementCount() const;
    /// Splits the rope at an element. The constraints follow at once.
    void Tear(int element);
    bool isTorn() const;
    /// World positions.
    std::span<const Vec3> particles() const;
    /// Whether the last frame passed it over, because it is at rest, far away or not simulated at all.
    bool isAsleep() const { return state_->asleep; }

private:
    friend class RopeRenderer;
    friend class RopeStepper;

    struct Hold {
        Ref<Node> target;
        /// In the target's space.
        Vec3 offset;
    };

    struct State {
        RopeSimulation simulation;
        /// One for each pin of the simulation.
        std::vector<Hold> holds;
        std::optional<Vec3> lastCarrierPosition;
        std::optional<Vec3> carrierVelocity;
        bool asleep = true;
        mutable std::vector<Vec3> worldPositions;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Lay();
    void Step(const RopeSolver& solver, float seconds);
    void Rest();
    Vec3 CarrierAcceleration(const RopeSolver& solver, float seconds);

    NotCloned<State> state_;
};

/// Draws the Rope on its node.
class RopeRenderer final : public Drawable {
public:
    enum class Style { Smooth, Twisted, Chain };

    Style style = Style::Smooth;
    float radius = 0.06f;
    Material material;

    void Submit(DrawList& list) override;

private:
    /// Kept from frame to frame, for their room.
    struct Buffers {
        std::vector<std::span<const Vec3>> strands;
        std::vector<Vec3> points;
        std::vector<Polyline> curves;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        /// A chain's links in the rope's space, and the shape that they were laid along.
        std::vector<Mat4> links;
        std::vector<Vec3> linkedPositions;
        std::vector<std::size_t> linkedStrandSizes;
        float linkedRadius = 0;
    };

    /// The radius as drawn, with the node's scale.
    float WorldRadius() const;
    void FollowStrands(const RopeSimulation& simulation);
    std::span<const Mat4> ChainLinks(const RopeSimulation& simulation);

    NotCloned<Buffers> buffers_;
};

/// Sends bulges along the Rope on its node, as water does through a hose.
class RopePump : public Component {
public:
    float pumpSpeed = 5;
    float bulgeFrequency = 3;
    /// The radius at the height of a bulge, as a multiple of the rope's.
    float bulgeThickness = 1.35f;
    /// The phase. It advances by `pumpSpeed` a second unless `UseCustomTime` is set.
    float time = 0;
    bool UseCustomTime = false;

    /// The multiple of the rope's radius at a distance along it; 1 while the pump is off.
    float ThicknessAt(float distance) const;
};

/// Simulates the ropes below its node while it is enabled and an enabled RopeUpdater lists it.
class RopeSolver final : public Component {
public:
    Vec3 gravity{0, -9.81f, 0};
    /// The share of its velocity that a particle loses in a second.
    float damping = 0.9f;
    /// How much of this node's own motion the ropes feel, 0..1.
    float inertia = 1;
    /// Ropes farther than this from the camera stand still.
    float sleepDistance = 70;
};

/// Steps its solvers once a frame, after everything has moved.
class RopeUpdater final : public Component {
public:
    std::vector<Ref<RopeSolver>> solvers;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sudsway::platform
