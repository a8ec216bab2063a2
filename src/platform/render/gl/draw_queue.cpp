#include "platform/render/gl/draw_queue.h"

#include <bit>

namespace sudsway::platform::gl {
namespace {

/// How much nearer a blended surface sorts for each step of its order.
constexpr float kDistancePerOrder = 1;
/// A blended surface that is clearer than this casts no shadow.
constexpr float kLeastShadowAlpha = 0.5f;
/// A thing fades out over this distance as it nears the subject, and is gone once its nearest part reaches as far as
/// the subject's hands, before any of it could be drawn over them.
constexpr float kNearFadeDepth = 0.25f;
/// Only parts that are short beside the subject's distance tell how near their thing has come, not a wall or a stream
/// that runs on past the subject.
constexpr float kLargestFadingShare = 0.5f;
/// What lies no higher than this above the subject's node, such as the floor that it runs on, is never between it and
/// a camera above.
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

/// The look of an opaque surface that fades: it is blended, and its alpha is how far it has faded. A cutout's edge
/// is then blended too.
Look Clearer(Look look) {
    look.blend = Blend::Alpha;
    look.features = (look.features | kBlended) & ~kCutout;
    return look;
}

std::uint8_t Faded(std::uint8_t alpha, float fade) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha) * fade));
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
    subject_.reset();
    thing_ = nullptr;
    parts_.clear();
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

void DrawQueue::SetSubject(std::optional<Vec3> place) {
    subject_ = place;
    if (!place) return;
    // Every line of sight runs forward along the level of the view, so what lies farther along it than a hand cannot
    // be drawn over that hand. Unlike depth, it does not bring the tops of tall things nearer.
    const View& view = viewpoint_.view;
    heading_ = Normalized(view.forward - kUp * glm::dot(view.forward, kUp));
    if (heading_ == Vec3{0}) heading_ = view.forward;
    subjectAhead_ = handsReach_ = glm::dot(*place - view.position, heading_);
}

float DrawQueue::Ahead(Vec3 point) const {
    return glm::dot(point - viewpoint_.view.position, heading_);
}

void DrawQueue::AddPart(const Bounds& bounds, Surface* surface, std::uint32_t firstVertex) {
    if (!subject_ || (!thing_ && !isHand_)) return;
    Part part{.thing = thing_,
              .firstVertex = firstVertex,
              .vertexCount = static_cast<std::uint32_t>(world_.vertices.size()) - firstVertex};
    if (surface) part.surface = static_cast<std::uint32_t>(surface - surfaces_.data());
    if (device_.rehearsing) {
        if (!isHand_) RehearseFade(part);
        return;
    }

    const float middle = Ahead(bounds.center());
    const float halfLength = glm::dot(bounds.size() * 0.5f, glm::abs(heading_));
    if (isHand_) {
        handsReach_ = std::max(handsReach_, middle + halfLength);
        return;
    }
    // A floor never comes between the subject and a camera above, and stays whole.
    if (bounds.max.y <= subject_->y + kFloorClearance) return;
    part.ahead = middle - halfLength;
    part.measures = 2 * halfLength <= subjectAhead_ * kLargestFadingShare;
    part.fadesAlong = !part.measures && part.vertexCount > 0;
    parts_.push_back(part);
}

void DrawQueue::FadeNearThings() {
    std::ranges::sort(parts_, {}, &Part::thing);
    for (auto first = parts_.begin(); first != parts_.end();) {
        const auto last =
            std::find_if(first, parts_.end(), [&](const Part& part) { return part.thing != first->thing; });
        float nearest = std::numeric_limits<float>::infinity();
        for (auto part = first; part != last; ++part) {
            if (part->measures) nearest = std::min(nearest, part->ahead);
        }
        const float fade = NearFade(nearest);
        for (auto part = first; part != last; ++part) {
            if (fade < 1 || (part->fadesAlong && NearFade(part->ahead) < 1)) Fade(*part, fade);
        }
        first = last;
    }
    parts_.clear();
}

float DrawQueue::NearFade(float ahead) const {
    return glm::smoothstep(handsReach_, handsReach_ + kNearFadeDepth, ahead);
}

void DrawQueue::Fade(const Part& part, float fade) {
    if (!part.surface) return;
    Surface& surface = surfaces_[*part.surface];
    const std::span<Vertex> vertices = std::span(world_.vertices).subspan(part.firstVertex, part.vertexCount);
    float most = fade;
    if (part.fadesAlong) {
        most = 0;
        for (const Vertex& vertex : vertices) most = std::max(most, NearFade(Ahead(vertex.position)));
        most = std::min(most, fade);
        if (most >= 1) return;
    }
    if (most <= 0) {
        surface.seen = surface.castsShadow = false;
        return;
    }

    // What fades is seen through, and only what is more than half there casts a shadow.
    const bool wasOpaque = !(surface.look.features & kBlended);
    const bool wasCutout = surface.look.features & kCutout;
    if (wasOpaque) {
        surface.look = Clearer(surface.look);
        surface.fading = true;
    }
    surface.castsShadow = surface.castsShadow && most >= kLeastShadowAlpha && !(wasOpaque && wasCutout);
    // A mesh carries its alpha in its instance; triangles of this frame in their corners, and then their instance is
    // left as it is, so that they still share a call with others.
    if (surface.geometry) {
        Color& color = surface.instance.color;
        color.a = wasOpaque ? fade : color.a * fade;
    }
    for (Vertex& vertex : vertices) {
        const float here = part.fadesAlong ? std::min(fade, NearFade(Ahead(vertex.position))) : fade;
        vertex.color.a = Faded(wasOpaque ? 255 : vertex.color.a, here);
    }
}

void DrawQueue::RehearseFade(const Part& part) {
    if (!part.surface) return;
    const Surface& surface = surfaces_[*part.surface];
    if (!surface.seen || (surface.look.features & kBlended)) return;
    Surface clearer = surface;
    clearer.look = Clearer(surface.look);
    clearer.castsShadow = false;
    clearer.fading = true;
    surfaces_.push_back(clearer);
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
    const auto firstVertex = static_cast<std::uint32_t>(world_.vertices.size());
    Surface* surface = AddSurface(bounds, material, bounds.center(), castsShadow, seeable);
    if (surface && material.shading == Shading::Liquid) {
        slicer_.Slice(*mesh, material, world);
        AttachTriangles(*surface, slicer_.vertices(), slicer_.indices());
    } else if (surface) {
        const Mat4 rows = glm::transpose(world);
        surface->geometry = &device_.GeometryOf(mesh);
        surface->indexCount = mesh->indices().size();
        surface->instance.rows = {rows[0], rows[1], rows[2]};
        surface->instance.color = material.color;
        surface->look.mirrored = glm::determinant(glm::mat3(world)) < 0;
    }
    AddPart(bounds, surface, firstVertex);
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
    const auto firstVertex = static_cast<std::uint32_t>(world_.vertices.size());
    Surface* surface = AddSurface(bounds, material, sortPoint, castsShadow, seeable);
    if (surface) {
        AttachTriangles(*surface, vertices, indices);
        // With the colour in the vertices, runs of different colours still share a call.
        if (material.color != kWhite) {
            for (Vertex& vertex : std::span(world_.vertices).last(vertices.size())) {
                vertex.color = Color32::From(vertex.color.ToColor() * material.color);
            }
        }
    }
    AddPart(bounds, surface, firstVertex);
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
