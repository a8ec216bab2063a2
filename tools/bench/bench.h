#pragma once

#include <cstdint>

namespace sudsway::bench {

inline constexpr int kCampaignLevels = 33;

struct Options {
    /// The game's luck.
    std::uint64_t seed = 1;
    /// The number of the level whose budgets are measured; 0: the busiest, which is then searched for.
    int level = 0;
};

/// Plays the campaign from a fresh save in each style, on the local publisher's values and on the built-in defaults,
/// and prints every level's figures and the rules they are held to.
void PrintBalance(const Options& options);

/// Prints the number of the level whose run draws the most triangles, by frames sampled from every run.
void PrintBusiestLevel(const Options& options);

// Each prints budgets beside their measures, and needs a process to itself for its memory to count.
void PrintSimulationBudgets(const Options& options);
void PrintDrawingBudgets(const Options& options);
/// Prints the call stacks that allocate the most in the steady frames of a drawn run, and then on the menu.
void PrintWhereFramesAllocate(const Options& options);
/// Plays 200 levels.
void PrintMemoryGrowth(const Options& options);

}  // namespace sudsway::bench
