#include "content/models/scenery_sight.h"

#include <unordered_map>

namespace sudsway::content {
namespace {

/// How far a camera must be in front of a triangle's plane to see it: a face seen edge-on covers no pixel.
constexpr float kEdgeOn = 1e-3f;

/// What a corner draws with, apart from texture coordinates, so that only corners that draw alike are shared.
struct VertexKey {
    std::array<float, 6> numbers;
    Color32 color;

    explicit VertexKey(const Vertex& vertex)
        : numbers{vertex.position.x, vertex.position.y, vertex.position.z,
                  vertex.normal.x,   vertex.normal.y,   vertex.normal.z},
          color(vertex.color) {}
    bool operator==(const VertexKey&) const = default;
};

struct HashKey {
    std::size_t operator()(const VertexKey& key) const {
        std::size_t hash = std::hash<std::uint32_t>{}(static_cast<std::uint32_t>(key.color.r) << 24 |
                                                      static_cast<std::uint32_t>(key.color.g) << 16 |
                                                      static_cast<std::uint32_t>(key.color.b) << 8 | key.color.a);
        for (const float number : key.numbers) hash = hash * 31 + std::hash<float>{}(number);
        return hash;
    }
};

}  // namespace

bool MayBeSeen(const Lookout& lookout, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 front = glm::cross(b - a, c - a);
    const float size = glm::length(front);
    if (size <= 0) return false;
    // A camera sees a triangle ahead of it only from nearer the start than its farthest corner. When the front faces
    // the start, a camera far enough back always sees it.
    if (front.z < 0) return true;
    const float farthest = std::max({a.z, b.z, c.z});
    const float best = std::abs(front.x) * lookout.halfWidth +
                       front.y * (front.y > 0 ? lookout.highest : lookout.lowest) + front.z * farthest;
    return best - glm::dot(front, a) > kEdgeOn * size;
}

MeshPtr KeepSeen(const Mesh& model, const Lookout& lookout) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::unordered_map<VertexKey, std::uint32_t, HashKey> shared;
    const std::span<const Vertex> corners = model.vertices();
    const std::span<const std::uint32_t> order = model.indices();
    for (std::size_t first = 0; first + 2 < order.size(); first += 3) {
        const Vertex& a = corners[order[first]];
        const Vertex& b = corners[order[first + 1]];
        const Vertex& c = corners[order[first + 2]];
        if (!MayBeSeen(lookout, a.position, b.position, c.position)) continue;
        for (const Vertex* corner : {&a, &b, &c}) {
            Vertex plain = *corner;
            plain.uv = Vec2{0};
            const auto [at, added] = shared.try_emplace(VertexKey(plain), static_cast<std::uint32_t>(vertices.size()));
            if (added) vertices.push_back(plain);
            indices.push_back(at->second);
        }
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace sudsway::content
