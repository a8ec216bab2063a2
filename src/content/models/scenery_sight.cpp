#include "content/models/scenery_sight.h"

#include <cstring>
#include <unordered_map>

namespace sudsway::content {
namespace {

/// How far a camera must be in front of a triangle's plane to see it: a face seen edge-on covers no pixel.
constexpr float kEdgeOn = 1e-3f;

/// A vertex by its bits, so that only corners that would draw alike are shared.
struct VertexBits {
    std::array<std::byte, sizeof(Vertex)> bits;

    static_assert(sizeof(Vertex) == 2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32), "no padding to compare");
    explicit VertexBits(const Vertex& vertex) { std::memcpy(bits.data(), &vertex, sizeof(Vertex)); }
    bool operator==(const VertexBits&) const = default;
};

struct HashBits {
    std::size_t operator()(const VertexBits& key) const {
        return std::hash<std::string_view>{}({reinterpret_cast<const char*>(key.bits.data()), key.bits.size()});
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
    std::unordered_map<VertexBits, std::uint32_t, HashBits> shared;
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
            const auto [at, added] = shared.try_emplace(VertexBits(plain), static_cast<std::uint32_t>(vertices.size()));
            if (added) vertices.push_back(plain);
            indices.push_back(at->second);
        }
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace sudsway::content
