#include "platform/render/gl/world_painter.h"

namespace sudsway::platform::gl {
namespace {

// In texels of the slope.
constexpr float kSheetOffset = 1.5f;
constexpr float kFarSideOffset = -0.3f;

/// What is left of a look when only depth is drawn.
Look ShadowLook(const Look& look) {
    Look plain{.doubleSided = look.doubleSided, .mirrored = look.mirrored};
    if (look.blend == Blend::Cutout && look.texture) {
        plain.features = kCutout;
        plain.texture = look.texture;
        plain.uvTransform = look.uvTransform;
    }
    return plain;
}

void Apply(const Look& look, const Program& program) {
    SetBlend(look.blend);
    Enable(GL_CULL_FACE, !look.doubleSided);
    // For the shadow map. A far side is moved towards the sun, or light would leak in where it meets the floor;
    // a sheet is moved away, or it would shade itself.
    glPolygonOffset(look.doubleSided ? kSheetOffset : kFarSideOffset, 0);
    glFrontFace(look.mirrored ? GL_CCW : GL_CW);
    program.Set("uFogged", look.fog ? 1.f : 0.f);
    program.Set("uHandedness", look.mirrored ? -1.f : 1.f);
    if (look.texture) {
        const auto [scaleU, scaleV, offsetU, offsetV] = look.uvTransform;
        BindTexture(kColorUnit, look.texture);
        program.Set("uUvTransform", Vec4{scaleU, scaleV, offsetU, offsetV});
    }
    if (look.normalMap) {
        BindTexture(kNormalMapUnit, look.normalMap);
        program.Set("uReliefScale", Vec2{look.reliefScale[0], look.reliefScale[1]});
    }
}

}  // namespace

Rect SkyArea(Vec3 elevation) {
    // The sky is plain horizon wherever the line of sight does not rise, and that side of the line is left out.
    const auto rise = [&](Vec2 at) { return glm::dot(elevation, Vec3{at, 1}); };
    const std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    Rect area{Vec2{1}, Vec2{0}};
    const auto include = [&](Vec2 at) { area = {glm::min(area.min, at), glm::max(area.max, at)}; };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        if (rise(from) > 0) include(from);
        // Where the edge crosses the horizon.
        if ((rise(from) > 0) != (rise(to) > 0)) include(Lerp(from, to, InverseLerp(rise(from), rise(to), 0)));
    }
    return area;
}

void WorldPainter::Prepare() {
    stream_.SetVertices(queue_.worldTriangles().vertices, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, uniformBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), &queue_.viewpoint().uniforms, GL_STREAM_DRAW);
    glDepthFunc(GL_LEQUAL);
}

