/*
 * Most shapes here are a profile in x and y that Revolve turns about the y axis, with x as the
 * distance from the axis. Lathe works out a profile's normals from its bends, while the others
 * mostly write them down with AddArc. Tube instead carries a ring along a path. Either way the
 * result is a grid whose rows are rings, joined by AppendGrid. Profiles have to climb on their
 * outer side, or the surface faces inwards.
 */
#include "platform/render/mesh_builder.h"

// The shapes of the mesh kit that have a round section.

namespace sudsway::platform {
namespace {

constexpr int kFewestSides = 3;
/// A profile that bends by more than 50 degrees has an edge there.
constexpr float kSmoothBendCosine = 0.64f;
/// Of the radius or the height of a cylinder, whichever is less.
constexpr float kBevelShare = 0.16f;

Vertex ProfilePoint(Vec2 position, Vec2 normal) {
    return {Vec3(position, 0), Normalized(Vec3(normal, 0))};
}

/// Angles are radians above the horizontal.
void AddArc(std::vector<Vertex>& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / steps);
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back(ProfilePoint(center + normal * radius, normal));
    }
}

/// The direction of step `index` of `count` around a circle. The last is exactly the first, so no seam opens.
Vec2 Around(int index, int count) {
    const float angle = 2 * kPi * (index % count) / count;
    return {std::cos(angle), std::sin(angle)};
}

template <typename Point>
std::vector<Point> WithoutRepeats(std::vector<Point> points) {
    // Removes equal neighbours only, so a path may still return to its start. A segment without
    // length would have no direction to normalise.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

/// The share of the whole length at which each point lies.
std::vector<float> Shares(std::span<const Vec3> points) {
    std::vector<float> shares{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        shares.push_back(shares.back() + glm::distance(points[i - 1], points[i]));
    const float length = shares.back();
    for (float& share : shares) share = length > 0 ? share / length : 0;
    return shares;
}

}  // namespace

MeshBuilder& MeshBuilder::Revolve(std::span<const Vertex> profile, const Piece& piece, int sides) {
    sides = std::max(sides, kFewestSides);
    std::vector<Vec3> points;
    for (const Vertex& point : profile) points.push_back(point.position);
    const std::vector<float> shares = Shares(points);

    std::vector<Vertex> grid;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        // One vertex more than there are sides: the first and last are in the same place but need
        // u = 0 and u = 1.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 out = Around(side, sides);
            const auto turn = [&](Vec3 flat) { return Vec3{flat.x * out.x, flat.y, flat.x * out.y}; };
            grid.push_back(
                {turn(points[row]), turn(profile[row].normal), {static_cast<float>(side) / sides, shares[row]}});
        }
    }
    return AppendGrid(grid, sides + 1, piece);
}

