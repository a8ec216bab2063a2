#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace sudsway::content {

/// A rounded box that narrows and leans towards its top. A car's body is a few of them; its front is +z.
struct HullBlock {
    Vec3 center, size;
    float radius = 0.4f;
    /// The top's share of the width and of the length.
    Vec2 taper{1};
    /// How far the top is moved forward.
    float lean = 0;

    /// Takes a vertex from the space of the plain, centred box to the car's.
    void Shape(Vertex& vertex) const;
    /// Whether a point of the car's space lies within it, grown by `margin`.
    bool Contains(Vec3 point, float margin) const;
};

/// A skin just outside a car's body, on which every place has texels of its own, for mud and foam.
class CarCoat {
public:
    static constexpr int kTexels = 384;

    explicit CarCoat(std::vector<HullBlock> blocks);

    const MeshPtr& mesh() const { return mesh_; }
    /// Colours the skin by its places in the car's space. What no jet can reach, under the car and inside it, is clear.
    TexturePtr Paint(const std::function<Color(Vec3 place)>& shade) const;

private:
    std::vector<HullBlock> blocks_;
    MeshPtr mesh_;
};

}  // namespace sudsway::content
