/*
 * Builds two full-screen layers on one canvas and hands their groups to LoadingCanvas: a plain
 * sheet for fading, which starts transparent, and over it the loading picture with its bubbles,
 * logo and bar. The bar's fill goes to the same component, so progress is shown by changing its
 * amount.
 */
#include "content/screens/loading_screen.h"

#include "content/screens/kit/kit.h"
#include "core/flow/loading_canvas.h"
#include "platform/scene/random.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::content {
namespace {

constexpr float kStartingFill = 0.08f;
constexpr int kBubbleCount = 16;

Sprite Sky() {
    static const TexturePtr sky =
        Texture::Generate(1, 64, [](Vec2 uv) { return Lerp(theme::kWaterPale, theme::kWater, uv.y); });
    return Sprite::FromTexture(sky);
}

Sprite Bubble() {
    return Sprite::Svg(R"(<svg width="128" height="128" viewBox="0 0 128 128">
        <circle cx="64" cy="64" r="58" fill="#fff" fill-opacity="0.16" stroke="#fff" stroke-opacity="0.6" stroke-width="5"/>
        <path d="M28 56 A38 38 0 0 1 56 28" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round"/></svg>)");
}

void AddRisingBubbles(Node& parent) {
    // A fixed seed gives the same scatter on each load, so the picture doesn't differ from one
    // scene to the next.
    Random scatter(3);
    for (int i = 0; i < kBubbleCount; ++i) {
        const Vec2 place{scatter.Range(-500.f, 500.f), -1250 + 130 * static_cast<float>(i)};
        const float size = scatter.Range(50.f, 170.f);
        Image& bubble = AddImage(parent, "Bubble", Bubble(), Placement::At(place, Vec2{size}));
        // The rise grows with the size: a bubble of 50 climbs 150 in the four seconds, one of 170
        // climbs 510. There is no loop, so they stop after that.
        TweenLocalMoveY(bubble.node(), 3 * size, 4).SetRelative().SetEase(Ease::Linear);
    }
}

}  // namespace

void AddLoadingScreen(Node& parent) {
    Node& canvas = AddScreen(parent, "Loading", theme::kLoadingOrder);
    auto& loading = canvas.Add<core::LoadingCanvas>();

    Image& fade = AddImage(canvas, "Fade", {}, Placement::Fill(), theme::kWater);
    fade.raycastTarget = true;
    loading.cgFade = fade.node().Add<CanvasGroup>();
    loading.cgFade->alpha = 0;

    Image& sky = AddImage(canvas, "LoadingScreen", Sky(), Placement::Fill());
    // The texture is one pixel wide and 64 high, so it has to stretch to cover the screen.
    sky.preserveAspect = false;
    sky.raycastTarget = true;
    Node& screen = sky.node();
    loading.cgLoadingScreen = screen.Add<CanvasGroup>();

    AddRisingBubbles(screen);
    AddIcon(screen, "logo", Placement::At({0, 220}, {920, 620}));
    const BarParts bar = AddBar(screen, Placement::At({0, -420}, {720, 80}), theme::kMoney);
    bar.fill.fillAmount = kStartingFill;
    loading.imgLoading = bar.fill;
    AddLabel(screen, "Filling the tank...", Placement::At({0, -540}, {800, 80}), theme::kButtonText);
}

}  // namespace sudsway::content
