#pragma once

#include <span>
#include <vector>

#include "platform/ui/atlas.h"
#include "platform/ui/ui_tree.h"

namespace sudsway::platform {

/// What painters fill. The canvases keep one from frame to frame, so that drawing reuses its room.
struct PaintBuffers {
    /// The parts of the canvas that the current graphic may show in.
    std::vector<Rect> windows;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Reused from polygon to polygon.
    std::vector<Vertex> polygon, clipped, spare;
};

/// Turns the graphics of one canvas into batches of triangles. It clips them itself, so that a mask costs no draw
/// call and works in the world too. Private to the UI.
class Painter {
public:
    struct Corner {
        Vec2 position, uv;
    };

    Painter(DrawList& list, const Canvas& canvas, const CanvasSpace& space);

    /// Moves to a graphic's own space. False when it is too faint to show.
    bool Begin(const Graphic& graphic, const UiState& state);
    /// Until the next Begin, leaves out what a solid `cover` hides, up to `inset` from its edges.
    void LeaveOut(const Graphic& cover, float inset);

    bool IsVisible(const Rect& area) const;
    bool isInWorld() const { return space_.isInWorld(); }
    Atlas& atlas() const { return isInWorld() ? Atlas::ForWorld() : Atlas::ForOverlays(); }
    /// On an overlay, the density to rasterise at. It follows the node's scale in a few coarse steps only.
    float pixelsPerUnit() const;

    void SetBrush(const TexturePtr& texture, Color color, Blend blend = Blend::Alpha);
    void Quad(const Rect& area, const Rect& uv);
    /// Convex.
    void Polygon(std::span<const Corner> corners);
    /// Hands what has been painted to the draw list.
    void Flush();

private:
    void AddFan(std::span<const Vertex> corners);

    DrawList& list_;
    const Canvas& canvas_;
    const CanvasSpace& space_;
    Mat4 canvasToWorld_{1};

    Mat4 toCanvas_{1};
    float alpha_ = 1;

    TexturePtr texture_;
    Blend blend_ = Blend::Alpha;
    Color32 color_;
    PaintBuffers& buffers_;
};

}  // namespace sudsway::platform
