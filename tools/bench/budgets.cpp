#include <chrono>

#include "bench/bench.h"
#include "platform/text/json.h"
#include "playtest/dump.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace sudsway::bench {
namespace {

using playtest::Session;

void PrintBudget(std::string_view what, double measure, double budget) {
    fmt::print("{:<50}{:>10.6g} of {:<8}{}\n", what, std::round(measure * 100) / 100, budget,
               measure <= budget ? "holds" : "OVER");
}

Json Measures(Session& session) {
    return Json::parse(playtest::Dump(session));
}

void BootAt(Session& session, int levelIndex) {
    playtest::RunScript(session, fmt::format("pref int CurrentLevel {}\nboot", levelIndex));
}

/// The index of the level whose scene has the most nodes.
int BusiestLevel(std::uint64_t seed) {
    std::vector<int> nodes;
    for (int index = 0; index < kCampaignLevels; ++index) {
        Session session({.seed = seed});
        BootAt(session, index);
        nodes.push_back(Measures(session)["nodes"]);
    }
    return static_cast<int>(std::ranges::max_element(nodes) - nodes.begin());
}

/// The measures of a run of the busiest level.
Json PlayBusiestLevel(const playtest::Options& options) {
    const int index = BusiestLevel(options.seed);
    fmt::print("Level {}, the busiest, {}\n", index + 1, options.render ? "drawn at 540 x 960" : "not drawn");
    Session session(options);
    BootAt(session, index);
    session.TakeFigures();
    playtest::PlayLevels(session, 1, playtest::Style::Good);
    return Measures(session);
}

double SecondsToFirstFrame(std::uint64_t seed) {
    const auto start = std::chrono::steady_clock::now();
    Session session({.seed = seed, .render = true});
    session.Launch();
    session.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void PrintSimulationBudgets(std::uint64_t seed) {
    const Json measures = PlayBusiestLevel({.seed = seed});
    PrintBudget("a frame, median, ms", measures["frame_ms"]["p50"], 0.4);
    PrintBudget("loading the next level's scene, ms", measures["load_ms"], 50);
    PrintBudget("memory, MB", measures["rss_mb"], 120);
}

void PrintDrawingBudgets(std::uint64_t seed) {
    // First, while no mesh or font is made yet.
    PrintBudget("launch to the first drawn frame, s", SecondsToFirstFrame(seed), 1);
    const Json measures = PlayBusiestLevel({.seed = seed, .render = true});
    PrintBudget("a frame, 95th percentile, ms", measures["frame_ms"]["p95"], 16.7);
    PrintBudget("draw calls, worst frame", measures["draw_calls"], 150);
    PrintBudget("triangles, worst frame", measures["triangles"], 120'000);
    PrintBudget("memory, MB", measures["rss_mb"], 400);
}

void PrintMemoryGrowth(std::uint64_t seed) {
    constexpr int kEarly = 20, kLate = 200;
    constexpr double kAllowedGrowth = 1.1;
    Session session({.seed = seed});
    session.Boot();
    const auto megabytesAfter = [&](int levels) -> double {
        for (int played = 0; played < levels; ++played) {
            playtest::PlayLevels(session, 1, playtest::Style::Good);
            // The driver's own record of frame times is not the game's memory.
            session.TakeFigures();
        }
        return Measures(session)["rss_mb"];
    };
    const double early = megabytesAfter(kEarly);
    const double late = megabytesAfter(kLate - kEarly);
    fmt::print("Memory is {:.0f} MB after level {} and {:.0f} MB after level {}\n", early, kEarly, late, kLate);
    PrintBudget("the later over the earlier", late / early, kAllowedGrowth);
}

}  // namespace sudsway::bench
