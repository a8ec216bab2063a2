#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace sudsway::platform {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    /// Multiplies the material's colour, so that a model of many colours is still one draw.
    Color32 color;
};

/// Triangles that never change. A triangle faces the side from which its corners run clockwise.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
};

/// A model never changes, so content makes each once and keeps it in a function's static for the whole process.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace sudsway::platform
