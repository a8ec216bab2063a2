#pragma once

#include <cstdint>
#include <filesystem>

namespace sudsway::robustness {

/// One seeded run. The same seed and length make the same run.
struct RunOptions {
    std::uint64_t seed = 1;
    /// Game seconds of random play, or the number of kills.
    double length = 60;
    /// Prints each thing done, to standard error.
    bool verbose = false;
    /// Where a run that fails draws its last frame; none when empty.
    std::filesystem::path shot;
    /// A data folder to use instead of a fresh one.
    std::filesystem::path dataDir;
};

// Each throws playtest::Failure, saying what went wrong, when the game does not hold.

/// Random taps, drags, pauses, clock jumps and restarts, then a level played to its end.
void RunRandomPlayer(const RunOptions& options);

/// The driver killed at random moments over one data folder: the save opens each time, the level never goes back and
/// money is never paid twice.
void RunKills(const RunOptions& options);

/// Plays over `dataDir` for ever, printing the saved values on a line whenever they are committed changed.
void PlayUntilKilled(const RunOptions& options);

/// A data folder that fills up or turns read-only in the middle of play: the game plays on and says it cannot save.
void RunUnsavable(const RunOptions& options);

}  // namespace sudsway::robustness
