// Measures the campaign's balance and the game's budgets with the playtest driver. `make bench` runs every part.

#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/bench.h"

// The catch belongs to the whole function, so a part that throws ends with status 1, which the
// search for the busiest level checks in its child process.
int main(int argc, char** argv) try {
    using namespace sudsway::bench;
    // Also the list of names that the command line accepts, so a new part needs only an entry
    // here.
    const std::map<std::string, void (*)(const Options&)> parts{
        {"balance", PrintBalance},        {"busiest", PrintBusiestLevel}, {"simulation", PrintSimulationBudgets},
        {"drawing", PrintDrawingBudgets}, {"memory", PrintMemoryGrowth},  {"allocations", PrintWhereFramesAllocate}};
    std::string part;
    Options options;
    CLI::App command("Measures Sudsway's balance and budgets");
    command.add_option("part", part, "What to measure")->required()->check(CLI::IsMember(parts));
    command.add_option("--seed", options.seed, "The game's luck");
    command.add_option("--level", options.level, "The level to measure, by its number; without it, the busiest")
        ->check(CLI::Range(1, kCampaignLevels));
    // Returns from main by itself on a bad argument or a call for help.
    CLI11_PARSE(command, argc, argv);

    parts.at(part)(options);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
}
