#include <algorithm>
#include <span>

#include "platform/effects/polyline.h"
#include "platform/effects/rope.h"

namespace sudsway::platform {
namespace {

// Lengths here are multiples of the rope's radius.
constexpr float kSmoothRingSpacing = 1.5f;
constexpr float kTwistedRingSpacing = 1.1f;
constexpr float kShadowRingSpacing = 3;
constexpr float kTwistLength = 11;
constexpr float kLinkHalfStraight = 0.7f;
constexpr float kLinkBend = 0.8f;
constexpr float kLinkWire = 0.36f;
constexpr float kLinkPitch = 2 * (kLinkHalfStraight + kLinkBend - kLinkWire);
/// Beyond this many radii from the camera a link's wire is a few pixels thick, and a coarser link looks the same.
constexpr float kLinkDetailDistance = 110;

constexpr int kMostPieces = 96;
/// Beyond these many radii from the camera a rope is drawn with fewer sides: its facets stay under a pixel.
constexpr float kMiddleDistance = 60;
constexpr float kCoarseDistance = 150;
/// Beyond this many radii from the camera a twist is too fine to see, and the rope is drawn plainly.
constexpr float kDetailDistance = 400;

/// A point of a tube's cross-section, for a radius of 1.
struct SectionPoint {
    Vec2 position, normal;
    Color32 shade;
};
using Section = std::vector<SectionPoint>;

/// Each third of it swells by `lobeDepth`, and the grooves between are darker.
Section MakeSection(int sides, float lobeDepth) {
    constexpr float kLobes = 3;
    Section section;
    for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * kPi * InverseLerp(0, sides, side);
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        const Vec2 around{-outward.y, outward.x};
        const float groove = std::pow((1 + std::cos(kLobes * angle)) / 2, 2.f) * lobeDepth;
        const Vec2 normal = outward - around * (2 * lobeDepth * std::sin(kLobes * angle));
        section.push_back({outward * (1 + lobeDepth / 3 - groove), glm::normalize(normal),
                           Color32::From(kWhite.Shaded(-1.2f * groove))});
    }
    return section;
}

/// A frame that is carried along a curve without twisting.
struct Heading {
    Vec3 along = kForward;
    Vec3 side = kRight;

    void TurnTo(Vec3 direction) {
        direction = Normalized(direction);
        if (direction == Vec3{0}) return;
        side = Normalized(Quat(along, direction) * side);
        along = direction;
    }
    Vec3 up() const { return glm::cross(along, side); }
};

struct Tube {
    std::vector<Vertex>& vertices;
    std::vector<std::uint32_t>& indices;

    void AddRing(const Section& section, Vec3 center, const Heading& heading, float radius, float twist, float v) {
        const Vec3 x = heading.side * std::cos(twist) + heading.up() * std::sin(twist);
        const Vec3 y = glm::cross(heading.along, x);
        for (std::size_t i = 0; i < section.size(); ++i) {
            const SectionPoint& point = section[i];
            vertices.push_back({center + (x * point.position.x + y * point.position.y) * radius,
                                x * point.normal.x + y * point.normal.y,
                                {InverseLerp(0, section.size() - 1, i), v},
                                point.shade});
        }
    }

    /// Joins the last two rings.
    void JoinRings(const Section& section) {
        const auto size = static_cast<std::uint32_t>(section.size());
        const auto end = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t at = end - size; at + 1 < end; ++at) {
            indices.insert(indices.end(), {at - size, at - size + 1, at + 1, at - size, at + 1, at});
        }
    }
};

struct TubeLook {
    const Section& section;
    float radius;
    float ringSpacing;
    float twistPerUnit;
    const RopePump* pump;
};

void AddStrand(Tube& tube, const Polyline& curve, const TubeLook& look) {
    // Rings lie at fixed distances from the start, so that they do not crawl as the rope stretches.
    const float spacing = std::max(look.ringSpacing * look.radius, curve.length() / kMostPieces);
    const int pieces = std::max(CeilToInt(curve.length() / spacing), 1);
    Heading heading;
    for (int ring = 0; ring <= pieces; ++ring) {
        const float distance = std::min(static_cast<float>(ring) * spacing, curve.length());
        heading.TurnTo(curve.At(distance + spacing / 2) - curve.At(distance - spacing / 2));
        const Vec3 center = curve.At(distance);
        const float radius = look.radius * (look.pump ? look.pump->ThicknessAt(distance) : 1);
        const auto addRing = [&](float offset, float ringRadius) {
            tube.AddRing(look.section, center + heading.along * offset, heading, ringRadius,
                         distance * look.twistPerUnit, distance);
        };

        if (ring == 0) addRing(-radius / 2, 0);
        addRing(0, radius);
        tube.JoinRings(look.section);
        if (ring < pieces) continue;
        addRing(radius / 2, 0);
        tube.JoinRings(look.section);
    }
}

