#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace sudsway::platform {

/// Knows where on a mesh each texel of a texture lies.
class TexelMap {
public:
    /// Texels of one row, from `x0` up to but not including `x1`.
    struct Run {
        int y, x0, x1;
        /// Texel x lies at `origin + step * x`.
        Vec3 origin, step;
    };

    TexelMap(MeshPtr mesh, int width, int height);

    const MeshPtr& mesh() const { return mesh_; }
    /// Whether the mesh is one flat sheet that shows the whole texture once. Its runs never overlap.
    bool isSheet() const { return used_.empty(); }
    bool IsUsed(int index) const { return isSheet() || used_[index]; }

    /// Visits the texels that `toSpace` takes into `box`, with their places in that space. Unused texels next to a
    /// triangle count as part of it, because filtering shows them along its seams.
    void VisitRuns(const Mat4& toSpace, const Bounds& box, const std::function<void(const Run&)>& visit) const;

private:
    /// A flat piece of the mesh, in texel coordinates whose whole numbers are the texels' centres.
    struct Patch {
        std::array<std::uint32_t, 3> vertices;
        /// Texel (x, y) lies at `toMesh * (x, y, 1)`.
        glm::mat3 toMesh;
        /// Each one's dot product with (x, y, 1) is how far inside that edge a texel is.
        std::array<Vec3, 3> edges;
        Texture::Region region;
    };

    void AddPatch(std::array<std::uint32_t, 3> vertices);
    bool FormsSheet() const;
    void MarkUsed();
    void VisitPatch(const Patch& patch, const Mat4& toSpace, const Bounds& box,
                    const std::function<void(const Run&)>& visit) const;
    Vec2 ToTexel(Vec2 uv) const { return uv * Vec2(width_, height_) - 0.5f; }

    MeshPtr mesh_;
    int width_, height_;
    std::vector<Patch> patches_;
    std::vector<std::uint8_t> used_;
};

}  // namespace sudsway::platform
