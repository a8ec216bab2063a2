/*
 * Builds a thin shell around a car's rounded blocks and paints textures for it. The constructor
 * grows each block, splits its surface into flat islands by facing direction, packs them into one
 * square texture and joins them into a single mesh. Paint later walks that mesh's texels, asks the
 * caller for a colour at each place and clears those buried in a block. Both halves rely on Shape
 * and its inverse in Contains, so a change to one must be mirrored in the other.
 */
#include "content/models/car_hull.h"

#include <algorithm>
#include <utility>

#include "platform/effects/texel_map.h"
#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

/// Enough to cover the windows and the lights.
constexpr float kCoatThickness = 0.075f;
/// Texels around each island, so that filtering never reads a neighbour.
constexpr float kGutter = 3;
constexpr float kFinestTexelsPerUnit = 48;
/// Triangles that face further down than this are left bare.
constexpr float kLowestNormal = -0.6f;

/// One of the ways that a block is seen from. A block is convex, so what faces one way never overlaps.
struct Side {
    Vec3 normal;
    /// The axes that become u and v.
    int across, along;
};
// AddIslands adds one island per entry in this order and finds it again by the entry's index.
// There is no downward side, as the undersides are dropped.
const Side kSides[] = {{kUp, 0, 2}, {kRight, 1, 2}, {-kRight, 1, 2}, {kForward, 1, 0}, {-kForward, 1, 0}};

/// The triangles of one side of one block.
struct Island {
    /// Their uv is in units from the island's corner.
    std::vector<Vertex> corners;
    Vec2 size;
    /// In texels.
    Vec2 origin{0};
};

void AddIslands(HullBlock block, std::vector<Island>& islands) {
    // The block is a copy, so blocks_ keeps the ungrown sizes that Paint tests against.
    block.size += 2 * kCoatThickness;
    block.radius += kCoatThickness;
    const MeshPtr box = MeshBuilder().RoundedBox(block.size, block.radius, {}, 3).Build();
    const std::size_t first = islands.size();
    for (const Side& side : kSides) islands.push_back({.size = {block.size[side.across], block.size[side.along]}});

    for (std::size_t i = 0; i < box->indices().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return box->vertices()[box->indices()[i + k]]; };
        const Vec3 normal = Normalized(corner(0).normal + corner(1).normal + corner(2).normal);
        if (normal.y < kLowestNormal) continue;
        const Side* side =
            std::ranges::max_element(kSides, {}, [&](const Side& s) { return glm::dot(s.normal, normal); });
        Island& island = islands[first + (side - kSides)];
        for (Vertex vertex : {corner(0), corner(1), corner(2)}) {
            // The uv comes from the plain box, before Shape bends the vertex, so the island stays
            // within its rectangular size.
            vertex.uv = Vec2{vertex.position[side->across], vertex.position[side->along]} + island.size / 2.f;
            block.Shape(vertex);
            island.corners.push_back(vertex);
        }
    }
}

/// Lays the islands out in rows; false when they do not fit.
bool Pack(std::vector<Island>& islands, float texelsPerUnit) {
    Vec2 next{0};
    float rowHeight = 0;
    for (Island& island : islands) {
        // At 48 texels per unit, an island of 2 by 4 units takes 102 by 198 texels, gutters
        // included.
        const Vec2 room = island.size * texelsPerUnit + 2 * kGutter;
        if (next.x + room.x > CarCoat::kTexels) next = {0, next.y + std::exchange(rowHeight, 0)};
        island.origin = next + kGutter;
        next.x += room.x;
        rowHeight = std::max(rowHeight, room.y);
    }
    return next.y + rowHeight <= CarCoat::kTexels;
}

}  // namespace

void HullBlock::Shape(Vertex& vertex) const {
    const Vec3 p = vertex.position, n = vertex.normal;
    const float height = p.y / size.y + 0.5f;
    const Vec2 scale = Lerp(Vec2{1}, taper, height);
    // How far x and z drift for each unit of height. The normal needs it, since a wall that
    // narrows upwards must face slightly up.
    const Vec2 slope = Vec2{p.x * (taper.x - 1), p.z * (taper.y - 1) + lean} / size.y;
    const Vec2 sideways = Vec2{n.x, n.z} / scale;
    vertex.position = center + Vec3{p.x * scale.x, p.y, p.z * scale.y + lean * height};
    vertex.normal = Normalized({sideways.x, n.y - glm::dot(sideways, slope), sideways.y});
}

bool HullBlock::Contains(Vec3 point, float margin) const {
    const Vec3 p = point - center;
    // Clamped, so that points above or below the block use the scale of its nearest end.
    const float height = Clamp01(p.y / size.y + 0.5f);
    const Vec2 scale = Lerp(Vec2{1}, taper, height);
    const Vec3 plain{p.x / scale.x, p.y, (p.z - lean * height) / scale.y};
    // The distance from a core shrunk by the radius, which rounds the corners. Inside the core it
    // is 0.
    return glm::length(glm::max(glm::abs(plain) - size / 2.f + radius, 0.f)) < radius + margin;
}

CarCoat::CarCoat(std::vector<HullBlock> blocks) : blocks_(std::move(blocks)) {
    std::vector<Island> islands;
    for (const HullBlock& block : blocks_) AddIslands(block, islands);
    // Longest first, so that islands sharing a row have similar heights and waste little room.
    std::ranges::stable_sort(islands, std::greater{}, [](const Island& island) { return island.size.y; });
    // Lowered by one until everything fits. All islands share the density, so the dirt's grain
    // matches across them.
    float texelsPerUnit = kFinestTexelsPerUnit;
    while (!Pack(islands, texelsPerUnit)) --texelsPerUnit;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Island& island : islands) {
        for (Vertex vertex : island.corners) {
            vertex.uv = (island.origin + vertex.uv * texelsPerUnit) / static_cast<float>(kTexels);
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(vertex);
        }
    }
    mesh_ = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

TexturePtr CarCoat::Paint(const std::function<Color(Vec3)>& shade) const {
    auto texture = std::make_shared<Texture>(kTexels, kTexels, Color32{.a = 0});
    const std::span<Color32> texels = texture->Edit();
    const Bounds everywhere{mesh_->bounds().min - 1.f, mesh_->bounds().max + 1.f};
    TexelMap(mesh_, kTexels, kTexels).VisitRuns(Mat4{1}, everywhere, [&](const TexelMap::Run& run) {
        for (int x = run.x0; x < run.x1; ++x) {
            const Vec3 place = run.origin + run.step * static_cast<float>(x);
            const auto buries = [place](const HullBlock& block) { return block.Contains(place, -kCoatThickness); };
            // The skin lies one thickness outside its own block, so only places deeper than that
            // within a block count as buried.
            const Color color = shade(place);
            texels[x + run.y * kTexels] =
                Color32::From(std::ranges::any_of(blocks_, buries) ? color.WithAlpha(0) : color);
        }
    });
    return texture;
}

}  // namespace sudsway::content
