#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/allocations.h"
#include "bench/bench.h"
#include "core/flow/game_manager.h"
#include "platform/text/json.h"
#include "playtest/dump.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace sudsway::bench {
namespace {

using playtest::Session;

/// The search for the busiest level draws one frame in this many of every run.
constexpr int kFramesBetweenSamples = 60;
/// A run's first second still fills its pools and springs its counters.
constexpr int kSettlingFrames = 60;
/// The menu's steady frames that are counted after a run, and the run's that are looked into for their allocations.
constexpr int kCountedMenuFrames = 300, kNotedFrames = 300;
/// Allocations in a steady frame: next to nothing. The driver's steering asks for what lies ahead once a frame, and
/// that is one; the frames in which bottles fill and effects start take a few more. Drawn on software GL, a frame that
/// first shows a shader also counts what the GL allocates to compile it.
constexpr double kSteadyAllocations = 2, kSteadyAllocationsAtWorst = 20;

void PrintBudget(std::string_view what, double measure, double budget) {
    fmt::print("{:<54}{:>10.6g} of {:<8}{}\n", what, std::round(measure * 100) / 100, budget,
               measure <= budget ? "holds" : "OVER");
}

Json Measures(Session& session) {
    return Json::parse(playtest::Dump(session));
}

void BootAt(Session& session, int levelIndex) {
    playtest::RunScript(session, fmt::format("pref int CurrentLevel {}\nboot", levelIndex));
}

bool IsRunning() {
    return core::GameManager::Instance && core::GameManager::Instance->LevelStarted;
}

/// Starts the level of the menu, plays its run, calling `afterFrame` after each frame with the frame's number and
/// how much it allocated, and then plays on to the next level's menu.
void PlayLevel(Session& session, const std::function<void(int, std::uint64_t)>& afterFrame) {
    playtest::StartLevel(session);
    for (int frame = 0; IsRunning(); ++frame) {
        const std::uint64_t before = AllocationCount();
        playtest::SteerFrame(session, playtest::Style::Good);
        afterFrame(frame, AllocationCount() - before);
    }
    playtest::PlayLevels(session, 1, playtest::Style::Good);
}

/// What the steady frames of a run allocated, in the order of the frames.
std::vector<double> PlayCountingAllocations(Session& session) {
    std::vector<double> allocations;
    PlayLevel(session, [&](int frame, std::uint64_t allocated) {
        if (frame >= kSettlingFrames) allocations.push_back(static_cast<double>(allocated));
    });
    return allocations;
}

/// What the steady frames of the menu allocate, once it has settled.
std::vector<double> WaitCountingAllocations(Session& session) {
    for (int frame = 0; frame < kSettlingFrames; ++frame) session.Step();
    std::vector<double> allocations;
    for (int frame = 0; frame < kCountedMenuFrames; ++frame) {
        const std::uint64_t before = AllocationCount();
        session.Step();
        allocations.push_back(static_cast<double>(AllocationCount() - before));
    }
    return allocations;
}

void PrintAllocationBudgets(std::string_view where, std::vector<double> allocations) {
    std::ranges::sort(allocations);
    const auto at = [&](std::size_t percent) {
        return allocations.empty() ? 0 : allocations[(allocations.size() - 1) * percent / 100];
    };
    PrintBudget(fmt::format("allocations in a steady {} frame, median", where), at(50), kSteadyAllocations);
    PrintBudget(fmt::format("allocations in a steady {} frame, 95th percentile", where), at(95),
                kSteadyAllocationsAtWorst);
}

/// The index of the busiest level, searched for in a process of its own, so that its drawing does not count towards
/// the memory of this one.
int BusiestLevel(std::uint64_t seed) {
    const std::string command =
        fmt::format("'{}' busiest --seed {}", std::filesystem::read_symlink("/proc/self/exe").string(), seed);
    std::FILE* search = popen(command.c_str(), "r");
    if (!search) throw std::runtime_error("cannot search for the busiest level");
    std::array<char, 256> line{};
    const bool read = std::fgets(line.data(), line.size(), search) != nullptr;
    int number = 0;
    if (pclose(search) != 0 || !read || std::sscanf(line.data(), "Level %d", &number) != 1)
        throw std::runtime_error("the search for the busiest level failed");
    fmt::print("{}", line.data());
    return number - 1;
}

/// What a level cost, from its menu to the next level's.
struct LevelRun {
    Json measures;
    /// Of each steady frame of the run, and of the next level's menu.
    std::vector<double> allocations, menuAllocations;
};

int LevelIndexOf(const Options& options) {
    return options.level > 0 ? options.level - 1 : BusiestLevel(options.seed);
}

/// Plays the level that `options` name, or else the busiest, and waits on the next level's menu.
LevelRun PlayLevelOf(const Options& options, const playtest::Options& sessionOptions) {
    const int index = LevelIndexOf(options);
    fmt::print("Level {}, {}\n", index + 1, sessionOptions.render ? "drawn at 540 x 960" : "not drawn");
    Session session(sessionOptions);
    BootAt(session, index);
    session.TakeFigures();
    LevelRun run;
    run.allocations = PlayCountingAllocations(session);
    run.measures = Measures(session);
    run.menuAllocations = WaitCountingAllocations(session);
    return run;
}

void PrintAllocationBudgets(const LevelRun& run) {
    PrintAllocationBudgets("run", run.allocations);
    PrintAllocationBudgets("menu", run.menuAllocations);
}

double SecondsToFirstFrame(std::uint64_t seed) {
    const auto start = std::chrono::steady_clock::now();
    Session session({.seed = seed, .render = true});
    session.Launch();
    session.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void PrintBusiestLevel(const Options& options) {
    constexpr int kWidth = 540, kHeight = 960;
    const std::unique_ptr<Renderer> renderer = Renderer::Offscreen();
    int busiest = 0;
    FrameStats most;
    for (int index = 0; index < kCampaignLevels; ++index) {
        Session session({.seed = options.seed});
        BootAt(session, index);
        FrameStats worst;
        PlayLevel(session, [&](int frame, std::uint64_t) {
            if (frame % kFramesBetweenSamples != 0) return;
            const FrameStats stats = renderer->Draw(kWidth, kHeight);
            worst = {std::max(worst.drawCalls, stats.drawCalls), std::max(worst.triangles, stats.triangles)};
        });
        if (worst.triangles > most.triangles) std::tie(busiest, most) = std::pair(index, worst);
    }
    fmt::print("Level {} is the busiest: {} triangles and {} draw calls in a frame at most\n", busiest + 1,
               most.triangles, most.drawCalls);
}

void PrintSimulationBudgets(const Options& options) {
    const LevelRun run = PlayLevelOf(options, {.seed = options.seed});
    PrintBudget("a frame, median, ms", run.measures["frame_ms"]["p50"], 0.4);
    PrintBudget("loading the next level's scene, ms", run.measures["load_ms"], 50);
    PrintBudget("memory, MB", run.measures["rss_mb"], 120);
    PrintAllocationBudgets(run);
}

void PrintDrawingBudgets(const Options& options) {
    // First, while no mesh or font is made yet.
    PrintBudget("launch to the first drawn frame, s", SecondsToFirstFrame(options.seed), 1);
    const LevelRun run = PlayLevelOf(options, {.seed = options.seed, .render = true});
    PrintBudget("a frame, 95th percentile, ms", run.measures["frame_ms"]["p95"], 16.7);
    PrintBudget("draw calls, worst frame", run.measures["draw_calls"], 150);
    PrintBudget("triangles, worst frame", run.measures["triangles"], 120'000);
    PrintBudget("memory, MB", run.measures["rss_mb"], 400);
    PrintAllocationBudgets(run);
}

void PrintWhereFramesAllocate(const Options& options) {
    constexpr int kShownSites = 30;
    const int index = LevelIndexOf(options);
    Session session({.seed = options.seed, .render = true});
    BootAt(session, index);
    int noted = 0;
    PlayLevel(session, [&](int frame, std::uint64_t) {
        if (frame >= kSettlingFrames && noted < kNotedFrames) ++noted;
        NoteAllocationSites(IsRunning() && frame >= kSettlingFrames - 1 && noted < kNotedFrames);
    });
    fmt::print("Level {}, drawn at 540 x 960: ", index + 1);
    PrintAllocationSites(noted, kShownSites);

    for (int frame = 0; frame < kSettlingFrames; ++frame) session.Step();
    NoteAllocationSites(true);
    for (int frame = 0; frame < kNotedFrames; ++frame) session.Step();
    fmt::print("\nThe next level's menu: ");
    PrintAllocationSites(kNotedFrames, kShownSites);
}

void PrintMemoryGrowth(const Options& options) {
    constexpr int kEarly = 20, kLate = 200;
    constexpr double kAllowedGrowth = 1.1;
    Session session({.seed = options.seed});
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
