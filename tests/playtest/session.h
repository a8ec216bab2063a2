#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/render/renderer.h"
#include "platform/scene/clock.h"
#include "support/test_app.h"

namespace sudsway::playtest {

/// A step of a playtest did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    /// Empty: a fresh temporary folder.
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::uint64_t seed = 1;
    /// Draws every frame.
    bool render = false;
    int width = 540, height = 960;
    bool realTime = false;
};

/// What the frames cost since the figures were last taken.
struct FrameFigures {
    int frames = 0;
    /// Without the frames that loaded a scene.
    std::vector<float> milliseconds;
    FrameStats worst;
};

/// The game on its own clock, run frame by frame, with whatever holds across its restarts.
class Session {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit Session(Options options = {});
    ~Session();

    app::LocalPublisher& publisher() const { return *game_.publisher; }
    ManualClock& clock() const { return *clock_; }
    void SetAds(AdScript::Behaviour behaviour) { game_.adScript->behaviour = behaviour; }
    /// Whether the runs that are not made yet open from a notification.
    void SetFromNotification(bool tapped) { game_.fromNotification = tapped; }
    /// The level scene plays this level text from now on.
    void SetLevelText(std::string text);
    /// The size in pixels of the window of the runs that are not made yet.
    void SetWindow(int width, int height) {
        options_.width = width;
        options_.height = height;
    }

    /// The App, which exists from the first use on, started or not.
    App& app();
    bool hasBooted() const { return booted_; }

    /// Opens the boot scene, and runs no frame.
    void Launch();
    /// Runs until the level scene shows, or until a pop-up of the boot scene waits for an answer.
    void Boot();
    void Quit();
    void Restart();

    // Each throws Failure as soon as an exception has escaped from a component.
    void Step();
    void Wait(double seconds);
    /// Throws Failure, naming `what`, when `condition` does not hold within `limit` seconds.
    void Until(const std::function<bool()>& condition, std::string_view what, double limit = 120);
    /// Moves the device's and the server's clocks in one frame.
    void JumpClock(double seconds);
    /// The player leaves the game, or comes back to it.
    void SetPaused(bool paused);

    /// Called whenever the game has committed its saves: after every frame, as it pauses or resumes, and as it quits.
    std::function<void()> onCommit;

    void Screenshot(const std::filesystem::path& file);
    FrameFigures TakeFigures() { return std::exchange(figures_, {}); }

private:
    void RunFrame(double seconds);
    Renderer& renderer();
    FrameStats Draw();
    void CheckFaults();

    Options options_;
    std::optional<test::TempDir> tempDir_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    app::GameOptions game_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<App> app_;
    bool booted_ = false;
    FrameFigures figures_;
};

}  // namespace sudsway::playtest
