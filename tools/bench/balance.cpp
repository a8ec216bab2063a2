#include <algorithm>
#include <functional>

#include <fmt/ranges.h>

#include "bench/bench.h"
#include "bench/level_figures.h"

namespace sudsway::bench {
namespace {

constexpr double kShortestRun = 30, kLongestRun = 75;
constexpr float kLeastGainFromAiming = 1.5f;
constexpr int kFirstCarLevel = 12;
/// The best distance stands still for fewer levels than this.
constexpr int kRecordPatience = 6;

/// Prints a rule, and the levels that break it. `holds` takes a level's index, from `first` on.
void PrintRule(std::string_view rule, int first, const std::function<bool(int)>& holds) {
    std::vector<int> broken;
    for (int index = first; index < kCampaignLevels; ++index) {
        if (!holds(index)) broken.push_back(index + 1);
    }
    fmt::print("{:<70}{}\n", rule, broken.empty() ? "holds" : fmt::format("BROKEN in {}", fmt::join(broken, ", ")));
}

void PrintTable(const CampaignFigures& idle, const CampaignFigures& good, const CampaignFigures& ads) {
    constexpr auto kColumns = " | secs  earned tiers buys  best cars";
    fmt::print("      | {:<34} | {:<34} | ads\nlevel{}{}{}\n", "idle", "good", kColumns, kColumns, kColumns);
    for (int index = 0; index < kCampaignLevels; ++index) {
        fmt::print("{:>5}", index + 1);
        for (const LevelFigures& level : {idle[index], good[index], ads[index]}) {
            fmt::print(" | {:>4.1f} {:>7.0f} {:>+5} {:>4} {:>5.0f} {:>4}", level.seconds, level.earned,
                       level.tiersGained, level.upgrades, level.bestDistance, level.carsWashed);
        }
        fmt::print("\n");
    }
    fmt::print("\n");
}

/// Plays the campaign in each style on one set of remote values, and prints its table and rules.
void PrintCampaign(std::uint64_t seed, RemoteValues values) {
    const CampaignFigures idle = MeasureCampaign(playtest::Style::Idle, seed, values);
    const CampaignFigures good = MeasureCampaign(playtest::Style::Good, seed, values);
    const CampaignFigures ads = MeasureCampaign(playtest::Style::Ads, seed, values);
    PrintTable(idle, good, ads);

    PrintRule(fmt::format("a run lasts {} to {} seconds before the ending", kShortestRun, kLongestRun), 0, [&](int i) {
        const auto [shortest, longest] = std::minmax({idle[i].seconds, good[i].seconds, ads[i].seconds});
        return shortest >= kShortestRun && longest <= kLongestRun;
    });
    PrintRule(fmt::format("good earns at least {} times what idle does", kLeastGainFromAiming), 0,
              [&](int i) { return good[i].earned >= kLeastGainFromAiming * idle[i].earned; });
    PrintRule("good raises the washer's tier", 0, [&](int i) { return good[i].tiersGained > 0; });
    PrintRule("good buys an upgrade at least every second level", 1,
              [&](int i) { return good[i - 1].upgrades + good[i].upgrades > 0; });
    // A washed car ends its runway, and the game writes the car's place as the best distance, without the lines that
    // a checkpoint skipped: the car is the record then, even where the number falls.
    PrintRule(fmt::format("good's best distance grows, or it washes a car, within any {} levels", kRecordPatience),
              kRecordPatience, [&](int i) {
                  const LevelFigures &now = good[i], &before = good[i - kRecordPatience];
                  return now.bestDistance > before.bestDistance || now.carsWashed > before.carsWashed;
              });
    const std::string carRule = fmt::format("good has washed a car by level {}", kFirstCarLevel);
    if (std::ranges::none_of(good, &LevelFigures::carWashOn)) {
        fmt::print("{:<70}{}\n", carRule, "none comes: the car wash is off");
    } else {
        PrintRule(carRule, kFirstCarLevel - 1, [&](int i) { return good[i].carsWashed > 0; });
    }
}

}  // namespace

void PrintBalance(const Options& options) {
    const std::uint64_t seed = options.seed;
    fmt::print("On the local publisher's values\n\n");
    PrintCampaign(seed, RemoteValues::local);
    fmt::print("\nOn the built-in defaults\n\n");
    PrintCampaign(seed, RemoteValues::builtIn);
}

}  // namespace sudsway::bench
