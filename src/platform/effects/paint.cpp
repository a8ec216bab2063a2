/*
 * Carries a painter's stroke to the textures it touches. PaintNearby times the hits and calls
 * PaintStroke on its node's painters; that aims a brush and offers it to each enabled
 * PaintableTexture of the right group and layer. Receive then paints the surface and has the
 * material show the result. Surface starts afresh, losing the paint, when the mesh, the size or
 * the material's texture has changed.
 */
#include "platform/effects/paint.h"

#include "platform/effects/paint_surface.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

constexpr Color32 kFlatNormal{128, 128, 255, 255};
constexpr double kShortestInterval = 1 / 240.0;
/// A hit that is due this soon after the frame is painted in it, so that rounding never puts one off.
constexpr double kDueTolerance = 1e-5;

const PerRun<std::vector<PaintableTexture*>> paintables;

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

void PaintableTexture::Awake() {
    // A clone's material still shows the texture of the original.
    if (!*surface_ && ownTextureId_ != 0) Reset();
}

void PaintableTexture::OnEnable() {
    paintables->push_back(this);
}

void PaintableTexture::OnDisable() {
    std::erase(*paintables, this);
}

MeshRenderer& PaintableTexture::renderer() {
    if (!renderer_) renderer_ = node().Require<MeshRenderer>();
    return *renderer_;
}

TiledTexture PaintableTexture::Shown() {
    const Material& material = renderer().material;
    if (slot == Slot::NormalMap) return {material.normalMap, material.normalMapScale};
    return {material.texture, material.textureScale, material.textureOffset};
}

void PaintableTexture::Show(const TiledTexture& picture) {
    Material& material = renderer().material;
    if (slot == Slot::NormalMap) {
        material.normalMap = picture.texture;
        material.normalMapScale = picture.scale;
    } else {
        material.texture = picture.texture;
        material.textureScale = picture.scale;
        material.textureOffset = picture.offset;
    }
}

bool PaintableTexture::IsShowingOwn() {
    const TexturePtr shown = Shown().texture;
    return shown && shown->id() == ownTextureId_;
}

void PaintableTexture::Reset() {
    // A texture that someone else gave to the material stays and becomes the next source. The test
    // needs the id, so it comes before the id is cleared.
    if (IsShowingOwn()) Show(source_);
    ownTextureId_ = 0;
    surface_->reset();
}

const std::shared_ptr<PaintSurface>& PaintableTexture::Surface() {
    std::shared_ptr<PaintSurface>& surface = *surface_;
    const int columns = std::max(width, 1);
    const int rows = std::max(height, 1);
    if (surface && surface->mesh() == renderer().mesh && surface->original().width() == columns &&
        surface->original().height() == rows && (surface->hasOwnTexture() ? IsShowingOwn() : Shown() == source_)) {
        return surface;
    }

    // Puts the unpainted texture back before Shown is read; otherwise the paint would be baked
    // into the new original.
    Reset();
    source_ = Shown();
    const Color32 blank = slot == Slot::NormalMap ? kFlatNormal : Color32{};
    surface = std::make_shared<PaintSurface>(renderer().mesh, source_.texture
                                                                  ? source_.Baked(columns, rows)
                                                                  : std::make_shared<Texture>(columns, rows, blank));
    return surface;
}

void PaintableTexture::ShowOwn() {
    const std::shared_ptr<Texture>& own = (*surface_)->OwnTexture();
    // Writes to the material only when the texture is a new one. No scale or offset is passed on,
    // because the tiling is already baked in.
    if (std::exchange(ownTextureId_, own->id()) != own->id()) Show({own});
}

const Texture& PaintableTexture::texture() {
    // ShowOwn has to follow, for Surface drops a surface that has its own texture while the
    // material shows another.
    const Texture& own = *Surface()->OwnTexture();
    ShowOwn();
    return own;
}

Color32 PaintableTexture::OriginalAt(int x, int y) {
    const Texture& original = Surface()->original();
    return original.At(Clamp(x, 0, original.width() - 1), Clamp(y, 0, original.height() - 1));
}

void PaintableTexture::Receive(const Brush& brush, const Bounds& reach) {
    const MeshPtr& mesh = renderer().mesh;
    // Tested before Surface is called, so that a stroke passing by makes no surface.
    if (!mesh || !Overlap(reach, mesh->bounds().Transformed(node().worldMatrix()))) return;
    PaintSurface& surface = *Surface();
    surface.Paint(brush, node().worldMatrix());
    if (surface.hasOwnTexture()) ShowOwn();
}

void TexturePainter::Paint(Vec3 position, Quat rotation, float pressure) {
    PaintStroke(position, position, rotation, pressure);
}

void TexturePainter::PaintStroke(Vec3 from, Vec3 to, Quat rotation, float pressure) {
    Brush brush = MakeBrush();
    if (!brush.Aim(from, to, rotation, pressure)) return;
    const Bounds reach = brush.WorldReach();
    for (PaintableTexture* paintable : *paintables) {
        if (paintable->group == group && (layers & MaskOf(paintable->node().layer()))) paintable->Receive(brush, reach);
    }
}

Brush SpherePainter::MakeBrush() const {
    return {*this, Brush::Form::Ball, Vec3{radius}};
}

Brush DecalPainter::MakeBrush() const {
    return {*this, Brush::Form::Decal, scale * radius, shape};
}

void PaintNearby::OnEnable() {
    // Keeps the first hit after enabling from being joined to the place where this was disabled.
    lastPosition_.reset();
}

void PaintNearby::LateUpdate() {
    const double seconds = Time::Delta();
    if (seconds <= 0) return;
    const Vec3 position = node().position();
    const std::optional<Vec3> before = std::exchange(lastPosition_, position);
    if (!before || glm::distance(*before, position) > longestJoin) {
        lastHit_ = position;
        sinceHit_ = 0;
        return PaintTo(position);
    }

    // Hits keep their own beat, each where the node was at its moment, however the frames fall.
    const double beat = std::max<double>(interval, kShortestInterval);
    // The time carried over is cut to one beat, which matters when interval has been shortened.
    sinceHit_ = std::min(sinceHit_, beat) + seconds;
    while (sinceHit_ + kDueTolerance >= beat) {
        sinceHit_ -= beat;
        // What is left of sinceHit_ is how long before the frame's end the hit was due. With a
        // beat of 0.02 and a frame of 0.05 starting from 0, hits fall 0.6 and 0.2 of the way back,
        // and 0.01 is carried over.
        PaintTo(Lerp(position, *before, Clamp01(static_cast<float>(sinceHit_ / seconds))));
    }
}

void PaintNearby::PaintTo(Vec3 position) {
    for (const auto& component : node().components()) {
        auto* painter = dynamic_cast<TexturePainter*>(component.get());
        if (painter && painter->enabled()) painter->PaintStroke(lastHit_, position, node().rotation());
    }
    // Moved on after the loop, so that the painters on the node all draw the same stroke.
    lastHit_ = position;
}

}  // namespace sudsway::platform