MeshBuilder& MeshBuilder::Sphere(float radius, const Piece& piece, int sides) {
    std::vector<Vertex> profile;
    // An even number of steps puts a ring on the equator, at the full radius. The default 12 sides
    // give 6 steps of 30 degrees.
    AddArc(profile, {0, 0}, radius, -kPi / 2, kPi / 2, std::max(sides / 4, 1) * 2);
    return Revolve(profile, piece, sides);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, const Piece& piece, int sides) {
    const int steps = std::max(sides / 4, 2);
    std::vector<Vertex> profile;
    AddArc(profile, {0, 0}, radius, -kPi / 2, 0, steps);
    // Both arcs have a ring at angle 0, and the strip between those two is the straight wall.
    AddArc(profile, {0, glm::distance(from, to)}, radius, 0, kPi / 2, steps);

    // Equal ends have no direction to turn to; the shape is then a sphere.
    const Quat rotation = from == to ? Quat{1, 0, 0, 0} : Quat(kUp, glm::normalize(to - from));
    // Needs a builder of its own, because Edit would also move what this one already holds.
    // `piece` is applied last, to the capsule in its place.
    MeshBuilder capsule;
    capsule.Revolve(profile, {}, sides).Edit([&](Vertex& vertex) {
        vertex.position = from + rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
    return Append(capsule.vertices_, capsule.indices_, piece);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Piece& piece, int sides) {
    const float bevel = std::min(radius, height) * kBevelShare;
    const float top = height / 2;
    std::vector<Vertex> profile{ProfilePoint({0, -top}, {0, -1})};
    // A single step gives a flat bevel whose normals turn from the cap's to the wall's, so it
    // looks round.
    AddArc(profile, {radius - bevel, bevel - top}, bevel, -kPi / 2, 0, 1);
    AddArc(profile, {radius - bevel, top - bevel}, bevel, 0, kPi / 2, 1);
    profile.push_back(ProfilePoint({0, top}, {0, 1}));
    return Revolve(profile, piece, sides);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, const Piece& piece, int sides) {
    const float top = height / 2;
    // The points on the axis close the ends. If topRadius is 0, the last two points are equal and
    // Lathe keeps one of them.
    return Lathe({{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}}, piece, sides);
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, const Piece& piece, int sides) {
    std::vector<Vertex> profile;
    // Starts and ends at the innermost point, and passes the bottom before the outside, so the
    // outer half climbs.
    AddArc(profile, {radius, 0}, thickness, -kPi, kPi, std::max(sides / 2, 6));
    return Revolve(profile, piece, sides);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, const Piece& piece, int sides) {
    const std::vector<Vec2> points = WithoutRepeats(profile);
    if (points.size() < 2) return *this;
    // As long as the segment, so that a long face stays flat next to a short bevel.
    const auto normalOf = [&](std::size_t segment) {
        const Vec2 along = points[segment + 1] - points[segment];
        return Vec2{along.y, -along.x};
    };

    std::vector<Vertex> shaded;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At either end, both normals come from the one segment there, which always counts as
        // smooth.
        const Vec2 before = normalOf(i > 0 ? i - 1 : 0);
        const Vec2 after = normalOf(std::min(i, points.size() - 2));
        if (glm::dot(glm::normalize(before), glm::normalize(after)) >= kSmoothBendCosine) {
            shaded.push_back(ProfilePoint(points[i], before + after));
        } else {
            // Two rings in one place, one for each side of the edge; the strip between them has no
            // area and is dropped.
            shaded.push_back(ProfilePoint(points[i], before));
            shaded.push_back(ProfilePoint(points[i], after));
        }
    }
    return Revolve(shaded, piece, sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, const Curve& radius, const Piece& piece, int sides) {
    const std::vector<Vec3> points = WithoutRepeats(path);
    if (points.size() < 2) return *this;
    sides = std::max(sides, kFewestSides);
    const std::vector<float> shares = Shares(points);
    const std::size_t last = points.size() - 1;

    Vec3 tangent = glm::normalize(points[1] - points[0]);
    // Any direction across the tube will do to start with. The cross product with z would shrink
    // to nothing for a path along z, hence the switch to y.
    Vec3 across = glm::normalize(glm::cross(tangent, std::abs(tangent.z) < 0.9f ? kForward : kUp));
    std::vector<Vertex> grid;
    const auto addRing = [&](std::size_t i, float ringRadius, float outward, float forward) {
        for (int side = 0; side <= sides; ++side) {
            const Vec2 turn = Around(side, sides);
            const Vec3 out = across * turn.x + glm::cross(across, tangent) * turn.y;
            grid.push_back({points[i] + out * ringRadius,
                            Normalized(out * outward + tangent * forward),
                            {static_cast<float>(side) / sides, shares[i]}});
        }
    };

    // A ring of no radius and a full one, both with normals pointing back, make a flat cap. The
    // loop then puts another ring in the same place with side normals, which keeps the rim sharp.
    addRing(0, 0, 0, -1);
    addRing(0, radius.Evaluate(0), 0, -1);
    for (std::size_t i = 0; i <= last; ++i) {
        const std::size_t before = i > 0 ? i - 1 : 0, after = std::min(i + 1, last);
        // Halfway between the directions of the two segments that meet here. At the ends one
        // difference is zero, and the other alone has to set the heading. Where the path doubles
        // straight back the sum is zero, and the old frame stays.
        const Vec3 heading = Normalized(Normalized(points[i] - points[before]) + Normalized(points[after] - points[i]));
        if (heading != Vec3{0}) {
            // Carrying the frame along by the least turn keeps the tube from twisting.
            across = glm::normalize(Quat(tangent, heading) * across);
            // Set after `across`, whose turn starts from the old tangent.
            tangent = heading;
        }
        const float span = glm::distance(points[before], points[i]) + glm::distance(points[i], points[after]);
        // Tilts the normal to suit a tube that changes its width: where the radius falls by 0.2
        // over a span of 1, it leans 0.2 forward for 1 outward.
        const float narrowing = radius.Evaluate(shares[before]) - radius.Evaluate(shares[after]);
        addRing(i, radius.Evaluate(shares[i]), span, narrowing);
    }
    // The far cap has to follow the loop, which leaves the tangent at the path's last direction.
    addRing(last, radius.Evaluate(1), 0, 1);
    addRing(last, 0, 0, 1);
    return AppendGrid(grid, sides + 1, piece);
}

}  // namespace sudsway::platform
