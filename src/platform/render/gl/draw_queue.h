#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/viewpoint.h"
#include "platform/render/liquid_slicer.h"
#include "platform/scene/node.h"

namespace sudsway::platform::gl {

/// The state that a call draws with. Surfaces that agree in it can share the call.
struct Look {
    unsigned features = 0;
    Blend blend = Blend::Opaque;
    GLuint texture = 0, normalMap = 0;
    /// Scale and offset.
    std::array<float, 4> uvTransform{};
    std::array<float, 2> reliefScale{};
    bool doubleSided = false, mirrored = false, fog = false;

    auto operator<=>(const Look&) const = default;
};

/// A mesh or a run of triangles in the world.
struct Surface {
    /// Null for triangles of this frame, which are `indexCount` of the queue's indices from `firstIndex`.
    const Geometry* geometry = nullptr;
    std::uint32_t firstIndex = 0, indexCount = 0;
    Look look;
    Instance instance;
    Bounds bounds;
    /// From the camera, for sorting.
    float distance = 0;
    LayerMask layer = 0;
    bool seen = false, castsShadow = false;
    /// Opaque, but blended while its thing fades near the camera.
    bool fading = false;
    /// Fogged, and where the fog hides it; see DrawQueue::IsHidden.
    bool lostInFog = false;
};

/// Overlay triangles that are drawn in one call.
struct OverlayRun {
    GLuint texture;
    Blend blend;
    std::optional<Rect> clip;
    std::uint32_t firstIndex, indexCount;
};

/// Triangles gathered in a frame.
struct TriangleStream {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Append(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices);
    void Clear();
};

/// The DrawList of one picture: it culls what it is given and keeps the rest. Its memory is reused by the next.
class DrawQueue final : public DrawList {
public:
    explicit DrawQueue(Device& device) : device_(device) {}

    void Begin(const Viewpoint& viewpoint);
    /// What follows is on `layer`, and is drawn up to `distance` ahead; not at all without one.
    void SetLayer(int layer, std::optional<float> distance);
    /// Things fade out as they come between the camera and a subject at this place; without one they never do.
    void SetSubject(std::optional<Vec3> place);
    /// What follows is a part of this thing, which fades as one; null for what never fades.
    void SetThing(const Node* thing) { thing_ = thing; }
    /// What follows is one of the subject's hands, which the things must not reach.
    void SetHand(bool isHand) { isHand_ = isHand; }
    /// Fades each thing by its nearest part, once all are added.
    void FadeNearThings();

    const View& view() const override { return viewpoint_.view; }
    bool IsVisible(const Bounds& worldBounds) const override;
    void AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& world, bool castsShadow) override;
    void AddShadowMesh(const MeshPtr& mesh, const Material& material, const Mat4& world) override;
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Material& material, Vec3 sortPoint, bool castsShadow) override;
    void AddShadowTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Material& material) override;
    void AddOverlay(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const TexturePtr& texture,
                    Blend blend, const std::optional<Rect>& clip) override;

    const Viewpoint& viewpoint() const { return viewpoint_; }
    /// Whether drawing the surface over a picture cleared to the horizon's colour would change nothing, because the
    /// fog hides it. Something seen that the fog does not touch, such as the car on the horizon, may lie behind, and
    /// then it is drawn.
    bool IsHidden(const Surface& surface) const { return surface.lostInFog && !showsUnfogged_; }
    std::span<const Surface> surfaces() const { return surfaces_; }
    const TriangleStream& worldTriangles() const { return world_; }
    std::span<const OverlayRun> overlayRuns() const { return overlayRuns_; }
    const TriangleStream& overlayTriangles() const { return overlay_; }
    /// Plain rectangles of the overlay, in canvas units, that nothing shows through.
    std::span<const Rect> solidOverlay() const { return solidOverlay_; }

private:
    /// A surface of the thing of this moment, or only the bounds of one that was not kept; its triangles of this frame
    /// are `vertexCount` from `firstVertex` on.
    struct Part {
        const Node* thing = nullptr;
        std::optional<std::uint32_t> surface;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        /// How far ahead of the camera it begins.
        float ahead = 0;
        /// Whether it tells how near its thing has come. A long one does not, and where it is drawn in triangles of
        /// this frame, each of their corners also fades by how far ahead it lies.
        bool measures = true, fadesAlong = false;
    };

    bool IsInRange(const Bounds& bounds) const;
    /// How far ahead of the camera `point` lies, along the level of the view.
    float Ahead(Vec3 point) const;
    /// Notes a part of the thing of this moment, for FadeNearThings.
    void AddPart(const Bounds& bounds, Surface* surface, std::uint32_t firstVertex);
    /// From 1 for whole down to 0 for gone, for what begins this far ahead.
    float NearFade(float ahead) const;
    /// Makes the surface of `part` this far faded.
    void Fade(const Part& part, float fade);
    /// Readies what a blended surface in the place of `part` would draw with, for when it fades.
    void RehearseFade(const Part& part);
    /// Null when it would show neither itself nor a shadow.
    /// Null where it would neither be seen nor cast a shadow. A stand-in for shadows is never `seeable`.
    Surface* AddSurface(const Bounds& bounds, const Material& material, Vec3 sortPoint, bool castsShadow,
                        bool seeable = true);
    void AddMeshSurface(const MeshPtr& mesh, const Material& material, const Mat4& world, bool castsShadow,
                        bool seeable);
    void AddTriangleSurface(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Material& material, Vec3 sortPoint, bool castsShadow, bool seeable);
    Look LookOf(const Material& material, const Bounds& bounds);
    void AttachTriangles(Surface& surface, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void FindSolidRectangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                             const Texture* texture);

    Device& device_;
    Viewpoint viewpoint_;
    LayerMask layer_ = 1;
    std::optional<float> layerDistance_;
    std::optional<Vec3> subject_;
    /// Level, along the view; how far ahead of the camera the subject stands along it, and how far its hands reach.
    Vec3 heading_{kForward};
    float subjectAhead_ = 0, handsReach_ = 0;
    const Node* thing_ = nullptr;
    bool isHand_ = false;
    std::vector<Part> parts_;
    bool showsUnfogged_ = false;
    std::vector<Surface> surfaces_;
    std::vector<OverlayRun> overlayRuns_;
    std::vector<Rect> solidOverlay_;
    TriangleStream world_, overlay_;
    LiquidSlicer slicer_;
};

}  // namespace sudsway::platform::gl
