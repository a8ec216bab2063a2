#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace sudsway::platform {

/// A model posed for a picture, for the UI to show. It fills the frame, in daylight, on a clear background.
///
///     static const TexturePtr picture = Portrait{.parts = {{HoseMesh(), {.gloss = 0.8f}}}}.ToTexture();
struct Portrait {
    struct Part {
        MeshPtr mesh;
        Material material;
        Mat4 matrix{1};
    };

    std::vector<Part> parts;
    /// The way the camera looks.
    Vec3 viewDirection{-0.55f, -0.4f, 0.75f};
    int width = 256;
    int height = 256;
    /// The share of the picture that is left clear on each side.
    float margin = 0.04f;

    /// What the active, enabled MeshRenderers at and below `model` show, in its own space.
    static std::vector<Part> PartsOf(const Node& model);

    /// Costs next to nothing until the texture is first drawn. It is painted once, so keep it.
    TexturePtr ToTexture() const;
};

}  // namespace sudsway::platform
