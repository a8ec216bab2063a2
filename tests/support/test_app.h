#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"

namespace sudsway::test {

/// A fresh folder that is removed with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Collects the log for as long as it lives, and prints it when the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines() const;
    /// How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

/// An App on a manual clock that runs at 60 frames a second. The test fails when an exception escapes into the host.
/// For a restart, make a second one over the same data folder after the first is gone.
class TestApp {
public:
    static constexpr double kFrame = 1.0 / 60;

    LogCapture log;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    App app;
    /// For a test that provokes faults.
    int expectedFaults = 0;

    explicit TestApp(AppConfig config = {});
    ~TestApp();

    /// Builds and wakes a node at the top of the tree.
    Node& Spawn(const Template& build = [](Node&) {});

    void Step(int frames = 1);
    void Run(double seconds);
    /// Runs until `condition` holds; false when it does not within `seconds` of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Likewise with frames paced by the wall clock, for real sockets and threads.
    [[nodiscard]] bool RunInRealTimeUntil(const std::function<bool()>& condition, double seconds = 20);
};

}  // namespace sudsway::test
