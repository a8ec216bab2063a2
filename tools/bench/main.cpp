// Measures the campaign's balance and the game's budgets with the playtest driver. `make bench` runs every part.

#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/bench.h"

int main(int argc, char** argv) try {
    using namespace sudsway::bench;
    const std::map<std::string, void (*)(std::uint64_t)> parts{{"balance", PrintBalance},
                                                               {"simulation", PrintSimulationBudgets},
                                                               {"drawing", PrintDrawingBudgets},
                                                               {"memory", PrintMemoryGrowth}};
    std::string part;
    std::uint64_t seed = 1;
    CLI::App command("Measures Sudsway's balance and budgets");
    command.add_option("part", part, "What to measure")->required()->check(CLI::IsMember(parts));
    command.add_option("--seed", seed, "The game's luck");
    CLI11_PARSE(command, argc, argv);

    parts.at(part)(seed);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
}
