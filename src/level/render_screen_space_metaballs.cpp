#include "level/render_screen_space_metaballs.h"

namespace sudsway::level {

void RenderScreenSpaceMetaballs::Execute(RenderPassContext& context) {
    const auto passes = static_cast<float>(blurPasses);
    // As far as all the offsets together can spread a droplet.
    if (!context.RestrictTo(layerMask, 3 + passes * passes)) return;

    RenderTarget blurred = context.GetTemporary(), spare = context.GetTemporary();
    context.DrawLayers(layerMask, spare);
    context.Blit(spare, blurred, blurMaterial, {{"_offset", 1.5f}});
    for (int pass = 1; pass < blurPasses - 1; ++pass) {
        context.Blit(blurred, spare, blurMaterial, {{"_offset", static_cast<float>(pass) + 0.5f}});
        std::swap(blurred, spare);
    }
    context.Composite(blurred, blitMaterial, {{"_offset", passes - 0.5f}});
}

}  // namespace sudsway::level