/// The strands' tube in world space, in place of what the tube held.
void LayTube(Tube& tube, std::span<const Polyline> curves, const TubeLook& look, const Mat4& world, Quat rotation) {
    tube.vertices.clear();
    tube.indices.clear();
    for (const Polyline& curve : curves) AddStrand(tube, curve, look);
    for (Vertex& vertex : tube.vertices) {
        vertex.position = world * Vec4(vertex.position, 1);
        vertex.normal = rotation * vertex.normal;
    }
}

/// An oval of wire that lies along z, flat in x.
MeshPtr MakeLink(int sides, int bendSteps) {
    const Section section = MakeSection(sides, 0);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Tube tube{vertices, indices};
    for (int corner = 0; corner <= 2 * (bendSteps + 1); ++corner) {
        const int bend = corner / (bendSteps + 1);
        const float angle = kPi * (static_cast<float>(bend) + InverseLerp(0, bendSteps, corner % (bendSteps + 1)));
        const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
        const Vec3 center = outward * kLinkBend + kForward * (bend == 1 ? -kLinkHalfStraight : kLinkHalfStraight);
        tube.AddRing(section, center, {{-outward.z, 0, outward.x}, outward}, kLinkWire, 0, 0);
        if (corner > 0) tube.JoinRings(section);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

/// Lays links along `curve`, in the curve's space.
void LayLinks(const Polyline& curve, float radius, std::vector<Mat4>& links) {
    const float pitch = kLinkPitch * radius;
    const int count = Clamp(RoundToInt(curve.length() / pitch), 1, 4 * kMostPieces);
    Heading heading;
    for (int i = 0; i < count; ++i) {
        const Vec3 from = curve.At(static_cast<float>(i) * pitch);
        heading.TurnTo(curve.At(static_cast<float>(i + 1) * pitch) - from);
        // On the slant, so that from the front or from above no link is seen edge on.
        const Vec3 x = glm::normalize(heading.side + (i % 2 == 0 ? heading.up() : -heading.up()));
        links.emplace_back(Vec4(x * radius, 0), Vec4(glm::cross(heading.along, x) * radius, 0),
                           Vec4(heading.along * radius, 0), Vec4(from + heading.along * (pitch / 2), 1));
    }
}

}  // namespace

/// Lays a curve through each strand. The last piece of a torn rope hangs from its far end, so it is measured from
/// there.
void RopeRenderer::FollowStrands(const RopeSimulation& simulation) {
    Buffers& buffers = *buffers_;
    simulation.Strands(buffers.strands);
    // Curves are kept, not cleared, so that their own room is reused too.
    if (buffers.curves.size() > buffers.strands.size())
        buffers.curves.erase(buffers.curves.begin() + std::ssize(buffers.strands), buffers.curves.end());
    for (std::size_t i = 0; i < buffers.strands.size(); ++i) {
        const std::span<const Vec3> strand = buffers.strands[i];
        buffers.points.assign(strand.begin(), strand.end());
        if (simulation.isTorn() && i + 1 == buffers.strands.size()) std::ranges::reverse(buffers.points);
        if (i < buffers.curves.size()) {
            buffers.curves[i].Through(buffers.points);
        } else {
            buffers.curves.emplace_back(buffers.points);
        }
    }
}

/// A chain at rest keeps its links; only a chain that moved, tore or changed its size lays them again.
std::span<const Mat4> RopeRenderer::ChainLinks(const RopeSimulation& simulation) {
    Buffers& buffers = *buffers_;
    simulation.Strands(buffers.strands);
    const bool unchanged =
        radius == buffers.linkedRadius && std::ranges::equal(simulation.positions(), buffers.linkedPositions) &&
        std::ranges::equal(buffers.strands, buffers.linkedStrandSizes, {}, &std::span<const Vec3>::size);
    if (unchanged) return buffers.links;

    FollowStrands(simulation);
    buffers.links.clear();
    for (const Polyline& curve : buffers.curves) LayLinks(curve, radius, buffers.links);
    buffers.linkedRadius = radius;
    buffers.linkedPositions.assign(simulation.positions().begin(), simulation.positions().end());
    buffers.linkedStrandSizes.clear();
    for (const std::span<const Vec3> strand : buffers.strands) buffers.linkedStrandSizes.push_back(strand.size());
    return buffers.links;
}

float RopeRenderer::WorldRadius() const {
    return radius * glm::length(Vec3(node().worldMatrix()[0]));
}

void RopeRenderer::Submit(DrawList& list) {
    const Rope* rope = node().Get<Rope>();
    if (!rope || rope->state_->simulation.positions().empty() || radius <= 0) return;
    const RopeSimulation& simulation = rope->state_->simulation;

    const Mat4& world = node().worldMatrix();
    Bounds bounds{simulation.positions().front(), simulation.positions().front()};
    for (const Vec3& position : simulation.positions()) {
        bounds = {glm::min(bounds.min, position - 2 * radius), glm::max(bounds.max, position + 2 * radius)};
    }
    bounds = bounds.Transformed(world);
    if (!list.IsVisible(bounds)) return;

    if (style == Style::Chain) {
        static const MeshPtr link = MakeLink(5, 3);
        static const MeshPtr farLink = MakeLink(3, 2);
        const Vec3 eye = list.view().position;
        const float detailDistance = kLinkDetailDistance * WorldRadius();
        // A link's shadow is a few texels across, and the coarser link casts the same.
        for (const Mat4& local : ChainLinks(simulation)) {
            const Mat4 placed = world * local;
            const bool isFar = glm::distance(eye, Vec3(placed[3])) > detailDistance;
            list.AddMesh(isFar ? farLink : link, material, placed, isFar);
            if (!isFar) list.AddShadowMesh(farLink, material, placed);
        }
        return;
    }
    FollowStrands(simulation);

    // Every section keeps a groove at the same angles, so that a twist does not turn where the sections change.
    static const Section round = MakeSection(10, 0);
    static const Section roundMiddle = MakeSection(8, 0);
    static const Section roundCoarse = MakeSection(6, 0);
    static const Section lobed = MakeSection(12, 0.35f);
    static const Section lobedMiddle = MakeSection(9, 0.35f);
    static const Section lobedCoarse = MakeSection(6, 0.35f);
    static const Section plain = MakeSection(5, 0);
    const RopePump* pump = node().Get<RopePump>();
    const TubeLook look = [&]() -> TubeLook {
        // Measured to its nearest part, so that a long rope is not drawn coarser where it passes the eye.
        const Vec3 eye = list.view().position;
        const float radii = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max)) / WorldRadius();
        if (radii > kDetailDistance) return {plain, radius, 2 * kSmoothRingSpacing, 0, pump};
        const bool isMiddle = radii > kMiddleDistance, isCoarse = radii > kCoarseDistance;
        if (style == Style::Smooth)
            return {isCoarse ? roundCoarse : isMiddle ? roundMiddle : round, radius, kSmoothRingSpacing, 0, pump};
        return {isCoarse   ? lobedCoarse
                : isMiddle ? lobedMiddle
                           : lobed,
                radius, kTwistedRingSpacing, 2 * kPi / (kTwistLength * radius), pump};
    }();

    // A rope's shadow is soft and a few texels wide: a plain tube with fewer rings casts it, unless the rope is
    // drawn as plainly already.
    const bool plainShadow = look.section.size() > roundCoarse.size() || look.ringSpacing < kShadowRingSpacing;
    Tube tube{buffers_->vertices, buffers_->indices};
    LayTube(tube, buffers_->curves, look, world, node().rotation());
    list.AddTriangles(tube.vertices, tube.indices, material, bounds.center(), !plainShadow);
    if (!plainShadow) return;
    LayTube(tube, buffers_->curves, {roundCoarse, radius, kShadowRingSpacing, 0, pump}, world, node().rotation());
    list.AddShadowTriangles(tube.vertices, tube.indices, material);
}

}  // namespace sudsway::platform
