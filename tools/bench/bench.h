#pragma once

#include <cstdint>

namespace sudsway::bench {

inline constexpr int kCampaignLevels = 33;

/// Plays the campaign from a fresh save in each style, on the local publisher's values and on the built-in defaults,
/// and prints every level's figures and the rules they are held to.
void PrintBalance(std::uint64_t seed);

// Each prints budgets beside their measures, and needs a process to itself for its memory to count.
void PrintSimulationBudgets(std::uint64_t seed);
void PrintDrawingBudgets(std::uint64_t seed);
/// Plays 200 levels.
void PrintMemoryGrowth(std::uint64_t seed);

}  // namespace sudsway::bench
