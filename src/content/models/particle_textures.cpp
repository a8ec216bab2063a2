/*
 * Draws two white particle pictures from formulas over uv, each once.
 */
#include "content/models/particle_textures.h"

namespace sudsway::content {

const TexturePtr& Disc() {
    static const TexturePtr disc = Texture::Generate(32, 32, [](Vec2 uv) {
        const float shade = 1 - 0.22f * glm::distance(uv, Vec2{0.38f, 0.64f});
        return Color{shade, shade, shade, glm::smoothstep(0.5f, 0.44f, glm::distance(uv, Vec2{0.5f}))};
    });
    return disc;
}

const TexturePtr& Sparkle() {
    static const TexturePtr sparkle = Texture::Generate(48, 48, [](Vec2 uv) {
        // The sum is 1 at the edge on an axis, but also at (0.25, 0.25), so only four points reach
        // out.
        const Vec2 reach = glm::sqrt(glm::abs(uv * 2.f - 1.f));
        return kWhite.WithAlpha(glm::smoothstep(1.08f, 0.92f, reach.x + reach.y));
    });
    return sparkle;
}

}  // namespace sudsway::content
