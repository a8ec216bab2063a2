/*
 * Picks a run by its name on the command line and repeats it with successive seeds. A run fails by
 * throwing; the failure is printed with its seed and counted, the next seed still gets its turn,
 * and the exit code is 1 if there was a failure.
 */
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "playtest/session.h"
#include "robustness/runs.h"

namespace {

using namespace sudsway;

// The last entry is not in the help for RUN, since it plays without end: it is what the kills run
// starts as its child process.
const std::map<std::string, void (*)(const robustness::RunOptions&)> kRuns = {
    {"random-player", robustness::RunRandomPlayer},
    {"kills", robustness::RunKills},
    {"unsavable", robustness::RunUnsavable},
    {"played-until-killed", robustness::PlayUntilKilled},
};

}  // namespace

int main(int argc, char** argv) try {
    robustness::RunOptions options;
    std::string run;
    int runs = 1;

    CLI::App arguments("Tries to break Sudsway, by chance that a seed fixes.", "robustness");
    arguments.add_option("RUN", run, "random-player, kills or unsavable")->required();
    arguments.add_option("--seed", options.seed, "Seed of the first run");
    arguments.add_option("--length", options.length, "Game seconds of random play, or the number of kills");
    arguments.add_option("--runs", runs, "Runs, each with the next seed");
    arguments.add_flag("--verbose", options.verbose, "Print each thing done");
    arguments.add_option("--shot", options.shot, "Where a failed run draws its last frame");
    arguments.add_option("--data-dir", options.dataDir, "A data folder to use instead of a fresh one");
    try {
        // CLI11 also leaves by an exception for --help, and its exit prints the text and gives the
        // exit code.
        arguments.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return arguments.exit(help);
    } catch (const CLI::ParseError& error) {
        return arguments.exit(error);
    }
    const auto chosen = kRuns.find(run);
    if (chosen == kRuns.end()) throw playtest::Failure("there is no run called " + run);

    int failed = 0;
    // With --seed 5 and --runs 3 the seeds are 5, 6 and 7, so a failed run can be repeated alone
    // by the seed in its message.
    for (int index = 0; index < runs; ++index, ++options.seed) {
        try {
            chosen->second(options);
        } catch (const std::exception& failure) {
            ++failed;
            fmt::print(stderr, "robustness: {} --seed {}: {}\n", run, options.seed, failure.what());
        }
    }
    if (runs > 1) fmt::print("{} of {} runs failed\n", failed, runs);
    return failed == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "robustness: {}\n", failure.what());
    return 1;
}
