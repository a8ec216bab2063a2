/*
 * Keeps a picture's texels in memory along with one rectangle that covers the edits not yet taken.
 * Edit widens that rectangle, and TakeEdits hands it over and empties it. A texture made from a
 * portrait has a size but no texels, only the description to paint from.
 */
#include "platform/render/texture.h"

#include <atomic>
#include <utility>

#include "platform/render/portrait.h"

namespace sudsway::platform {
namespace {

std::uint64_t NewTextureId() {
    // Atomic, so that textures made on different threads get different ids. Counting starts at 1.
    static std::atomic<std::uint64_t> next = 1;
    return next++;
}

std::uint8_t ToByte(float channel) {
    // Rounds to the nearest step after clamping: 0.2 gives 51, and 1.5 gives 255.
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

}  // namespace

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(width_ * height_, fill), id_(NewTextureId()) {}

// The copy gets a new id and starts with no pending edits, but shares the portrait.
Texture::Texture(const Texture& original)
    : wrap(original.wrap),
      filter(original.filter),
      width_(original.width_),
      height_(original.height_),
      pixels_(original.pixels_),
      id_(NewTextureId()),
      portrait_(original.portrait_) {}

Texture::Texture(std::shared_ptr<const Portrait> portrait)
    : filter(Filter::Mipmapped),
      width_(std::max(portrait->width, 1)),
      height_(std::max(portrait->height, 1)),
      id_(NewTextureId()),
      portrait_(std::move(portrait)) {}

std::shared_ptr<Texture> Texture::Generate(int width, int height, const std::function<Color(Vec2)>& shade) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at texel centres: with a width of 4, u is 0.125, 0.375, 0.625 and 0.875.
            texture->pixels_[x + y * width] = Color32::From(shade({(x + 0.5f) / width, (y + 0.5f) / height}));
        }
    }
    return texture;
}

std::span<Color32> Texture::Edit(Region region) {
    region = {std::max(region.x0, 0), std::max(region.y0, 0), std::min(region.x1, width_),
              std::min(region.y1, height_)};
    if (edits_.empty()) {
        edits_ = region;
    } else if (!region.empty()) {
        // One rectangle covers all edits, so far corners cost more: (0, 0) to (2, 2) and (6, 6) to
        // (8, 8) become (0, 0) to (8, 8).
        edits_ = {std::min(edits_.x0, region.x0), std::min(edits_.y0, region.y0), std::max(edits_.x1, region.x1),
                  std::max(edits_.y1, region.y1)};
    }
    return pixels_;
}

Texture::Region Texture::TakeEdits() const {
    return std::exchange(edits_, {});
}

}  // namespace sudsway::platform
