#pragma once

#include <cstdint>
#include <vector>

#include "playtest/autopilot.h"

namespace sudsway::bench {

/// How one level went.
struct LevelFigures {
    /// From the tap to the finish line.
    double seconds = 0;
    /// In the run and its ending, without the multiplier of a video.
    float earned = 0;
    /// By the best station, over the tier that the player owns.
    int tiersGained = 0;
    /// In the menu before the run.
    int upgrades = 0;
    // When the level is over.
    float bestDistance = 0;
    int carsWashed = 0;
    /// Without it the ending has no car.
    bool carWashOn = false;
};

using CampaignFigures = std::vector<LevelFigures>;

/// Where the remote values come from.
enum class RemoteValues {
    /// The local publisher's own file.
    local,
    /// None are served, so every remote key takes its built-in default.
    builtIn,
};

/// Plays every level once, from a fresh save.
CampaignFigures MeasureCampaign(playtest::Style style, std::uint64_t seed, RemoteValues values);

}  // namespace sudsway::bench
