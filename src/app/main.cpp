/*
 * Runs the desktop program: it reads the command line, gathers the game's options, opens the
 * window and hands the game to it until the run ends. A failure on the way ends as one line on the
 * error stream and exit code 1.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/game.h"
#include "platform/audio/audio_device.h"
#include "platform/desktop/desktop.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks. With the value "data",
    // the saves go below HOME just as if it were unset.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "sudsway";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder for the saves; name one with --data-dir");
    return std::filesystem::path(home) / ".local/share/sudsway";
}

}  // namespace

// The try block spans the whole function, so the game and the window are already destroyed when
// the handler prints.
int main(int argc, char** argv) try {
    using namespace sudsway;
    std::filesystem::path dataDir, settingsFile;
    bool fromNotification = false;

    CLI::App arguments("Sudsway: run, spray, and make everything shine. Drag to steer.", "sudsway");
    arguments.set_version_flag("--version", fmt::format("Sudsway {}", app::kVersion));
    arguments.add_option("--data-dir", dataDir, "Folder of the saves; $XDG_DATA_HOME/sudsway by default");
    arguments.add_option("--settings", settingsFile, "Settings to lay over the built-in ones");
    arguments.add_flag("--from-notification", fromNotification, "Open as if by a tap on a notification that is due");
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. They print their text and exit with
        // 0, while a real parse error is no CLI::Success and goes to the handler at the end.
        return arguments.exit(request);
    }

    // The settings are loaded before the window exists, so a malformed file is reported without a
    // window flashing up.
    const app::GameOptions options{
        .settings = app::LoadSettings(settingsFile),
        .dataDir = dataDir.empty() ? DefaultDataFolder() : dataDir,
        .seed = std::random_device()(),
        .fromNotification = fromNotification,
    };
    // The window outlives the game, whose sound ends with it.
    Desktop desktop({.title = "Sudsway", .quality = options.settings.graphics});
    const std::unique_ptr<App> game = app::MakeGame(options);
    OpenAudioDevice();
    app::StartGame(*game);
    desktop.Run(*game);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "sudsway: {}\n", failure.what());
    return 1;
}
