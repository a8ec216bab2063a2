/*
 * Slice moves a mesh into world space and measures how far its vertices are above the liquid's
 * surface. ClipTriangle keeps the part of a triangle below it and notes the cut edge in rim_, from
 * which AddLid closes the body. Mesh vertices come first in vertices_, so they share their indices
 * with heights_; crossings and lid vertices follow and have no height.
 */
#include "platform/render/liquid_slicer.h"

#include <optional>

namespace sudsway::platform {
namespace {

/// A face that lies in the surface, give or take rounding, counts as above it: a full tank shows its surface.
constexpr float kSkim = 1e-3f;
/// How much of the body's colour the middle of the surface takes, which leaves a pale rim.
constexpr float kMiddleTint = 0.4f;

}  // namespace

void LiquidSlicer::Slice(const Mesh& mesh, const Material& material, const Mat4& world) {
    vertices_.clear();
    indices_.clear();
    heights_.clear();
    rim_.clear();
    const float determinant = glm::determinant(glm::mat3(world));
    // A flattened mesh holds no volume, and its matrix has no inverse for the normals; the result
    // stays empty.
    if (determinant == 0) return;

    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    const Vec3 middle = world * Vec4(mesh.bounds().center(), 1);
    const Vec3 onSurface{middle.x, material.fillHeight - kSkim, middle.z};
    // Not of unit length, so that heights are measured straight up: at a slope of 0.5 along x, the
    // surface 2 units from the middle is 1 higher.
    const Vec3 up{-material.fillSlope.x, 1, -material.fillSlope.y};
    const Color32 bodyColor = Color32::From(material.color);
    for (const Vertex& vertex : mesh.vertices()) {
        const Vec3 position = world * Vec4(vertex.position, 1);
        vertices_.push_back({position, Normalized(normalMatrix * vertex.normal), vertex.uv, bodyColor});
        heights_.push_back(glm::dot(position - onSurface, up));
    }

    const std::span<const std::uint32_t> indices = mesh.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array corners{indices[i], indices[i + 1], indices[i + 2]};
        // Mirroring reverses the winding, which would turn the body inside out.
        if (determinant < 0) std::swap(corners[1], corners[2]);
        ClipTriangle(corners);
    }
    if (!rim_.empty()) AddLid(glm::normalize(up), material.secondColor);
}

// Goes round the corners in order, so the winding survives. Heights of -1, -1 and 1 keep corners 0
// and 1, then the crossings on edges 1-2 and 2-0: four corners, the most there can be, which make
// two triangles.
void LiquidSlicer::ClipTriangle(const std::array<std::uint32_t, 3>& corners) {
    std::array<std::uint32_t, 4> kept{};
    int count = 0;
    std::optional<std::uint32_t> leaves, enters;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t from = corners[i], to = corners[(i + 1) % 3];
        const bool fromBelow = heights_[from] < 0, toBelow = heights_[to] < 0;
        if (fromBelow) kept[count++] = from;
        if (fromBelow == toBelow) continue;
        const std::uint32_t crossing = fromBelow ? AddCrossing(from, to) : AddCrossing(to, from);
        (fromBelow ? leaves : enters) = crossing;
        kept[count++] = crossing;
    }
    for (int i = 2; i < count; ++i) indices_.insert(indices_.end(), {kept[0], kept[i - 1], kept[i]});
    // The kept part runs from leaves to enters along the cut, so the lid takes that edge the other
    // way round to face up.
    if (leaves && enters) rim_.insert(rim_.end(), {*enters, *leaves});
}

std::uint32_t LiquidSlicer::AddCrossing(std::uint32_t below, std::uint32_t above) {
    // Heights of -1 and 3 give 0.25. Only the lower is negative, so the divisor is never zero.
    const float share = heights_[below] / (heights_[below] - heights_[above]);
    const Vertex from = vertices_[below], to = vertices_[above];
    vertices_.push_back({Lerp(from.position, to.position, share), Lerp(from.normal, to.normal, share),
                         Lerp(from.uv, to.uv, share), from.color});
    return vertices_.size() - 1;
}

void LiquidSlicer::AddLid(Vec3 normal, Color color) {
    Vec3 sum{0};
    for (const std::uint32_t index : rim_) sum += vertices_[index].position;
    const Color tint = vertices_.front().color.ToColor().WithAlpha(color.a);
    const auto middle = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back(
        {sum / static_cast<float>(rim_.size()), normal, {}, Color32::From(Lerp(color, tint, kMiddleTint))});

    const Color32 rimColor = Color32::From(color);
    for (std::size_t i = 0; i < rim_.size(); ++i) {
        if (i % 2 == 0) indices_.push_back(middle);
        // The index of the vertex added next: the lid has its own copy of the rim, for its own
        // normal and colour.
        indices_.push_back(vertices_.size());
        vertices_.push_back({vertices_[rim_[i]].position, normal, {}, rimColor});
    }
}

}  // namespace sudsway::platform
