/*
 * Animates nodes for the wheel: fades a group of texts as one, plays named poses, and squeezes a
 * button that springs back. Whatever starts a new tween here first kills those running on its
 * target, so that two never pull at the same value. The button works through pointer events
 * subscribed to on waking.
 */
#include "events/wheel/wheel_widgets.h"

#include "platform/tween/node_tweens.h"

namespace sudsway::events {

std::vector<Ref<Text>> CompoundText::Texts() const {
    return node().GetAllInChildren<Text>(Search::IncludeInactive);
}

void CompoundText::SetText(const std::string& text, Color color) const {
    const std::vector<Ref<Text>> texts = Texts();
    for (const Ref<Text>& layer : texts) {
        layer->text = text;
        // A lone text takes the color, but the first of several keeps its own, or the shadow would
        // blend into the text.
        if (texts.size() == 1 || layer != texts.front()) layer->color = color;
    }
}

void CompoundText::SetAlpha(float alpha, float time, float delay) const {
    for (const Ref<Text>& layer : Texts()) {
        KillTweens(*layer);
        if (time <= 0) {
            layer->color = layer->color.WithAlpha(alpha);
        } else {
            TweenFade(*layer, alpha, time).SetDelay(delay).SetEase(Ease::InOutSine);
        }
    }
}

void CompoundText::ChangeFontMaterial(Color outline) const {
    for (const Ref<Text>& layer : Texts()) layer->outlineColor = outline;
}

float ClipPlayer::Play(const std::string& name, bool loop) {
    // An unknown name throws here, before the running clip is stopped.
    const Clip& clip = clips.at(name);
    KillTweens(*this);
    TweenFloat(*this, 0, 1, clip.duration, [this, pose = clip.pose](float share) { pose(node(), share); })
        .SetEase(Ease::Linear)
        .SetLoops(loop ? Tween::kForever : 1);
    return clip.duration;
}

void ButtonBounce::Awake() {
    auto& trigger = node().Require<PointerEventTrigger>();
    trigger.OnPointerDownEvent.Subscribe(this, &ButtonBounce::SuppressButton);
    trigger.OnPointerUpEvent.Subscribe(this, &ButtonBounce::BounceButton);
    if (!target_) SetTargetRectTransform(node());
}

void ButtonBounce::SetTargetRectTransform(Node& target) {
    target_ = target;
    originalScale_ = target.localScale();
}

void ButtonBounce::SuppressButton() {
    KillTweens(*target_);
    TweenScale(*target_, originalScale_ * (1 - supressionStrength), supressionDuration);
}

void ButtonBounce::BounceButton() {
    KillTweens(*target_);
    // A quick release can interrupt the squeeze, so the full scale is put back before the punch
    // starts from it.
    TweenPunchScale(target_->SetLocalScale(originalScale_), originalScale_ * bounceStrength, bounceDuration,
                    bounceCount);
}

}  // namespace sudsway::events
