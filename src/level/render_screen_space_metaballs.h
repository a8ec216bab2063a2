#pragma once

#include <string>

#include "platform/render/render_pass.h"

namespace sudsway::level {

/// Draws some layers apart, blurs them and lays the result over the picture, so that neighbouring droplets melt into
/// one body of water.
class RenderScreenSpaceMetaballs final : public RenderPass {
public:
    LayerMask layerMask = 0;
    /// Shaders, which read "_offset". The blit shader takes the blur's last step itself, by "_blur" texels.
    std::string blurMaterial, blitMaterial;
    int blurPasses = 1;

    LayerMask ownLayers() const override { return layerMask; }
    void Execute(RenderPassContext& context) override;
};

}  // namespace sudsway::level
