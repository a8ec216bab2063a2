/*
 * Provides pictures of equipment as sprites. Hoses and the bottle are rendered from their models
 * as portraits and their textures kept, one per hose tier and one for the bottle, so that only the
 * first request pays for the rendering. The liquid is an SVG drop, written afresh from two colours
 * on each call.
 */
#include "content/models/equipment_pictures.h"

#include <map>

#include <fmt/core.h>

#include "content/models/bottle_models.h"
#include "content/models/hose_models.h"
#include "content/screens/kit/theme.h"
#include "core/flow/dirt_material_info.h"
#include "platform/render/portrait.h"

namespace sudsway::content {

Sprite HosePicture(int tier) {
    static std::map<int, TexturePtr> pictures;
    // Looking up a new tier inserts an empty pointer, which marks the picture as not yet made. The
    // reference lets the assignment below fill that very entry.
    TexturePtr& picture = pictures[tier];
    if (!picture) {
        const Portrait::Part hose{CoiledHose(tier), {.gloss = 0.85f}, glm::mat4_cast(Euler({-32, 0, 0}))};
        picture =
            Portrait{.parts = {hose}, .viewDirection = {-1, -0.25f, -0.3f}, .width = 512, .height = 512}.ToTexture();
    }
    return Sprite::FromTexture(picture);
}

Sprite BottlePicture() {
    static const TexturePtr picture = [] {
        // The only blended part; its alpha of 0.45 lets the water inside show through.
        const Material glass{.color = theme::kWaterPale.WithAlpha(0.45f), .gloss = 1, .blend = Blend::Alpha};
        const Portrait portrait{.parts = {{BottleInside(), {.color = theme::kWater, .gloss = 0.9f}},
                                          {BottleTrim(), {.gloss = 0.7f}},
                                          {BottleCap(), {.gloss = 0.7f}},
                                          {BottleGlass(), glass}},
                                .viewDirection = {0, -0.25f, 1},
                                .width = 448,
                                .height = 448};
        return portrait.ToTexture();
    }();
    return Sprite::FromTexture(picture);
}

Sprite LiquidPicture(Color deep, Color pale) {
    // Keeps the six digits of red, green and blue. The template supplies the # itself.
    const auto rgb = [](Color color) { return core::FormatColorHex(color).substr(0, 6); };
    // Argument 0 is the deep colour and 1 the pale one, which starts at the top left and has
    // turned deep by 70% of the way. A literal brace added to this text would have to be doubled
    // for fmt.
    return Sprite::Svg(fmt::format(R"svg(<svg width="128" height="128" viewBox="0 0 128 128">
        <linearGradient id="water" x1="0" y1="0" x2="0.6" y2="1">
          <stop offset="0" stop-color="#{1}"/><stop offset="0.7" stop-color="#{0}"/></linearGradient>
        <g fill="url(#water)" stroke="#14305C" stroke-width="5" stroke-linejoin="round">
          <path d="M64 7 C76 30 101 54 101 83 A37 37 0 0 1 27 83 C27 54 52 30 64 7 Z"/>
          <circle cx="17" cy="44" r="9"/><circle cx="109" cy="36" r="11"/><circle cx="115" cy="108" r="7"/></g>
        <path d="M41 82 C41 69 47 59 53 50" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>
        </svg>)svg",
                                   rgb(deep), rgb(pale)));
}

}  // namespace sudsway::content
