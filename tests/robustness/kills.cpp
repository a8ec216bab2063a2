/*
 * Kills the game again and again over one data folder and checks that its save still loads and
 * holds no lower level than before. The parent starts its own executable as a child, which plays
 * without end and prints the saved values as a JSON line when a commit has changed them. A pipe
 * carries those lines back, and the last whole one is compared with the save once the child is
 * dead. The folder and the values last found pass on to the next kill, so progress adds up over
 * the run.
 */
#include <array>
#include <chrono>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/player_data.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/json.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "robustness/random_player.h"
#include "robustness/runs.h"
#include "support/test_app.h"

namespace sudsway::robustness {
namespace {

using playtest::Failure;
using WallClock = std::chrono::steady_clock;

Json AsJson(const PrefsStore::Values& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return json;
}

/// The saved values as one line, in which a NaN reads as null and so equals itself.
std::string AsLine(const PrefsStore::Values& values) {
    return DumpJson(AsJson(values));
}

// Gives 0 when the line does not parse, has no level or holds one that is not an integer, so a
// save from before the first level counts as the lowest. The iterator is compared only when there
// is a JSON value behind it.
int LevelIn(const std::string& line) {
    const std::optional<Json> json = ParseJson(line);
    const auto level = json ? json->find(core::PlayerData::CurrentLevel.key) : Json::const_iterator();
    return json && level != json->end() && level->is_number_integer() ? level->get<int>() : 0;
}

/// The keys whose values differ, for the message of a failure.
std::string Differences(const std::string& expected, const std::string& found) {
    const Json was = ParseJson(expected).value_or(Json::object()), is = ParseJson(found).value_or(Json::object());
    std::string keys;
    // Goes over both sides, since a key that only one of them holds would be missed from the
    // other.
    for (const Json* side : {&was, &is}) {
        for (const auto& [key, value] : side->items()) {
            const Json& other = side == &was ? is : was;
            const bool same = other.contains(key) && DumpJson(other[key]) == DumpJson(value);
            if (!same && keys.find(key + " ") == std::string::npos) {
                keys += fmt::format("{} (last committed {}, saved {}) ", key,
                                    was.contains(key) ? DumpJson(was[key]) : "none",
                                    is.contains(key) ? DumpJson(is[key]) : "none");
            }
        }
    }
    return keys;
}

/// The game over `folder`, as a process of its own that the run kills, and the lines of saved values it reports.
class Victim {
public:
    Victim(const std::filesystem::path& folder, const std::filesystem::path& log, std::uint64_t seed) {
        std::array<int, 2> pipe{};
        // Exec closes both ends in the child, but not the copy that dup2 makes as its standard
        // output, which does not inherit the flag.
        if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw Failure("cannot make a pipe");
        // Made before the fork, so that the child has little to do but system calls before it
        // turns into the new program.
        const std::string self = std::filesystem::canonical("/proc/self/exe"), seedText = std::to_string(seed);
        pid_ = fork();
        if (pid_ < 0) throw Failure("cannot fork");
        if (pid_ == 0) {
            const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            dup2(pipe[1], STDOUT_FILENO);
            if (logFile >= 0) dup2(logFile, STDERR_FILENO);
            execl(self.c_str(), self.c_str(), "played-until-killed", "--seed", seedText.c_str(), "--data-dir",
                  folder.c_str(), nullptr);
            // Reached only when exec fails. It leaves without running the exit handlers or
            // flushing the buffers copied from the parent, which then sees the pipe end and
            // reports that the game ended by itself.
            _exit(127);
        }
        // While the parent held a write end of its own, the pipe would not end with the child, and
        // the draining in Kill would block for ever.
        close(pipe[1]);
        output_ = pipe[0];
    }

    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;

    ~Victim() {
        // Kill sets the pid to -1, so a victim already killed is left alone here; a signal sent to
        // pid -1 would go to every process this one may signal.
        if (pid_ > 0) Kill();
        close(output_);
    }

    /// Reads what it reports until `deadline`; false when it ended by itself before then.
    bool ReadUntil(WallClock::time_point deadline) {
        while (WallClock::now() < deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WallClock::now());
            pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
            // The cast to milliseconds cuts off the fraction, so with 0.4 ms left the wait would
            // be 0 and the loop would spin; one more makes it sleep. A timeout or an interrupted
            // poll just goes back to the clock.
            if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
            if (!Read()) return false;
        }
        return true;
    }

    // SIGKILL cannot be caught, so the game gets no chance to save on its way out. The wait comes
    // before the draining: once the child is gone, its end of the pipe is closed and Read stops at
    // the end instead of blocking. Without the draining, lines printed just before the kill would
    // be missed and the save would seem further ahead than it was.
    void Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        while (Read()) {
        }
    }

