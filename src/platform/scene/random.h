#pragma once

#include <cstdint>
#include <utility>

#include "platform/math.h"

namespace sudsway::platform {

/// A small seeded generator (PCG). One seed gives the same draws on every device.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    /// The generator that game rules draw from, seeded by the App.
    static Random& Game();
    /// The generator for what is only seen or heard, so that drawing more or less of it never changes the game.
    static Random& Cosmetic();

    std::uint32_t Next();
    /// Uniform in [0, 1].
    float Value();
    /// Uniform in [min, max].
    float Range(float min, float max);
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state_ = 0;
};

}  // namespace sudsway::platform
