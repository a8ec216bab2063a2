#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

/// A chain of particles joined by elements, laid along `path` when it wakes and simulated by the RopeSolver above it.
class Rope final : public Component {
public:
    /// Holds a particle where it lies relative to `target` when the rope wakes, while the target is active.
    struct Attachment {
        /// A negative index counts from the end.
        int particle = 0;
        Ref<Node> target;
    };

    /// In the node's space; it is smoothed and cut into `segments` elements.
    std::vector<Vec3> path;
    int segments = 12;
    std::vector<Attachment> attachments;
    /// Scales every element's rest length.
    float stretchingScale = 1;
    /// How strongly the rope keeps the shape it was laid in, 0..1.
    float stiffness = 0;

    /// With tearing on, up to `tearRate` overstretched elements tear in a step; a higher multiplier holds longer.
    bool tearingEnabled = false;
    float tearResistanceMultiplier = 1000;
    int tearRate = 1;

    int elementCount() const;
    /// Splits the rope at an element. The constraints follow at once.
    void Tear(int element);
    bool isTorn() const;
    /// World positions.
    std::span<const Vec3> particles() const;
};

/// Draws the Rope on its node.
class RopeRenderer final : public Drawable {
public:
    enum class Style { Smooth, Twisted, Chain };

    Style style = Style::Smooth;
    float radius = 0.06f;
    Material material;

    void Submit(DrawList& list) override;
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
};

/// Simulates the ropes below its node while it is enabled and an enabled RopeUpdater lists it.
class RopeSolver final : public Component {
public:
    Vec3 gravity{0, -9.81f, 0};
    /// The share of its velocity that a particle loses in a second.
    float damping = 0.9f;
    /// How much of this node's own motion the ropes feel, 0..1.
    float inertia = 1;
};

/// Steps its solvers once a frame, after everything has moved.
class RopeUpdater final : public Component {
public:
    std::vector<Ref<RopeSolver>> solvers;
};

}  // namespace sudsway::platform
