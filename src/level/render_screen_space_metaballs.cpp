#include "level/render_screen_space_metaballs.h"

#include <algorithm>

namespace sudsway::level {

void RenderScreenSpaceMetaballs::Execute(RenderPassContext& context) {
    const auto passes = static_cast<float>(blurPasses);
    // As far as all the offsets together can spread a droplet.
    if (!context.RestrictTo(layerMask, 3 + passes * passes)) return;

    // The blur's steps reach further each time. The composite takes the last one as it reads, which spares software
    // GL a target to draw and a wait for it.
    const int steps = std::max(blurPasses - 1, 1);
    const auto offset = [](int step) { return static_cast<float>(std::max(step, 1)) + 0.5f; };
    RenderTarget drawn = context.GetTemporary();
    context.DrawLayers(layerMask, drawn);
    if (steps > 1) {
        RenderTarget spare = context.GetTemporary();
        for (int step = 0; step < steps - 1; ++step) {
            context.Blit(drawn, spare, blurMaterial, {{"_offset", offset(step)}});
            std::swap(drawn, spare);
        }
    }
    context.Composite(drawn, blitMaterial, {{"_offset", passes - 0.5f}, {"_blur", offset(steps - 1)}});
}

}  // namespace sudsway::level
