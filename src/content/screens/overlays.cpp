/*
 * Builds the layers that float over a scene and wires them to the components that run them. For
 * rising texts, flying rewards and toasts it hands over a function that builds one instance on a
 * given node, while the burst's coins are made at once. AddOverlays gives texts, flying things and
 * toasts a screen each with its own order, and puts the coins on the same screen as the rewards.
 * That screen reaches other code by two ways: its collectable manager through GameSetup, and its
 * node through the returned UI.
 */
#include "content/screens/overlays.h"

#include "content/screens/kit/kit.h"
#include "core/flow/game_setup.h"
#include "level/collectables/collectable_manager.h"
#include "meta/feedback/coin_animator.h"
#include "meta/feedback/floating_text.h"
#include "meta/feedback/toast.h"
#include "meta/hud/ui.h"
#include "meta/rewards/reward_collectable.h"
#include "platform/effects/particle_system.h"

namespace sudsway::content {
namespace {

constexpr int kPooledTexts = 12;
constexpr int kBurstCoins = 8;
const Vec2 kFlyingIconSize{110, 110};

meta::FloatingText& BuildFloatingText(Node& root) {
    root.Add<RectTransform>(Placement::At({}, {700, 100}));
    auto& floating = root.Add<meta::FloatingText>();
    floating.cg = root.Add<CanvasGroup>();
    // Starts at 0, so that a text built ahead of its use shows nothing.
    floating.cg->alpha = 0;
    floating.txtText = AddLabel(root, "", Placement::Fill(), theme::kTitleText);
    floating.txtText->color = theme::kMoney;
    return floating;
}

ParticleSystem& AddSparks(Node& parent) {
    auto& sparks = parent.AddChild("Sparks").SetActive(false).Add<ParticleSystem>();
    sparks.loop = sparks.playOnEnable = false;
    // With no steady rate and no loop, the burst is the one source: 12 sparks at the start, the
    // last of them gone 0.45 seconds later.
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 12}};
    sparks.shape = {.kind = EmitterShape::Kind::Circle, .radius = 24};
    sparks.startLifetime = {0.25f, 0.45f};
    sparks.startSpeed = {200, 380};
    sparks.startSize = {26, 46};
    sparks.randomColors = {{0, kWhite}, {1, theme::kMoney}};
    sparks.sizeOverLifetime = {{0, 1}, {1, 0}};
    return sparks;
}

meta::RewardCollectable& BuildFlyingReward(Node& root) {
    root.Add<RectTransform>(Placement::At({}, kFlyingIconSize));
    auto& flying = root.Add<meta::RewardCollectable>();
    flying.icon = AddImage(root, "Icon", {}, Placement::Fill());
    flying.collectEffect = AddSparks(root);
    return flying;
}

meta::Toast& BuildToast(Node& root) {
    root.Add<RectTransform>(Placement::At({0, 380}, {900, 130}));
    root.Add<Image>(skin::Rounded(50), theme::kInk.WithAlpha(0.92f));
    auto& toast = root.Add<meta::Toast>();
    toast.m_CanvasGroup = root.Add<CanvasGroup>();
    toast.m_ToastText = AddLabel(root, "", Placement::Fill({theme::kMargin, 10}));
    toast.m_ToastText->wrap = true;
    return toast;
}

void AddCoinBurst(Node& canvas) {
    Node& burst = AddRect(canvas, "Coins", Placement::At({}, {}));
    burst.Add<meta::CoinAnimator>();
    // The coins exist from the start at scale 0, so they stay unseen until something scales them
    // up.
    for (int i = 0; i < kBurstCoins; ++i) AddIcon(burst, "coin", Placement::At({}, {90, 90})).node().SetLocalScale(0);
}

}  // namespace

meta::UI& AddOverlays(Node& scene) {
    Node& texts = AddScreen(scene, "FloatingTexts", theme::kFloatingTextOrder);
    auto& generator = texts.Add<meta::FloatingTextGenerator>();
    generator.PoolCount = kPooledTexts;
    generator.floatingText = BuildFloatingText;
    generator.canvas = texts;

    Node& flying = AddScreen(scene, "DynamicCanvas", theme::kFlyingRewardOrder);
    auto& collectables = flying.Add<level::CollectableManager>();
    // The key is the type's own constant, so the name used to ask for a reward can't drift from
    // the one listed here.
    collectables.items = {{std::string(meta::RewardCollectable::kTypeName), BuildFlyingReward}};
    scene.GetInChildren<core::GameSetup>()->collectableManager = collectables;
    AddCoinBurst(flying);

    AddScreen(scene, "Toasts", theme::kTooltipOrder).Add<meta::ToastManager>().toast = BuildToast;

    auto& ui = scene.AddChild("UI").Add<meta::UI>();
    ui.dynamicCanvas = flying;
    return ui;
}

}  // namespace sudsway::content
