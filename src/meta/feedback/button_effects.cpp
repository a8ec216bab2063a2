/*
 * Gives buttons their feel with scale tweens and a click sound. A press stores the node's scale
 * and shrinks it by a tenth, and the release tweens back to what was stored, so the two pointer
 * handlers depend on each other through that scale and the pressed flag.
 */
#include "meta/feedback/button_effects.h"

#include "core/audio/audio_manager.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"

namespace sudsway::meta {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

void ButtonEffects::Start() {
    node().Require<Button>().OnClick.Subscribe(this,
                                               [] { core::AudioManager::Play(&core::AudioManager::ButtonClick); });
}

void ButtonEffects::OnPointerDown(const PointerEvent&) {
    if (!node().Require<Button>().IsInteractable()) return;
    // Ends a tween still under way, so that a quick second press stores the full scale and not a
    // half-shrunk one.
    CompleteTweens(node());
    pressed_ = true;
    localScale_ = node().localScale();
    TweenScale(node(), localScale_ * kPressedScale, kPressSeconds).SetUnscaled();
}

void ButtonEffects::OnPointerUp(const PointerEvent&) {
    // Without a press there is no scale to go back to: a button that popped in from nothing would vanish again.
    if (!std::exchange(pressed_, false)) return;
    CompleteTweens(node());
    TweenScale(node(), localScale_, kPressSeconds).SetUnscaled();
}

void PunchScale::Start() {
    TweenPunchScale(node(), node().localScale() * ScaleMultiplier, Duration, 1).SetLoops(Tween::kForever);
}

Tween Pulse(Node& node) {
    // One breath takes 0.8 seconds: 0.4 up to 1.04 and 0.4 back.
    return TweenScale(node, 1.04f, 0.4f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace sudsway::meta
