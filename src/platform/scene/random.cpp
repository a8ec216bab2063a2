/*
 * Produces seeded random numbers, with a separate pair of generators for each App run. Floats,
 * ranges and points are all built on Next, which advances state_, so the sequence of calls
 * determines the results.
 */
#include "platform/scene/random.h"

#include <bit>

#include "platform/scene/app.h"

namespace sudsway::platform {
namespace {

struct Generators {
    Random game{App::Current().config().seed};
    // The complement of the seed gives this generator a different starting state from the one
    // above.
    Random cosmetic{~App::Current().config().seed};
};

const PerRun<Generators> generators;

}  // namespace

Random::Random(std::uint64_t seed) {
    // Mixed, so that neighbouring seeds do not open with similar draws.
    seed = (seed ^ seed >> 30) * 0xBF58476D1CE4E5B9 + 0x9E3779B97F4A7C15;
    seed = (seed ^ seed >> 27) * 0x94D049BB133111EB;
    state_ = seed ^ seed >> 31;
}

Random& Random::Game() {
    return generators->game;
}
Random& Random::Cosmetic() {
    return generators->cosmetic;
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005 + 1442695040888963407;
    // The output comes from the state before the step: its mixed high bits, rotated by its top
    // five bits, 0 to 31.
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw by its high bits: for min 2 and max 6, a draw of 0x80000000 gives 2 + 2 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Points outside the circle are redrawn, which keeps the spread even but makes the number
        // of draws vary.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace sudsway::platform
