/*
 * Shows short texts that drift upwards, taking them from a pool. The static calls end in
 * GenerateAt, which takes an idle text, places it, fills it in and starts its tweens. A text's
 * active flag doubles as its place in the pool: Show sets it, and the end of the rise clears it.
 */
#include "meta/feedback/floating_text.h"

#include "core/extensions.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

constexpr float kRise = 400;
constexpr float kFadeInSeconds = 0.1f;
const Vec3 kDefaultPosition{250, 100, 0};
constexpr float kDefaultSeconds = 2;

}  // namespace

void FloatingText::SetText(std::string text) {
    txtText->text = std::move(text);
}

void FloatingText::Show(float duration) {
    node().SetActive(true);
    KillTweens(*cg);
    TweenFade(*cg, 1, kFadeInSeconds);
    // The fade-out fills the second half. Shown for 2 seconds, a text is opaque after 0.1, begins
    // to fade at 1 and is gone at 2, just as the rise ends.
    TweenFade(*cg, 0, duration / 2).SetDelay(duration / 2);
    // Relative, so the text climbs 400 from wherever it was placed; the position has to be set
    // before Show.
    TweenLocalMoveY(node(), kRise, duration).SetRelative().SetEase(Ease::InOutSine).OnComplete(this, [this] {
        node().SetActive(false);
    });
}

void FloatingTextGenerator::Awake() {
    instance = this;
    for (int i = 0; i < PoolCount; ++i) AddToPool();
}

FloatingText& FloatingTextGenerator::AddToPool() {
    FloatingText& text = floatingText.Instantiate(canvas.get());
    text.node().SetActive(false);
    pool_.emplace_back(text);
    return text;
}

FloatingText& FloatingTextGenerator::Take() {
    for (const Ref<FloatingText>& text : pool_) {
        if (!text->node().activeSelf()) return *text;
    }
    // The search is over by now, so growing the vector cannot upset the loop's iterator.
    return AddToPool();
}

FloatingText* FloatingTextGenerator::GenerateAt(std::string text, Vec3 pos, Space space, float duration) {
    if (!instance || !*canGenerate) return nullptr;
    FloatingText& floating = instance->Take();
    if (space == Space::Self) {
        floating.node().SetLocalPosition(pos);
    } else {
        floating.node().SetPosition(pos);
    }
    floating.SetText(std::move(text));
    floating.Show(duration);
    return &floating;
}

FloatingText* FloatingTextGenerator::GenerateAtWorldPosition(std::string text, Vec3 pos, float duration) {
    // GenerateAt tests this too; asking first saves the conversion when there is no pool.
    if (!instance) return nullptr;
    return GenerateAt(std::move(text), {core::Extensions::WorldToCanvasPosition(pos), 0}, Space::World, duration);
}

FloatingText* FloatingTextGenerator::Generate(std::string text) {
    return GenerateAt(std::move(text), kDefaultPosition, Space::Self, kDefaultSeconds);
}

std::string MoneyGainText(float amount) {
    return "+" + FormatFixed(amount, 1);
}

}  // namespace sudsway::meta
