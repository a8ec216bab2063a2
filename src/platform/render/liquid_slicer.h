#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace sudsway::platform {

/// Makes the body of a liquid: the part of a closed mesh that is below the surface, with a lid on the cut. The lid
/// is a fan, so the whole rim of the cut has to be in sight of its middle, as it is in any bottle or tank.
class LiquidSlicer {
public:
    /// The result is in world space with the material's two colours in its vertices, and lasts until the next call.
    void Slice(const Mesh& mesh, const Material& material, const Mat4& world);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }

private:
    void ClipTriangle(const std::array<std::uint32_t, 3>& corners);
    std::uint32_t AddCrossing(std::uint32_t below, std::uint32_t above);
    void AddLid(Vec3 normal, Color color);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    /// Above the surface, for each vertex of the mesh.
    std::vector<float> heights_;
    /// The edges of the cut, as pairs of vertices.
    std::vector<std::uint32_t> rim_;
};

}  // namespace sudsway::platform
