/*
 * Finds where the texels of a texture lie on a mesh and hands out, row by row, those that fall
 * into a box. The constructor turns triangles into patches, each with an affine map from texels to
 * the mesh and three inward edges. If they form one flat sheet, a single patch replaces them and
 * used_ stays empty, which is what isSheet() reads; otherwise used_ marks the texels inside
 * triangles. VisitRuns then narrows each row of a patch to a Span of x.
 */
#include "platform/effects/texel_map.h"

namespace sudsway::platform {
namespace {

// In texels.
constexpr float kSeamPadding = 1.5f;
// Lets a texel centred on an edge count as inside in spite of rounding.
constexpr float kEdgeTolerance = 0.01f;
// Compared with the cross product, so it is twice an area in texels. AddPatch divides by that
// product.
constexpr float kSmallestArea = 1e-4f;
/// A share of the sheet's size.
constexpr float kSheetTolerance = 1e-4f;

/// A range of x that conditions narrow down.
struct Span {
    float low, high;

    /// Keeps the part where `slope * x + value` is not negative.
    void Keep(float slope, float value) {
        // A negative slope turns the condition round, so it limits the other end: 2x - 6 raises
        // low to 3, and 5 - x lowers high to 5.
        if (slope > 0) low = std::max(low, -value / slope);
        if (slope < 0) high = std::min(high, -value / slope);
        if (slope == 0 && value < 0) high = low - 1;
    }
    // With y fixed, the distance inside an edge is linear in x. Padding admits texels up to that
    // far outside.
    void KeepInside(const std::array<Vec3, 3>& edges, int y, float padding) {
        for (const Vec3& edge : edges) Keep(edge.x, edge.y * static_cast<float>(y) + edge.z + padding);
    }

