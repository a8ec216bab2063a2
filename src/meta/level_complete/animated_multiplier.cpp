/*
 * Runs the swinging arrow that picks a payout multiplier. Awake lays out the ranges and labels
 * them, and Activate starts the swing and sets the amount. From then on Update finds the range
 * under the arrow each frame and refreshes the colours and totals when it changes. Stop freezes
 * the arrow and leaves the last multiplier for the caller to read.
 */
#include "meta/level_complete/animated_multiplier.h"

#include "core/remote_variables.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

constexpr core::RemoteInt kArrowAnimation{"x3_animation_speed", 0};
/// How far each range's multiplier lies below the highest.
constexpr std::array<float, AnimatedMultiplier::kRangeCount> kShortfalls{1.5f, 1, 0.5f, 0, 0, 0.5f, 1, 1.5f};
constexpr float kJumpHeight = 12;

}  // namespace

void AnimatedMultiplier::Awake() {
    const float highest = core::RemoteVariables::claim3_multiplier_value();
    for (int i = 0; i < kRangeCount; ++i) {
        // The start angle is 8 * 11 / 2 = 44, so the first range runs from 44 down to 33 and the
        // last from -33 to -44. With a highest multiplier of 3 they pay 1.5, 2, 2.5, 3, 3, 2.5, 2
        // and 1.5.
        const float start = kStartAngle - kRangeDegrees * static_cast<float>(i);
        arrowRanges_.push_back({start, start - kRangeDegrees, highest - kShortfalls[i]});
        arrowTexts.at(i)->text = "x" + FormatTrimmed(arrowRanges_.back().multi, 1);
    }
    swingEase_ = kArrowAnimation() == 1 ? Ease::InQuad : Ease::Linear;
}

void AnimatedMultiplier::Activate(int amount) {
    // A relative turn of -88 degrees, so the arrow must stand at its rest angle of 44 when this is
    // called; it then reaches -44 and swings back.
    swing_ = TweenLocalRotate(*arrow, {0, 0, -2 * kStartAngle}, dynamicbar_speed_value)
                 .SetRelative()
                 .SetEase(swingEase_)
                 .SetUnscaled()
                 .SetLoops(Tween::kForever, LoopType::Yoyo);
    total = amount;
    active_ = true;
}

void AnimatedMultiplier::Update() {
    if (!active_) return;
    // Folds angles above 180 into negative ones to match the ranges: 340 becomes -20.
    const float turned = arrow->localEuler().z, angle = turned > 180 ? turned - 360 : turned;
    const auto range = std::ranges::find_if(arrowRanges_, [angle](const auto& each) { return each.Contains(angle); });
    const auto index = static_cast<int>(range - arrowRanges_.begin());
    // Ranges leave out their lower end, so at exactly -44 none matches and the last one found
    // stays in force.
    if (range == arrowRanges_.end() || index == currentRange_) return;

    // The old index is -1 the first time, which the colour setters ignore.
    SetTextPassiveColor(std::exchange(currentRange_, index));
    SetTextActiveColor(index);
    multi = range->multi;
    // An amount of 100 at 2.5 reads "+250".
    txtTotal->text = "+" + FormatWhole(multi * static_cast<float>(total));
    if (txtMulti) txtMulti->text = "x" + FormatNumber(multi);
}

void AnimatedMultiplier::Stop() {
    active_ = false;
    KillTweens(*arrow);
}

void AnimatedMultiplier::Show() {
    TweenFade(*layout, 1, 0.3f).SetEase(Ease::InOutSine);
}

void AnimatedMultiplier::Hide() {
    TweenFade(*layout, 0, 0.2f).SetEase(Ease::InOutSine);
}

void AnimatedMultiplier::PlayArrowJump() {
    // Along the arrow's own up direction, so it hops the way it points, at whatever angle it
    // stopped.
    TweenPunchPosition(*arrow, arrow->up() * kJumpHeight, 0.6f, 1)
        .SetEase(Ease::OutElastic)
        .SetUnscaled()
        .SetLoops(Tween::kForever);
}

void AnimatedMultiplier::StopArrowJump() {
    CompleteTweens(*arrow);
}

void AnimatedMultiplier::SetTextActiveColor(int index) {
    if (index >= 0 && index < std::ssize(arrowTexts)) arrowTexts[index]->color = activeArrowColor;
}

void AnimatedMultiplier::SetTextPassiveColor(int index) {
    if (index >= 0 && index < std::ssize(arrowTexts)) arrowTexts[index]->color = kWhite;
}

}  // namespace sudsway::meta