    /// The last values that it reported whole, and how many it reported.
    const std::string& lastLine() const { return last_; }
    int lines() const { return lines_; }

private:
    // Blocks until there is something to read, and returns false at the end of the pipe or on an
    // error. A line can arrive in pieces: after "A\nB" the last line is A, and B waits in pending_
    // for its line break. A line cut short by the kill therefore never counts as reported.
    bool Read() {
        std::array<char, 1 << 16> buffer{};
        const ssize_t count = read(output_, buffer.data(), buffer.size());
        if (count <= 0) return false;
        pending_.append(buffer.data(), static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            last_ = pending_.substr(0, end);
            ++lines_;
        }
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_, last_;
    int lines_ = 0;
};

std::string Tail(const std::filesystem::path& log) {
    const std::string text = ReadFile(log).value_or("");
    constexpr std::size_t kShown = 2000;
    return text.size() > kShown ? text.substr(text.size() - kShown) : text;
}

}  // namespace

void PlayUntilKilled(const RunOptions& options) {
    playtest::Session session({.dataDir = options.dataDir, .seed = options.seed});
    std::string reported;
    session.onCommit = [&] {
        std::string line = AsLine(PrefsStore::All());
        // A commit that leaves the values as they were is not reported, so the parent's count is
        // of changes.
        if (line == reported) return;
        reported = std::move(line);
        std::fwrite(reported.data(), 1, reported.size(), stdout);
        std::fputc('\n', stdout);
        // Output to a pipe is buffered in the process, and a line still in that buffer would die
        // with it.
        std::fflush(stdout);
    };
    session.Boot();
    if (PrefsStore::health() == PrefsStore::Health::StartedFresh) throw Failure("the save did not open");
    RandomPlayer player(session, options);
    for (;;) {
        player.Play(10);
        try {
            playtest::PlayLevels(session, 1, playtest::Style::Good);
        } catch (const Failure&) {
            // Only a fault of the game ends it: the random player may have left a screen the good one cannot read.
            if (session.app().faultCount() > 0) throw;
        }
    }
}

void RunKills(const RunOptions& options) {
    const test::TempDir root;
    const std::filesystem::path folder = root.path() / "data", log = root.path() / "game.log";
    std::mt19937_64 random(options.seed);
    std::string saved = "{}";
    int exact = 0, unreported = 0, highestLevel = 0;
    // Here the length is a number of kills: 2.9 becomes 2, and anything below 1 still gives one
    // kill.
    const int kills = std::max(static_cast<int>(options.length), 1);
    for (int kill = 0; kill < kills; ++kill) {
        // Most kills land in play, some in the boot.
        const double seconds = std::uniform_real_distribution(0.0, 1.0)(random) < 0.2
                                   ? std::uniform_real_distribution(0.0, 0.6)(random)
                                   : std::uniform_real_distribution(0.6, 3.0)(random);
        // Gives the victims of one run different seeds: with seed 3, kill 7 plays with 3007. Runs
        // with neighbouring seeds share none as long as they stay within 1000 kills.
        Victim victim(folder, log, options.seed * 1000 + static_cast<std::uint64_t>(kill));
        const bool lived = victim.ReadUntil(WallClock::now() + std::chrono::milliseconds(std::lround(seconds * 1000)));
        // Done even when the game has ended by itself, so that the process is reaped before its
        // log is read.
        victim.Kill();
        if (!lived) throw Failure(fmt::format("kill {}: the game ended by itself:\n{}", kill, Tail(log)));

        std::string found;
        try {
            platform::PrefsFile file(folder);
            found = AsLine(file.Load());
        } catch (const std::exception& error) {
            throw Failure(
                fmt::format("kill {} after {:.2f} s: the save does not open: {}", kill, seconds, error.what()));
        }
        // A victim killed in its boot may have reported nothing; then the save must match what the
        // previous kill left, or an empty object at the first.
        const std::string& committed = victim.lines() > 0 ? victim.lastLine() : saved;
        if (found == committed) {
            ++exact;
        } else {
            // The kill fell between a commit and its report, so the save may be one step ahead, but never behind.
            ++unreported;
        }
        // The highest level counts too, because a game that opened an old save would report that
        // old level itself: with 5 reached before, a victim that commits and saves 4 matches its
        // own report, yet has lost a level.
        if (LevelIn(found) < std::max(LevelIn(committed), highestLevel)) {
            throw Failure(
                fmt::format("kill {} after {:.2f} s lost a level: {}", kill, seconds, Differences(committed, found)));
        }
        if (options.verbose) {
            fmt::print(stderr, "kill {} after {:.2f} s, {} commits, level {}{}\n", kill, seconds, victim.lines(),
                       LevelIn(found), found == committed ? "" : ": " + Differences(committed, found));
        }
        highestLevel = std::max(highestLevel, LevelIn(found));
        saved = found;
    }
    // The saved level counts from 0, the printed one from 1.
    fmt::print("{} kills: the save held what was last committed {} times, and was a step ahead {} times; level {}\n",
               kills, exact, unreported, highestLevel + 1);
}

}  // namespace sudsway::robustness
