#pragma once

#include "level/water_target.h"

namespace sudsway::level {

/// A ball that the stream rolls out of its way.
class WaterBall final : public WaterTarget {
public:
    Ref<RigidBody> rb;

    WaterBall() : WaterTarget({}) {}

    void Hit(float hitPower, runner::HoseWater* water) override;
};

/// Stops the stream, and the character.
class LevelWall final : public WaterTarget {
public:
    LevelWall() : WaterTarget({}) {}

    void Hit(float, runner::HoseWater*) override {}
};

/// Swallows the stream.
class Vacuum final : public WaterTarget {
public:
    Vacuum() : WaterTarget({.waterSplashes = false, .haptic = true}) {}

    void Hit(float, runner::HoseWater*) override {}
};

}  // namespace sudsway::level
