/*
 * Renders a scaled and offset texture into a plain picture of a given size, and samples single
 * points with the same bilinear blend. Baked returns the source itself when nothing would change,
 * then looks for a living picture with equal source and size, and only then calls Bake. The list
 * refers to pictures weakly, so they live as long as a caller holds them.
 */
#include "platform/effects/tiled_texture.h"

#include "platform/scene/per_run.h"

namespace sudsway::platform {
namespace {

struct BakedPicture {
    TiledTexture source;
    std::weak_ptr<const Texture> picture;
};

const PerRun<std::vector<BakedPicture>> bakedPictures;

/// The two texels to either side of a coordinate, and the share of the second.
struct Tap {
    int first, second;
    float share;

    Tap(float coordinate, int size, Texture::Wrap wrap) {
        // Texel centres lie at halves: with size 4, coordinate 0.5 becomes 1.5, which blends
        // texels 1 and 2 equally.
        const float texel = coordinate * static_cast<float>(size) - 0.5f;
        const auto fit = [&](int at) {
            // The remainder of a negative number is negative, hence the second step: -1 of 4 gives
            // -1, then 3. Without repeating, the border texel continues outwards.
            return wrap == Texture::Wrap::Repeat ? (at % size + size) % size : Clamp(at, 0, size - 1);
        };
        const float below = std::floor(texel);
        first = fit(static_cast<int>(below));
        second = fit(static_cast<int>(below) + 1);
        share = texel - below;
    }
};

/// Channels run from 0 to 255.
Vec4 Mix(const Texture& texture, const Tap& x, const Tap& y) {
    const auto at = [&](int column, int row) {
        const Color32 texel = texture.At(column, row);
        return Vec4(texel.r, texel.g, texel.b, texel.a);
    };
    return Lerp(Lerp(at(x.first, y.first), at(x.second, y.first), x.share),
                Lerp(at(x.first, y.second), at(x.second, y.second), x.share), y.share);
}

TexturePtr Bake(const TiledTexture& source, int width, int height) {
    const Texture& from = *source.texture;
    const auto tap = [&](int axis, int at, int size, int fromSize) {
        const float coordinate = (static_cast<float>(at) + 0.5f) / static_cast<float>(size);
        return Tap(coordinate * source.scale[axis] + source.offset[axis], fromSize, from.wrap);
    };
    // The horizontal taps are the same for every row, so they are worked out once.
    std::vector<Tap> columns;
    columns.reserve(width);
    for (int x = 0; x < width; ++x) columns.push_back(tap(0, x, width, from.width()));

    auto baked = std::make_shared<Texture>(width, height);
    auto texel = baked->Edit().begin();
    for (int y = 0; y < height; ++y) {
        const Tap row = tap(1, y, height, from.height());
        for (const Tap& column : columns) {
            // The conversion drops the fraction, so adding a half rounds to nearest; 255.5 still
            // gives 255.
            const glm::u8vec4 mixed(Mix(from, column, row) + 0.5f);
            *texel++ = {mixed.r, mixed.g, mixed.b, mixed.a};
        }
    }
    return baked;
}

}  // namespace

TexturePtr TiledTexture::Baked(int width, int height) const {
    if (texture->width() == width && texture->height() == height && scale == Vec2{1} && offset == Vec2{0})
        return texture;

    // The search below dereferences what lock() returns, so entries whose picture is gone have to
    // leave first.
    std::erase_if(*bakedPictures, [](const BakedPicture& each) { return each.picture.expired(); });
    for (const BakedPicture& each : *bakedPictures) {
        TexturePtr picture = each.picture.lock();
        if (each.source == *this && picture->width() == width && picture->height() == height) return picture;
    }
    TexturePtr picture = Bake(*this, width, height);
    bakedPictures->push_back({*this, picture});
    return picture;
}

Color SampleSmoothly(const Texture& texture, Vec2 uv) {
    const Vec4 mixed = Mix(texture, {uv.x, texture.width(), texture.wrap}, {uv.y, texture.height(), texture.wrap});
    return Color{mixed.r, mixed.g, mixed.b, mixed.a} * (1 / 255.f);
}

}  // namespace sudsway::platform