    // Negated so that a NaN limit counts as empty too.
    bool empty() const { return !(low <= high); }
    bool Contains(int x) const { return static_cast<float>(x) >= low && static_cast<float>(x) <= high; }
    // The limits are inclusive but begin and end are half-open: 2.3 to 5 gives 3 and 6. From 2.3
    // to 2.6 the span is not empty, yet begin and end are both 3.
    int begin() const { return static_cast<int>(std::ceil(low)); }
    int end() const { return static_cast<int>(std::floor(high)) + 1; }
};

Span Columns(const Texture::Region& region) {
    return {static_cast<float>(region.x0), static_cast<float>(region.x1 - 1)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A bit for each side of the box that the point is beyond.
std::uint8_t SidesBeyond(const Bounds& box, Vec3 point) {
    // Two bits per axis, below and above: past the maximum in x and below the minimum in z gives
    // 010010, or 18.
    int sides = 0;
    for (int axis = 0; axis < 3; ++axis)
        sides = sides << 2 | (point[axis] < box.min[axis]) << 1 | (point[axis] > box.max[axis]);
    return static_cast<std::uint8_t>(sides);
}

}  // namespace

TexelMap::TexelMap(MeshPtr mesh, int width, int height) : mesh_(std::move(mesh)), width_(width), height_(height) {
    const std::span<const std::uint32_t> indices = mesh_ ? mesh_->indices() : std::span<const std::uint32_t>();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) AddPatch({indices[i], indices[i + 1], indices[i + 2]});
    if (!FormsSheet()) {
        MarkUsed();
        return;
    }
    // Every vertex fits the first patch's map, so that map serves the whole texture. The edges
    // become 1 at each texel, which is inside.
    patches_.resize(1);
    patches_.front().edges.fill({0, 0, 1});
    patches_.front().region = {0, 0, width_, height_};
}

void TexelMap::AddPatch(std::array<std::uint32_t, 3> vertices) {
    std::array<Vec2, 3> texels;
    std::array<Vec3, 3> places;
    for (int i = 0; i < 3; ++i) {
        texels[i] = ToTexel(mesh_->vertices()[vertices[i]].uv);
        places[i] = mesh_->vertices()[vertices[i]].position;
    }
    const Vec2 toB = texels[1] - texels[0];
    const Vec2 toC = texels[2] - texels[0];
    const float area = Cross(toB, toC);
    // Negated so that a NaN area is dropped as well.
    if (!(std::abs(area) > kSmallestArea)) return;

    Patch patch{.vertices = vertices};
    // Solves for the mesh movement per texel. With corners at texels (0,0), (4,0) and (0,4) the
    // area is 16 and perX is a quarter of the first side.
    const Vec3 perX = ((places[1] - places[0]) * toC.y - (places[2] - places[0]) * toB.y) / area;
    const Vec3 perY = ((places[2] - places[0]) * toB.x - (places[1] - places[0]) * toC.x) / area;
    patch.toMesh = {perX, perY, places[0] - perX * texels[0].x - perY * texels[0].y};
    for (int i = 0; i < 3; ++i) {
        const Vec2 along = glm::normalize(texels[(i + 1) % 3] - texels[i]);
        // The left-hand normal points inward only for a positive area; the sign turns it for
        // mirrored triangles.
        const Vec2 inward = Vec2(-along.y, along.x) * glm::sign(area);
        patch.edges[i] = Vec3(inward, -glm::dot(inward, texels[i]));
    }
    const Vec2 size(width_, height_);
    const Vec2 low = glm::min(texels[0], glm::min(texels[1], texels[2])) - kSeamPadding;
    const Vec2 high = glm::max(texels[0], glm::max(texels[1], texels[2])) + kSeamPadding;
    const glm::ivec2 first(glm::clamp(glm::ceil(low), Vec2{0}, size));
    const glm::ivec2 end(glm::clamp(glm::floor(high) + 1.f, Vec2{0}, size));
    patch.region = {first.x, first.y, end.x, end.y};
    patches_.push_back(patch);
}

bool TexelMap::FormsSheet() const {
    if (patches_.empty()) return false;
    const float tolerance = kSheetTolerance * glm::length(mesh_->bounds().size());
    const std::span<const Vertex> vertices = mesh_->vertices();
    for (const Vertex& vertex : vertices) {
        // If the first patch's map predicts every vertex, all triangles share one plane and one
        // layout.
        const Vec3 expected = patches_.front().toMesh * Vec3(ToTexel(vertex.uv), 1);
        const bool inSquare = glm::distance(vertex.uv, glm::clamp(vertex.uv, 0.f, 1.f)) < kSheetTolerance;
        if (!inSquare || glm::distance(expected, vertex.position) > tolerance) return false;
    }
    float covered = 0;
    for (const Patch& patch : patches_) {
        const Vec2 first = vertices[patch.vertices[0]].uv;
        covered += std::abs(Cross(vertices[patch.vertices[1]].uv - first, vertices[patch.vertices[2]].uv - first)) / 2;
    }
    return std::abs(covered - 1) < kSheetTolerance;
}

void TexelMap::MarkUsed() {
    used_.resize(static_cast<std::size_t>(width_) * height_);
    for (const Patch& patch : patches_) {
        for (int y = patch.region.y0; y < patch.region.y1; ++y) {
            Span span = Columns(patch.region);
            span.KeepInside(patch.edges, y, kEdgeTolerance);
            // Columns() keeps the span within the row, and only texels inside the triangle are
            // marked, so those in the padding stay free for VisitPatch.
            if (!span.empty()) std::fill_n(used_.begin() + y * width_ + span.begin(), span.end() - span.begin(), 1);
        }
    }
}

void TexelMap::VisitRuns(const Mat4& toSpace, const Bounds& box, const std::function<void(const Run&)>& visit) const {
    if (isSheet()) return VisitPatch(patches_.front(), toSpace, box, visit);
    if (patches_.empty()) return;

    std::vector<std::uint8_t> sides;
    sides.reserve(mesh_->vertices().size());
    for (const Vertex& vertex : mesh_->vertices())
        sides.push_back(SidesBeyond(box, toSpace * Vec4(vertex.position, 1)));
    for (const Patch& patch : patches_) {
        const auto& [a, b, c] = patch.vertices;
        // A bit common to all three corners puts the whole triangle beyond that side of the box.
        if ((sides[a] & sides[b] & sides[c]) == 0) VisitPatch(patch, toSpace, box, visit);
    }
}

void TexelMap::VisitPatch(const Patch& patch, const Mat4& toSpace, const Bounds& box,
                          const std::function<void(const Run&)>& visit) const {
    // Directions take w = 0, so that the translation in toSpace moves only the corner.
    const Vec3 perX = toSpace * Vec4(patch.toMesh[0], 0);
    const Vec3 perY = toSpace * Vec4(patch.toMesh[1], 0);
    const Vec3 corner = toSpace * Vec4(patch.toMesh[2], 1);
    for (int y = patch.region.y0; y < patch.region.y1; ++y) {
        const Vec3 origin = corner + perY * static_cast<float>(y);
        Span padded = Columns(patch.region);
        for (int axis = 0; axis < 3; ++axis) {
            // A texel's place is origin + perX * x, so each side of the box is one linear
            // condition on x.
            padded.Keep(perX[axis], origin[axis] - box.min[axis]);
            padded.Keep(-perX[axis], box.max[axis] - origin[axis]);
        }
        if (padded.empty()) continue;
        if (isSheet()) {
            visit({y, padded.begin(), padded.end(), origin, perX});
            continue;
        }

        // Texels inside the triangle are visited in any case, those in the padding only if no
        // triangle uses them. Neighbouring patches can both visit the same unused texel.
        Span inner = padded;
        inner.KeepInside(patch.edges, y, kEdgeTolerance);
        padded.KeepInside(patch.edges, y, kSeamPadding);
        if (padded.empty()) continue;
        const int end = padded.end();
        for (int x = padded.begin(); x < end; ++x) {
            // A texel used elsewhere splits the row: with x from 3 to 8 and texel 6 taken, the
            // runs are 3 to 6 and 7 to 9, ends excluded.
            const int first = x;
            while (x < end && (inner.Contains(x) || !used_[x + y * width_])) ++x;
            if (x > first) visit({y, first, x, origin, perX});
        }
    }
}

}  // namespace sudsway::platform
