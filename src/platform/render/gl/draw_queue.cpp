#include "platform/render/gl/draw_queue.h"

namespace sudsway::platform::gl {
namespace {

/// How much nearer a blended surface sorts for each step of its order.
constexpr float kDistancePerOrder = 1;
/// A blended surface that is clearer than this casts no shadow.
constexpr float kLeastShadowAlpha = 0.5f;

bool IsBlended(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

bool CanCastShadow(const Material& material) {
    if (material.blend == Blend::Alpha) return material.color.a >= kLeastShadowAlpha && !material.texture;
    return material.blend != Blend::Additive;
}

Bounds BoundsOf(std::span<const Vertex> vertices) {
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

}  // namespace

void TriangleStream::Append(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const std::uint32_t index : newIndices) indices.push_back(first + index);
}

void TriangleStream::Clear() {
    vertices.clear();
    indices.clear();
}

void DrawQueue::Begin(const Viewpoint& viewpoint) {
    viewpoint_ = viewpoint;
    SetLayer(0, viewpoint.lens.farPlane);
    surfaces_.clear();
    overlayRuns_.clear();
    world_.Clear();
    overlay_.Clear();
}

void DrawQueue::SetLayer(int layer, std::optional<float> distance) {
    layer_ = MaskOf(layer);
    layerDistance_ = distance;
}

bool DrawQueue::IsInRange(const Bounds& bounds) const {
    return layerDistance_ && viewpoint_.NearestDepth(bounds) <= *layerDistance_;
}

bool DrawQueue::IsVisible(const Bounds& worldBounds) const {
    return IsInRange(worldBounds) && viewpoint_.frustum.Touches(worldBounds);
}

void DrawQueue::AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& world, bool castsShadow) {
    if (!mesh || mesh->indices().empty()) return;
    const Bounds bounds = mesh->bounds().Transformed(world);
    if (bounds.min == bounds.max) return;
    Surface* surface = AddSurface(bounds, material, bounds.center(), castsShadow);
    if (!surface) return;

    if (material.shading == Shading::Liquid) {
        slicer_.Slice(*mesh, material, world);
        AttachTriangles(*surface, slicer_.vertices(), slicer_.indices());
        return;
    }
    const Mat4 rows = glm::transpose(world);
    surface->geometry = &device_.GeometryOf(mesh);
    surface->indexCount = mesh->indices().size();
    surface->instance.rows = {rows[0], rows[1], rows[2]};
    surface->instance.color = material.color;
    surface->look.mirrored = glm::determinant(glm::mat3(world)) < 0;
}

void DrawQueue::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                             const Material& material, Vec3 sortPoint, bool castsShadow) {
    if (vertices.empty() || indices.empty()) return;
    Surface* surface = AddSurface(BoundsOf(vertices), material, sortPoint, castsShadow);
    if (!surface) return;
    AttachTriangles(*surface, vertices, indices);

    // With the colour in the vertices, runs of different colours still share a call.
    if (material.color == kWhite) return;
    for (Vertex& vertex : std::span(world_.vertices).last(vertices.size())) {
        vertex.color = Color32::From(vertex.color.ToColor() * material.color);
    }
}

void DrawQueue::AddOverlay(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                           const TexturePtr& texture, Blend blend, const std::optional<Rect>& clip) {
    if (vertices.empty() || indices.empty()) return;
    const OverlayRun run{device_.TextureOf(texture), blend, clip, static_cast<std::uint32_t>(overlay_.indices.size()),
                         0};
    const auto continues = [&](const OverlayRun& last) {
        return last.texture == run.texture && last.blend == blend && last.clip == clip;
    };
    if (overlayRuns_.empty() || !continues(overlayRuns_.back())) overlayRuns_.push_back(run);
    overlayRuns_.back().indexCount += indices.size();
    overlay_.Append(vertices, indices);
}

Surface* DrawQueue::AddSurface(const Bounds& bounds, const Material& material, Vec3 sortPoint, bool castsShadow) {
    if (!IsInRange(bounds) || (IsBlended(material) && material.color.a <= 0)) return nullptr;
    const bool seen = viewpoint_.frustum.Touches(bounds);
    castsShadow = castsShadow && CanCastShadow(material) && viewpoint_.MayShadeView(bounds);
    if (!seen && !castsShadow) return nullptr;

    float distance = glm::distance(sortPoint, viewpoint_.view.position);
    if (IsBlended(material)) distance -= material.order * kDistancePerOrder;
    const Color emission = material.emission;
    return &surfaces_.emplace_back(
        Surface{.look = LookOf(material, bounds),
                .instance = {.emission = {emission.r, emission.g, emission.b}, .gloss = Clamp01(material.gloss)},
                .bounds = bounds,
                .distance = std::isfinite(distance) ? distance : 0,
                .layer = layer_,
                .seen = seen,
                .castsShadow = castsShadow});
}

Look DrawQueue::LookOf(const Material& material, const Bounds& bounds) {
    Look look{.blend = material.blend, .doubleSided = material.doubleSided, .fog = material.fog};
    if (material.texture) {
        look.features |= kTextured;
        look.texture = device_.TextureOf(material.texture);
        look.uvTransform = {material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                            material.textureOffset.y};
    }
    if (material.blend == Blend::Cutout) look.features |= kCutout;
    if (material.blend == Blend::Additive) look.features |= kAdditive;
    if (IsBlended(material)) look.features |= kBlended;
    if (material.shading == Shading::Unlit) return look;

    look.features |= kLit;
    if (material.doubleSided) look.features |= kDoubleSided;
    if (viewpoint_.MayBeShaded(bounds)) look.features |= kShadowed;
    if (material.normalMap) {
        look.features |= kRelief;
        look.normalMap = device_.TextureOf(material.normalMap);
        look.reliefScale = {material.normalMapScale.x, material.normalMapScale.y};
    }
    return look;
}

void DrawQueue::AttachTriangles(Surface& surface, std::span<const Vertex> vertices,
                                std::span<const std::uint32_t> indices) {
    surface.firstIndex = world_.indices.size();
    surface.indexCount = indices.size();
    world_.Append(vertices, indices);
}

}  // namespace sudsway::platform::gl
