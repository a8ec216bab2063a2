#pragma once

#include <vector>

#include "platform/scene/random.h"
#include "platform/text/date_time.h"
#include "runner/stats/power.h"

namespace sudsway::core {

/// Small helpers that several features share.
class Extensions {
public:
    template <typename T>
    static void Shuffle(std::vector<T>& list, Random& rng = Random::Game()) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[rng.Range(0, n)], list[n - 1]);
    }

    /// Also stops the source when it has faded to 0.
    static void FadeVolume(AudioSource& source, float volume, float duration);
    static bool IsFading(const AudioSource& source);

    /// Where a world point appears on the screen, which is also its world position under an overlay canvas.
    static Vec2 WorldToCanvasPosition(Vec3 worldPosition);
    static Vec2 WorldToCanvasPosition(const Camera& camera, Vec3 worldPosition);

    static DateTime UnixToDateTime(std::int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }

    /// Every full step of the count is worth less than the one before. A step of 0 or less means no diminishing.
    static float CalculateBonusFromCollectedAmount(const runner::IPower& power);
};

}  // namespace sudsway::core
