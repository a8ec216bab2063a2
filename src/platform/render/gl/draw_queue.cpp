#include "platform/render/gl/draw_queue.h"

#include <bit>

namespace sudsway::platform::gl {
namespace {

/// How much nearer a blended surface sorts for each step of its order.
constexpr float kDistancePerOrder = 1;
/// A blended surface that is clearer than this casts no shadow.
constexpr float kLeastShadowAlpha = 0.5f;
/// A thing fades out as its middle passes the subject: it is whole this far ahead of the subject's depth, and gone as
/// far behind, before it reaches the hands, which stand a little nearer to the camera.
constexpr float kNearFadeHalfDepth = 0.5f;
constexpr float kLeastOpaqueFade = 0.5f;
/// Only what is small beside the subject's depth can pass between the camera and the subject. A floor or a wall
/// that runs on past the subject stays whole.
constexpr float kLargestFadingShare = 0.5f;
/// Nor does what lies no higher than this above the subject's node, such as the floor that it runs on, which is never
/// between it and a camera above.
constexpr float kFloorClearance = 0.1f;

bool IsBlended(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

bool CanCastShadow(const Material& material) {
    if (material.blend == Blend::Alpha) return material.color.a >= kLeastShadowAlpha && !material.texture;
    return material.blend != Blend::Additive;
}

/// The rectangle that two triangles of four corners tile exactly, if they do.
std::optional<Rect> RectangleOf(std::span<const Vertex> vertices, std::span<const std::uint32_t, 6> corners) {
    Rect rect{Vec2(vertices[corners[0]].position), Vec2(vertices[corners[0]].position)};
    for (const std::uint32_t corner : corners) {
        const Vec2 at(vertices[corner].position);
        rect = {glm::min(rect.min, at), glm::max(rect.max, at)};
    }
    const auto cornerOf = [&](std::uint32_t index) {
        const Vec2 at(vertices[index].position);
        const bool onX = at.x == rect.min.x || at.x == rect.max.x, onY = at.y == rect.min.y || at.y == rect.max.y;
        return onX && onY ? (at.x == rect.max.x ? 1 : 0) + (at.y == rect.max.y ? 2 : 0) : -1;
    };
    // Each triangle leaves out one corner; they cover the whole when those two are opposite.
    int missing[2] = {0, 0};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (int i = 0; i < 3; ++i) {
            const int corner = cornerOf(corners[triangle * 3 + i]);
            if (corner < 0) return {};
            seen |= 1 << corner;
        }
        if (std::popcount(static_cast<unsigned>(seen)) != 3) return {};
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xF));
    }
    if ((missing[0] ^ missing[1]) != 3 || rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return {};
    return rect;
}

/// Whether every texel that the uv of `corners` can sample is opaque. Only small patches are looked at, such as the
/// plain texels under a filled panel.
bool SamplesOnlyOpaque(const Texture& texture, std::span<const Vertex> vertices,
                       std::span<const std::uint32_t, 6> corners) {
    constexpr int kMostTexels = 64;
    if (texture.portrait()) return false;
    Vec2 low = vertices[corners[0]].uv, high = low;
    for (const std::uint32_t corner : corners) {
        low = glm::min(low, vertices[corner].uv);
        high = glm::max(high, vertices[corner].uv);
    }
    // With the texels beside them, which filtering reads too.
    const Vec2 size(texture.width(), texture.height());
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(low * size - 0.5f)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(high * size + 0.5f)), glm::ivec2(size) - 1);
    if (glm::any(glm::greaterThan(first, last)) || (last.x - first.x + 1) * (last.y - first.y + 1) > kMostTexels)
        return false;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (texture.At(x, y).a != 255) return false;
        }
    }
    return true;
}

/// The material of something this far faded, which may be made in `clearer`; null where it is left out. An opaque
/// thing cannot fade, and is left out halfway; what passes the camera crosses that depth once.
const Material* Faded(const Material& material, float fade, Material& clearer) {
    if (fade >= 1) return &material;
    if (!IsBlended(material)) return fade < kLeastOpaqueFade ? nullptr : &material;
    clearer = material;
    clearer.color.a *= fade;
    return &clearer;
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
    showsUnfogged_ = false;
    surfaces_.clear();
    overlayRuns_.clear();
    solidOverlay_.clear();
    world_.Clear();
    overlay_.Clear();
}

void DrawQueue::SetLayer(int layer, std::optional<float> distance) {
    layer_ = MaskOf(layer);
    layerDistance_ = distance;
}

bool DrawQueue::IsInRange(const Bounds& bounds) const {
    if (device_.rehearsing) return true;
    return layerDistance_ && viewpoint_.NearestDepth(bounds) <= *layerDistance_;
}

