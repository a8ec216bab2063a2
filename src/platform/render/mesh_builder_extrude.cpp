/*
 * An outline is cleaned and turned anticlockwise, then shrunk by the bevel to give the rim of the
 * two caps. The wall is one grid of four rows, from the front cap's rim over the full outline to
 * the back cap's rim. Triangulate cuts the shrunken outline into triangles, which serve both caps
 * with their winding reversed for the second. The outward normals and the ear test both depend on
 * the anticlockwise order.
 */
#include <numeric>

#include "platform/render/mesh_builder.h"

namespace sudsway::platform {
namespace {

/// An outline that bends by more than 40 degrees has an edge there.
constexpr float kSmoothBendCosine = 0.76f;
/// Keeps the bevel at a sharp tip from running far into the shape.
constexpr float kLeastMitreDivisor = 0.25f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Equal neighbours go, the closing point included, since an edge without length has no direction.
// The sum is twice the signed area, negative for a clockwise outline.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& points) {
    std::vector<std::uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto cornersAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear is a corner that bends left and has no other point in or on its triangle. Points are
    // compared by position, so one that coincides with a corner does not count against it.
    const auto isEar = [&](std::size_t i) {
        const auto corners = cornersAt(i);
        const Vec2 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = points[other];
                   if (p == a || p == b || p == c) return false;
                   return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
               });
    };

    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; it then loses its last corner.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear)) ++ear;
        std::ranges::copy(cornersAt(ear), std::back_inserter(triangles));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

/// A line down the wall of the shape. A sharp corner has two.
struct Column {
    Vec2 outer, inner, normal;
};

}  // namespace

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float bevel, const Piece& piece) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    const std::size_t count = points.size();
    if (count < 3) return *this;
    const float half = depth / 2;
    // Beyond half the depth, the two middle rows of the wall would change places.
    bevel = Clamp(bevel, 0, half);

    const auto normalOf = [&](std::size_t edge) {
        const Vec2 along = glm::normalize(points[(edge + 1) % count] - points[edge]);
        return Vec2{along.y, -along.x};
    };
    Rect extent{points[0], points[0]};
    std::vector<Vec2> inset;
    std::vector<Column> columns;
    for (std::size_t i = 0; i < count; ++i) {
        extent = {glm::min(extent.min, points[i]), glm::max(extent.max, points[i])};
        const Vec2 before = normalOf((i + count - 1) % count), after = normalOf(i);
        const float bend = glm::dot(before, after);
        // Moves both edges in by the bevel: at a right angle the bend is 0, so with a bevel of 0.1
        // the corner (1, 1) goes to (0.9, 0.9).
        inset.push_back(points[i] - (before + after) * (bevel / std::max(1 + bend, kLeastMitreDivisor)));
        if (bend >= kSmoothBendCosine) {
            columns.push_back({points[i], inset[i], glm::normalize(before + after)});
        } else {
            // Same place, two normals, so that light breaks at the edge. The strip between the two
            // has no area, and Append drops it.
            columns.push_back({points[i], inset[i], before});
            columns.push_back({points[i], inset[i], after});
        }
    }
    // Closes the wall by repeating the first column.
    columns.push_back(columns.front());

    const auto vertexAt = [&](Vec2 point, float z, Vec3 normal) {
        return Vertex{Vec3(point, z), normal, (point - extent.min) / glm::max(extent.size(), Vec2{1e-6f})};
    };
    std::vector<Vertex> wall;
    wall.reserve(columns.size() * 4);
    // Rows go from +z to -z; the other way round, the wall would face inwards. The outer rows have
    // the caps' normals, so the shading runs smoothly over the bevel.
    for (const Column& column : columns) wall.push_back(vertexAt(column.inner, half, kForward));
    for (const float z : {half - bevel, bevel - half}) {
        for (const Column& column : columns) wall.push_back(vertexAt(column.outer, z, Vec3(column.normal, 0)));
    }
    for (const Column& column : columns) wall.push_back(vertexAt(column.inner, -half, -kForward));
    AppendGrid(wall, columns.size(), piece);

    std::vector<std::uint32_t> triangles = Triangulate(inset);
    for (const float side : {1.f, -1.f}) {
        std::vector<Vertex> cap;
        cap.reserve(inset.size());
        for (const Vec2& point : inset) cap.push_back(vertexAt(point, half * side, kForward * side));
        Append(cap, triangles, piece);
        // Reversing the whole list turns every triangle round, for the cap that faces -z.
        std::ranges::reverse(triangles);
    }
    return *this;
}

}  // namespace sudsway::platform
