#include "core/extensions.h"

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace sudsway::core {
namespace {

/// Steps beyond this many are summed in closed form, so that no tiny step makes the sum slow.
constexpr int kStepsSummedSingly = 1000;

/// The sum of 1 / (damping * min(i, cap) + 1) over the steps i from `first` up to but not including `end`.
double TailWeight(double first, double end, double damping, double cap) {
    const double knee = std::clamp(cap, first, end);
    // The integral over the midpoints, which this far out is exact to a float's precision.
    const double growing =
        damping == 0 ? knee - first : std::log((damping * (knee - 0.5) + 1) / (damping * (first - 0.5) + 1)) / damping;
    return growing + (end - knee) / (damping * cap + 1);
}

}  // namespace

void Extensions::FadeVolume(AudioSource& source, float volume, float duration) {
    KillTweens(source);
    TweenField(source, source.volume, volume, duration).SetEase(Ease::Linear).OnComplete([&source] {
        if (source.volume == 0) source.Stop();
    });
}

bool Extensions::IsFading(const AudioSource& source) {
    return IsTweening(source);
}

Vec2 Extensions::WorldToCanvasPosition(Vec3 worldPosition) {
    const Camera* camera = Camera::Main();
    return camera ? WorldToCanvasPosition(*camera, worldPosition) : Vec2{0};
}

Vec2 Extensions::WorldToCanvasPosition(const Camera& camera, Vec3 worldPosition) {
    return camera.WorldToScreen(worldPosition);
}

float Extensions::CalculateBonusFromCollectedAmount(const runner::IPower& power) {
    const float count = power.CollectedCount(), worth = power.BonusMultiplier();
    const float step = power.DiminishingStep(), damping = power.DiminishingMultiplier();
    const auto cap = static_cast<float>(power.MaxDiminishingCount());
    const float undiminished = std::isfinite(count * worth) ? count * worth : 0;
    if (step <= 0) return undiminished;

    const float steps = std::floor(count / step);
    float sum = 0;
    for (int i = 0; i < std::min(FloorToInt(steps), kStepsSummedSingly); ++i) {
        sum += step * worth / (damping * std::min(static_cast<float>(i), cap) + 1);
    }
    if (steps > kStepsSummedSingly)
        sum += static_cast<float>(step * worth * TailWeight(kStepsSummedSingly, steps, damping, cap));
    sum += std::fmod(count, step) * worth / (damping * Clamp(steps, 0, cap) + 1);
    return std::isfinite(sum) ? sum : undiminished;
}

}  // namespace sudsway::core
