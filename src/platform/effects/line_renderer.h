#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/scene/node.h"

namespace sudsway::platform {

/// A ribbon through some points. Its texture's u runs along it.
class LineRenderer final : public Drawable {
public:
    enum class Alignment {
        View,     ///< Faces the camera.
        NodeAxis  ///< Spreads along `spread`.
    };

    std::vector<Vec3> points;
    Space space = Space::Self;
    Alignment alignment = Alignment::View;
    /// For Alignment::NodeAxis: a direction in the node's space, whose length multiplies the width.
    Vec3 spread = kRight;
    /// Keyed by the share of the way along the line.
    Curve width{{0, 0.1f}};
    Gradient color;
    Material material{.shading = Shading::Unlit, .blend = Blend::Alpha};
    /// Texture lengths per second by which the texture flows from the first point to the last.
    float flowSpeed = 0;

    void Submit(DrawList& list) override;

private:
    /// Kept from frame to frame, for their room.
    struct Buffers {
        std::vector<Vec3> path;
        std::vector<float> distances;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    NotCloned<Buffers> buffers_;
};

}  // namespace sudsway::platform
