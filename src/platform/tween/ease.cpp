/*
 * Turns a share of time into an eased share. Evaluate splits an Ease into a family and a form; the
 * in form carries the formulas, and the out and in-out forms mirror it. Bounce goes the other way,
 * being written as an out curve that EaseIn flips.
 */
#include "platform/tween/ease.h"

#include "platform/math.h"

namespace sudsway::platform {
namespace {

// In the order of Ease, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
    // Four parabolas that each reach 1 where they meet: at t = 1 / 2.75 the first gives 7.5625 /
    // 7.5625 = 1.
    constexpr float kGravity = 7.5625f, kSpan = 2.75f;
    const auto arc = [t](float middle, float top) {
        return kGravity * (t - middle / kSpan) * (t - middle / kSpan) + top;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float share, float overshoot) {
    // Pins both ends, since some formulas miss them: Expo gives 2^-10 at 0, not 0.
    if (ease == Ease::Linear || share <= 0 || share >= 1) return Clamp01(share);
    // Relies on the order of both enums: OutQuad is 4 past InSine, so family 1 (Quad) and form 1
    // (out).
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, share, overshoot);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - share, overshoot);

    // Each half is half as tall, so it needs more overshoot to swing as far.
    overshoot *= 1.525f;
    return share < 0.5f ? EaseIn(family, 2 * share, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * share, overshoot) / 2;
}

}  // namespace sudsway::platform
