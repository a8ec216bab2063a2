#pragma once

#include <optional>
#include <span>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace sudsway::platform {

/// Where the picture is seen from.
struct View {
    Vec3 position, right, up, forward;
    /// Pixels of the target per canvas unit, for what is rasterised to fit.
    float pixelsPerUnit = 1;
};

/// Collects what one frame shows. Triangles are copied; a mesh must outlive the frame.
class DrawList {
public:
    virtual ~DrawList() = default;

    virtual const View& view() const = 0;
    /// Whether something within `worldBounds`, on the layer of the drawable being asked, could be seen.
    virtual bool IsVisible(const Bounds& worldBounds) const = 0;

    /// Culled, and drawn in one call with the others of the same mesh and a like material.
    virtual void AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& world, bool castsShadow) = 0;
    /// A plainer stand-in that only casts the shadow of something drawn without one. A list that draws no shadows
    /// leaves it out.
    virtual void AddShadowMesh(const MeshPtr& /*mesh*/, const Material& /*material*/, const Mat4& /*world*/) {}

    /// World-space triangles made for this frame. Blended ones are sorted by the distance of `sortPoint`, keeping
    /// the order of those that tie; neighbours of a like material are drawn together.
    virtual void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                              const Material& material, Vec3 sortPoint, bool castsShadow = false) = 0;
    /// World-space triangles of this frame that only cast a shadow, as AddShadowMesh.
    virtual void AddShadowTriangles(std::span<const Vertex> /*vertices*/, std::span<const std::uint32_t> /*indices*/,
                                    const Material& /*material*/) {}

    /// Triangles in canvas units, drawn over the world in the order given, either side up. `texture` may be null.
    virtual void AddOverlay(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const TexturePtr& texture, Blend blend, const std::optional<Rect>& clip) = 0;
};

/// A component that shows something while it is active and enabled. Without a renderer it is never asked to, so
/// Submit must change nothing that the game reads.
class Drawable : public Component {
public:
    /// Every active and enabled drawable of the running App.
    static std::span<Drawable* const> All();

    /// Overlays are submitted in ascending order.
    virtual int overlayOrder() const { return 0; }
    virtual void Submit(DrawList& list) = 0;

protected:
    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t index_ = 0;
};

}  // namespace sudsway::platform
