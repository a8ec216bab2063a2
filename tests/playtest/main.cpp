/*
 * Turns the command line into Options, runs the script against one Session, and reports through
 * the exit status. The size is checked before the session is built, and the script is read after.
 * An exception from any of these ends up in the handler of main, which prints it to stderr and
 * returns 1.
 */
#include <cstdio>
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "platform/storage/files.h"
#include "playtest/script.h"

namespace {

using namespace sudsway;

std::string ReadScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::optional<std::string> script = ReadFile(file);
    if (!script) throw playtest::Failure("cannot read " + file);
    return *script;
}

void ReadSize(const std::string& size, playtest::Options& options) {
    constexpr int kLargest = 8192;
    char extra = 0;
    // The trailing %c catches leftovers: "540x960" converts 2 fields, "540x960p" 3 and "540" only
    // 1. Five digits at most keep the numbers within an int until the range is checked.
    const bool parsed = std::sscanf(size.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2;
    if (!parsed || std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargest) {
        throw playtest::Failure("--size takes WIDTHxHEIGHT");
    }
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Options options;
    std::string size = "540x960", scriptFile;

    CLI::App arguments("Plays Sudsway from a script, as fast as it can.", "playtest");
    arguments.add_option("--data-dir", options.dataDir, "Folder of the saves; a fresh temporary one by default");
    arguments.add_option("--settings", options.settingsFile, "Settings to lay over the built-in ones");
    arguments.add_option("--seed", options.seed, "Seed of all chance");
    arguments.add_flag("--render", options.render, "Draw every frame, offscreen");
    arguments.add_option("--size", size, "Size of the picture, as WxH");
    arguments.add_flag("--real-time", options.realTime, "Pace the frames by the wall clock");
    arguments.add_option("SCRIPT", scriptFile, "The script, or - for standard input")->required();
    try {
        // Help arrives as an exception too, but counts as success; other parse errors go on to the
        // outer handler.
        arguments.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return arguments.exit(help);
    }
    ReadSize(size, options);

    playtest::Session session(options);
    playtest::RunScript(session, ReadScript(scriptFile));
    // Quitting here rather than leaving it to the destructor lets a fault during shutdown fail the
    // run.
    session.Quit();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return 1;
}
