#pragma once

#include "platform/render/mesh_builder.h"
#include "platform/scene/random.h"

namespace sudsway::content {

/// Adds the things that stand beside the runway to one model. They are seen from afar, so they have few sides.
class SceneryProps {
public:
    MeshBuilder model;
    /// Varies sizes and colours.
    Random chance;
    /// Builds the plainer version of the same things, for where they stand far from the eye: round things have
    /// fewer sides and small roundings are left square. The chances are drawn alike, so both versions match.
    bool plain = false;

    explicit SceneryProps(int seed) : chance(seed) {}

    /// A flat oval.
    void Patch(Vec3 at, Vec2 radii, Color color);
    void Island(Vec3 at, float radius);
    void Mesa(Vec3 at);
    void Cloud(Vec3 at);

    void Palm(Vec3 at);
    void Tree(Vec3 at, float size);
    void Cactus(Vec3 at);

    void House(Vec3 at, float size);
    void Lighthouse(Vec3 at);
    void Tower(Vec3 at, float height);
    void Sailboat(Vec3 at);
    void Parasol(Vec3 at);

private:
    /// How many sides a round thing of `sides` has in this version.
    int Sides(int sides) const;
    Color AnyOf(std::initializer_list<std::uint32_t> colors);
};

}  // namespace sudsway::content
