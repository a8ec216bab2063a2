/*
 * Checks how the desktop host ends on a signal, how it reports a missing display, and how debug
 * console options come and go. The host tests run in child processes that answer through their
 * error output and exit code, which the parent matches. The console tests stay in this process and
 * use a test game.
 */
#include "platform/desktop/desktop.h"

#include <csignal>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/desktop/debug_console.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

using testing::ElementsAre;

/// Sends the process a signal in its third frame.
class Interrupter final : public Component {
public:
    Interrupter(int signal, std::vector<std::string>& calls) : signal_(signal), calls_(calls) {}

private:
    void Update() override {
        if (++frames_ == 3) std::raise(signal_);
    }
    // The frame count in the text shows that no update ran between the signal and the pause.
    void OnApplicationPause(bool paused) override {
        calls_.push_back(fmt::format("paused {} after {}", paused, frames_));
    }
    void OnApplicationQuit() override { calls_.push_back("quit"); }

    int signal_;
    int frames_ = 0;
    // Belongs to the caller, which prints the calls once the game has stopped.
    std::vector<std::string>& calls_;
};

/// These tests change the environment, so each runs in a process of its own.
class DesktopDeathTest : public testing::Test {
    // This style starts the test program anew for each child instead of carrying on from a fork,
    // so no threads or state of the parent get in the way.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[noreturn]] void RunUntilSignal(int signal) {
    // Gives the child a window without needing a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<std::string> calls;
    test::TestApp game;
    game.Spawn().Add<Interrupter>(signal, calls);
    DebugConsole::Init();
    DebugConsole::SetVisible(true);
    Desktop({.size = glm::ivec2{180, 320}}).Run(game.app);
    fmt::print(stderr, "{}", fmt::join(calls, ", "));
    // The exit code carries the faults, so a child that printed the right calls still fails if
    // anything went wrong in it.
    std::_Exit(game.app.faultCount());
}

[[noreturn]] void OpenOn(const char* display) {
    // With the driver and Wayland settings gone, the outcome rests on the display passed in.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", display, 1);
    try {
        const Desktop desktop({});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}", error.what());
    }
    // Exits with 0 even if a window did open; the test then fails because the expected message is
    // absent.
    std::_Exit(0);
}

TEST_F(DesktopDeathTest, RunsWithoutFocusUntilASignalPausesAndQuitsIt) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The closing anchor makes quit the last call, after the pause.
        EXPECT_EXIT(RunUntilSignal(signal), testing::ExitedWithCode(0), "paused true after 3, quit$");
    }
}

TEST_F(DesktopDeathTest, SaysInOneLineThatThereIsNoDisplay) {
    for (const char* display : {"", ":4711"}) {
        // The pattern allows no line break after the message, which holds it to one line.
        EXPECT_EXIT(OpenOn(display), testing::ExitedWithCode(0), "^Cannot open a window: there is no display[^\n]*$");
    }
}

TEST(DebugConsole, ShowsOnlyAfterInit) {
    test::TestApp game;
    // Before Init this has no effect, so the console stays hidden.
    DebugConsole::SetVisible(true);
    EXPECT_FALSE(DebugConsole::IsVisible());
    DebugConsole::Init();
    DebugConsole::SetVisible(true);
    EXPECT_TRUE(DebugConsole::IsVisible());
}

TEST(DebugConsole, OptionsWorkByNameAndEndWithTheirOwners) {
    test::TestApp game;
    int level = 5;
    DebugConsole::AddInt(
        &game.app, "Levels", "Level", [&] { return level; }, [&](int value) { level = value; });
    {
        // Owns the second option for the length of this block. The level goes from 5 to 7 by name
        // and is then doubled to 14.
        Object owner;
        DebugConsole::AddAction(&owner, "Levels", "Double", [&] { level *= 2; });
        DebugConsole::SetValue("Level", 7);
        DebugConsole::Trigger("Double");
        EXPECT_EQ(DebugConsole::Value("Level"), 14);
    }
    // The first option belongs to the game and remains, while the other went with its owner and
    // its name now throws.
    EXPECT_THAT(DebugConsole::Options(), ElementsAre(testing::Field(&DebugOption::name, "Level")));
    EXPECT_THROW(DebugConsole::Trigger("Double"), std::invalid_argument);
}

}  // namespace
}  // namespace sudsway::platform
