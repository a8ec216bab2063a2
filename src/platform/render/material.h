#pragma once

#include "platform/math.h"
#include "platform/render/texture.h"

namespace sudsway::platform {

enum class Shading {
    Lit,     ///< Sun, sky, rim and gloss.
    Unlit,   ///< The colour as it is.
    Liquid,  ///< Lit, and cut off at `fillHeight`, where it shows a flat surface of `secondColor`.
};

enum class Blend {
    Opaque,
    Cutout,  ///< Opaque where alpha is above a half, absent elsewhere.
    Alpha,
    Additive,
};

/// How a surface looks. It is a plain value: every renderer has its own, and those that differ only in colour and
/// emission are still drawn together.
struct Material {
    Color color = kWhite;
    Color emission = kBlack;
    /// 0 is matte and 1 is wet.
    float gloss = 0.35f;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;

    TexturePtr texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    /// Relief, for surfaces that face up.
    TexturePtr normalMap;
    Vec2 normalMapScale{1};

    /// Among blended surfaces at about one distance, higher orders draw later: each step counts as one unit nearer.
    int order = 0;
    bool doubleSided = false;
    bool fog = true;

    /// For Shading::Liquid: a world height.
    float fillHeight = 0;
    /// For Shading::Liquid: how much the surface rises per unit along x and z, from the middle of the mesh.
    Vec2 fillSlope{0};
    Color secondColor = kWhite;
};

}  // namespace sudsway::platform