void WorldPainter::DrawShadowCasters() {
    entries_.clear();
    for (const Surface& surface : queue_.surfaces()) {
        if (surface.castsShadow) entries_.push_back({&surface, ShadowLook(surface.look)});
    }
    GroupByLook();
    BuildBatches();

    // Only the far sides are drawn: a lit face then cannot shade itself, and a flat floor costs nothing.
    glDepthMask(GL_TRUE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    DrawBatches("shadow");
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

void WorldPainter::DrawOpaque(LayerMask layers, bool overHorizon) {
    Select(layers, Kind::Opaque, overHorizon);
    DrawFrontToBack();
}

void WorldPainter::DrawFading(LayerMask layers, bool overHorizon) {
    Select(layers, Kind::Fading, overHorizon);
    DrawFrontToBack();
}

void WorldPainter::DrawFrontToBack() {
    GroupByLook();
    BuildBatches();
    std::ranges::sort(batches_, {},
                      [](const Batch& batch) { return std::pair(batch.first.surface->distance, batch.first.surface); });
    glDepthMask(GL_TRUE);
    DrawBatches("surface");
}

void WorldPainter::DrawSky(const Rect& pixels, glm::ivec2 size) {
    const Viewpoint& viewpoint = queue_.viewpoint();
    const Vec2 rise = Vec2{viewpoint.view.right.y, viewpoint.view.up.y} * viewpoint.lens.halfExtent;
    const Vec3 elevation{rise * 2.f, viewpoint.view.forward.y - rise.x - rise.y};
    Rect sky = SkyArea(elevation);
    sky = {glm::max(sky.min * Vec2(size), pixels.min), glm::min(sky.max * Vec2(size), pixels.max)};
    if (device_.rehearsing) sky = {Vec2{0}, Vec2{1}};
    if (sky.min.x >= sky.max.x || sky.min.y >= sky.max.y) return;
    Scissor(sky);
    device_.shaders.Use("screen", "sky").Set("uElevation", elevation);
    SetBlend(Blend::Opaque);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    device_.DrawScreen();
}

void WorldPainter::DrawBlended(LayerMask layers, bool overHorizon) {
    Select(layers, Kind::Blended, overHorizon);
    // Surfaces lie in the order in which they were added, so their addresses settle ties.
    std::ranges::sort(entries_, {},
                      [](const Entry& entry) { return std::pair(-entry.surface->distance, entry.surface); });
    BuildBatches();
    glDepthMask(GL_FALSE);
    DrawBatches("surface");
}

void WorldPainter::Select(LayerMask layers, Kind kind, bool overHorizon) {
    entries_.clear();
    for (const Surface& surface : queue_.surfaces()) {
        const Kind of = surface.fading                       ? Kind::Fading
                        : (surface.look.features & kBlended) ? Kind::Blended
                                                             : Kind::Opaque;
        const bool hidden = overHorizon && queue_.IsHidden(surface);
        if (surface.seen && !hidden && (surface.layer & layers) && of == kind)
            entries_.push_back({&surface, surface.look});
    }
}

void WorldPainter::GroupByLook() {
    std::ranges::sort(entries_, {}, [](const Entry& entry) {
        return std::tie(entry.surface->geometry, entry.look, entry.surface->distance, entry.surface);
    });
}

void WorldPainter::BuildBatches() {
    batches_.clear();
    instances_.clear();
    indices_.clear();
    for (const Entry& entry : entries_) {
        const Surface& surface = *entry.surface;
        const auto joins = [&](const Entry& other) {
            if (other.surface->geometry != surface.geometry || other.look != entry.look) return false;
            return surface.geometry || other.surface->instance == surface.instance;
        };
        const bool isFirst = batches_.empty() || !joins(batches_.back().first);
        if (isFirst) {
            const std::uint32_t firstIndex = surface.geometry ? 0 : indices_.size();
            batches_.push_back({entry, firstIndex, 0, static_cast<std::uint32_t>(instances_.size()), 0});
        }

        // A batch is either many copies of one mesh or one copy of many triangles.
        Batch& batch = batches_.back();
        if (isFirst || surface.geometry) {
            instances_.push_back(surface.instance);
            ++batch.instanceCount;
        }
        if (isFirst || !surface.geometry) batch.indexCount += surface.indexCount;
        if (!surface.geometry) {
            const auto first = queue_.worldTriangles().indices.begin() + surface.firstIndex;
            indices_.insert(indices_.end(), first, first + surface.indexCount);
        }
    }
}

void WorldPainter::DrawBatches(std::string_view shader) {
    if (batches_.empty()) return;
    // Most calls draw meshes of their own, and then the frame's triangles need no copy.
    if (!indices_.empty()) stream_.SetIndices(indices_, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(Instance), instances_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);

    const Look* applied = nullptr;
    for (const Batch& batch : batches_) {
        const auto& [surface, look] = batch.first;
        if (!applied || *applied != look) Apply(look, device_.shaders.Use(shader, shader, look.features));
        applied = &look;
        (surface->geometry ? *surface->geometry : stream_).BindInstanced(instanceBuffer_, batch.firstInstance);
        device_.DrawIndexed(batch.firstIndex, batch.indexCount, batch.instanceCount);
        if (device_.rehearsing && (look.features & kLit) && queue_.viewpoint().shadowVolume) {
            // A lit surface takes shadows near the camera and none beyond them, so it needs both.
            Apply(look, device_.shaders.Use(shader, shader, look.features ^ kShadowed));
            device_.DrawIndexed(batch.firstIndex, batch.indexCount, batch.instanceCount);
            applied = nullptr;
        }
    }
}

}  // namespace sudsway::platform::gl
