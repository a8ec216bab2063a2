/*
 * Finds a floor's original colour by pixel or by UV, once Read has fetched the paintable texture.
 */
#include "level/dirt/pixel_color_data.h"

#include "platform/effects/paint.h"
#include "platform/render/mesh_renderer.h"

namespace sudsway::level {

Sequence PixelColorData::Read() {
    co_await NextFrame();
    if (node().Require<MeshRenderer>().material.texture) texture_ = node().Require<PaintableTexture>();
}

std::optional<Color> PixelColorData::GetPixelColor(int x, int y) const {
    if (!texture_) return std::nullopt;
    return texture_->OriginalAt(x, y).ToColor();
}

std::optional<Color> PixelColorData::ColorAt(Vec2 uv) const {
    if (!texture_) return std::nullopt;
    const Vec2 pixel = uv * Vec2(texture_->width, texture_->height);
    // On a width of 256, u 0.5 gives pixel 128, while u 1 gives 256, one past the last, and relies
    // on the lookup's bounds.
    return GetPixelColor(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

}  // namespace sudsway::level
