/*
 * Gives a test its surroundings: a temporary folder, a log that is kept for failures, and an app
 * moved on by hand. The run methods all go through Step, which moves the clock and the app by the
 * same frame length.
 */
#include "support/test_app.h"

#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace sudsway::test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "sudsway-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the string must be writable.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LogCapture::LogCapture()
    : previous_(Log::Redirect([this](LogLevel, std::string_view line) {
          const std::scoped_lock lock(mutex_);
          lines_.emplace_back(line);
      })) {}

LogCapture::~LogCapture() {
    Log::Redirect(std::move(previous_));
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : lines_) fmt::print(stderr, "log: {}\n", line);
}

std::vector<std::string> LogCapture::lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

int LogCapture::Count(std::string_view part) const {
    return std::ranges::count_if(lines(), [&](const std::string& line) { return line.find(part) != line.npos; });
}

TestApp::TestApp(AppConfig config) : app(std::move(config)) {
    app.Provide<IClock>(clock);
}

TestApp::~TestApp() {
    // Quitting first lets faults raised on the way out count as well. `log` outlives this body, so
    // a mismatch here also prints the log.
    app.Quit();
    EXPECT_EQ(app.faultCount(), expectedFaults) << "exceptions escaped into the host";
}

Node& TestApp::Spawn(const Template& build) {
    app.MakeCurrent();
    return Instantiate(build);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock->unixSeconds += kFrame;
        app.Step(kFrame);
    }
}

void TestApp::Run(double seconds) {
    // Rounding absorbs floating-point error: 0.5 seconds gives 30 frames.
    Step(RoundToInt(seconds / kFrame));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds runs none.
    for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrame) Step();
    return condition();
}

bool TestApp::RunInRealTimeUntil(const std::function<bool()>& condition, double seconds) {
    for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrame) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
        Step();
    }
    return condition();
}

}  // namespace sudsway::test
