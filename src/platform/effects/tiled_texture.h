#pragma once

#include "platform/render/texture.h"

namespace sudsway::platform {

/// A texture as a material lays it over a mesh.
struct TiledTexture {
    TexturePtr texture;
    Vec2 scale{1};
    Vec2 offset{0};

    bool operator==(const TiledTexture&) const = default;

    /// What this shows over the uv square, at a given size. Those who ask for the same share one picture.
    /// There must be a texture.
    TexturePtr Baked(int width, int height) const;
};

/// Blends the four texels around `uv`, wrapping as the texture says.
Color SampleSmoothly(const Texture& texture, Vec2 uv);

}  // namespace sudsway::platform