float DrawQueue::NearFade(const Bounds& bounds) const {
    if (!subject_ || device_.rehearsing || bounds.max.y <= subject_->y + kFloorClearance) return 1;
    const View& view = viewpoint_.view;
    const float subjectDepth = glm::dot(*subject_ - view.position, view.forward);
    const float middle = glm::dot(bounds.center() - view.position, view.forward);
    const float depth = 2 * (middle - viewpoint_.NearestDepth(bounds));
    if (depth > subjectDepth * kLargestFadingShare) return 1;
    return glm::smoothstep(subjectDepth - kNearFadeHalfDepth, subjectDepth + kNearFadeHalfDepth, middle);
}

bool DrawQueue::IsVisible(const Bounds& worldBounds) const {
    if (device_.rehearsing) return true;
    return IsInRange(worldBounds) && viewpoint_.frustum.Touches(worldBounds);
}

void DrawQueue::AddMesh(const MeshPtr& mesh, const Material& material, const Mat4& world, bool castsShadow) {
    AddMeshSurface(mesh, material, world, castsShadow, true);
}

void DrawQueue::AddShadowMesh(const MeshPtr& mesh, const Material& material, const Mat4& world) {
    AddMeshSurface(mesh, material, world, true, false);
}

void DrawQueue::AddMeshSurface(const MeshPtr& mesh, const Material& material, const Mat4& world, bool castsShadow,
                               bool seeable) {
    if (!mesh || mesh->indices().empty()) return;
    const Bounds bounds = mesh->bounds().Transformed(world);
    if (bounds.min == bounds.max) return;
    Material clearer;
    const Material* faded = Faded(material, NearFade(bounds), clearer);
    if (!faded) return;
    Surface* surface = AddSurface(bounds, *faded, bounds.center(), castsShadow, seeable);
    if (!surface) return;

    if (material.shading == Shading::Liquid) {
        slicer_.Slice(*mesh, *faded, world);
        AttachTriangles(*surface, slicer_.vertices(), slicer_.indices());
        return;
    }
    const Mat4 rows = glm::transpose(world);
    surface->geometry = &device_.GeometryOf(mesh);
    surface->indexCount = mesh->indices().size();
    surface->instance.rows = {rows[0], rows[1], rows[2]};
    surface->instance.color = faded->color;
    surface->look.mirrored = glm::determinant(glm::mat3(world)) < 0;
}

void DrawQueue::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                             const Material& material, Vec3 sortPoint, bool castsShadow) {
    AddTriangleSurface(vertices, indices, material, sortPoint, castsShadow, true);
}

void DrawQueue::AddShadowTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                   const Material& material) {
    AddTriangleSurface(vertices, indices, material, {}, true, false);
}

void DrawQueue::AddTriangleSurface(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                   const Material& material, Vec3 sortPoint, bool castsShadow, bool seeable) {
    if (vertices.empty() || indices.empty()) return;
    const Bounds bounds = BoundsOf(vertices);
    Material clearer;
    const Material* faded = Faded(material, NearFade(bounds), clearer);
    if (!faded) return;
    Surface* surface = AddSurface(bounds, *faded, sortPoint, castsShadow, seeable);
    if (!surface) return;
    AttachTriangles(*surface, vertices, indices);

    // With the colour in the vertices, runs of different colours still share a call.
    if (faded->color == kWhite) return;
    for (Vertex& vertex : std::span(world_.vertices).last(vertices.size())) {
        vertex.color = Color32::From(vertex.color.ToColor() * faded->color);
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
    if (blend != Blend::Additive && !clip) FindSolidRectangles(vertices, indices, texture.get());
}

void DrawQueue::FindSolidRectangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                    const Texture* texture) {
    // Only large ones are worth the world's while; the canvas draws them as two triangles in a row.
    constexpr float kLeastArea = 100 * 100;
    for (std::size_t first = 0; first + 6 <= indices.size(); first += 3) {
        const std::span<const std::uint32_t, 6> corners = indices.subspan(first).first<6>();
        const bool opaque = std::ranges::all_of(corners, [&](std::uint32_t i) { return vertices[i].color.a == 255; });
        if (!opaque) continue;
        const std::optional<Rect> rect = RectangleOf(vertices, corners);
        if (!rect || rect->size().x * rect->size().y < kLeastArea) continue;
        if (!texture || SamplesOnlyOpaque(*texture, vertices, corners)) solidOverlay_.push_back(*rect);
    }
}

Surface* DrawQueue::AddSurface(const Bounds& bounds, const Material& material, Vec3 sortPoint, bool castsShadow,
                               bool seeable) {
    if (!IsInRange(bounds) || (IsBlended(material) && material.color.a <= 0)) return nullptr;
    const bool seen = seeable && (device_.rehearsing || viewpoint_.frustum.Touches(bounds));
    castsShadow = castsShadow && CanCastShadow(material) &&
                  ((device_.rehearsing && viewpoint_.shadowVolume) || viewpoint_.MayShadeView(bounds));
    if (!seen && !castsShadow) return nullptr;

    if (seen && !material.fog) showsUnfogged_ = true;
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
                .castsShadow = castsShadow,
                .lostInFog = material.fog && !device_.rehearsing && viewpoint_.IsLostInFog(bounds)});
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
    if (material.gloss > 0) look.features |= kGlossy;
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
