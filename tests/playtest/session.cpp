/*
 * Drives the game one frame at a time on a clock that moves only when told to. The App is made on
 * first use and started by Launch; after that, Step, Wait, Until and JumpClock all advance it
 * through RunFrame, which also keeps the figures and checks for faults. Quit destroys the App but
 * leaves the game options, clock and data folder, so the next run finds the same saves.
 */
#include "playtest/session.h"

#include <chrono>
#include <thread>

#include "core/flow/game_manager.h"
#include "core/flow/loading_canvas.h"
#include "platform/audio/audio_device.h"
#include "platform/input/input.h"
#include "platform/render/screen_capture.h"
#include "platform/text/hashes.h"
#include "playtest/finger.h"

namespace sudsway::playtest {

using WallClock = std::chrono::steady_clock;

Session::Session(Options options) : options_(std::move(options)) {
    game_.settings = app::LoadSettings(options_.settingsFile);
    // Frames that are timed are drawn without multisampling, as on a slow machine.
    if (options_.render) game_.settings.graphics.msaaSamples = 0;
    // The temporary folder belongs to the session, not to a run, so it survives Restart.
    game_.dataDir = options_.dataDir.empty() ? tempDir_.emplace().path() : options_.dataDir;
    game_.seed = options_.seed;
    game_.clock = clock_;
    game_.adScript = std::make_shared<AdScript>();
    game_.entropy = std::make_shared<SeededEntropy>(options_.seed);
    // A real server checks the time of what it is sent.
    if (options_.realTime) clock_->unixSeconds = static_cast<double>(SystemClock().UnixMilliseconds()) / 1000;
}

Session::~Session() = default;

void Session::SetLevelText(std::string text) {
    game_.testLevel->text = std::move(text);
}

App& Session::app() {
    if (!app_) {
        app_ = app::MakeGame(game_);
        // Only frames paced by the wall clock sound right, so only they are heard.
        if (options_.realTime) OpenAudioDevice();
        Screen::FitTo({options_.width, options_.height});
        // The renderer is only asked for when a photo is taken, so a run that draws nothing need
        // not create one.
        const auto photograph = [this](PhotoOptions options) {
            return renderer().Photograph({options_.width, options_.height}, options);
        };
        app_->Provide<ScreenCapture>(std::make_shared<ScreenCapture>(ScreenCapture{photograph}));
    }
    return *app_;
}

void Session::Launch() {
    if (std::exchange(booted_, true)) throw Failure("the game is running already");
    app::StartGame(app());
}

void Session::Boot() {
    Launch();
    Until(
        [this] {
            // On the boot scene a visible button means a pop-up is waiting, and no further frames
            // would get past it.
            if (app_->scene().buildIndex() == core::kBootScene) return !VisibleButtons().empty();
            return core::LoadingCanvas::instance && !core::LoadingCanvas::instance->isActiveAndEnabled();
        },
        "the level to load");
}

void Session::Quit() {
    if (!app_) return;
    app_->Quit();
    // Faults are checked while the App still exists, and before the commit is announced.
    CheckFaults();
    if (onCommit) onCommit();
    app_.reset();
    booted_ = false;
}

void Session::Restart() {
    Quit();
    // A second run must not replay the first one's luck.
    ++game_.seed;
    Boot();
}

void Session::Step() {
    RunFrame(kFrame);
}

void Session::Wait(double seconds) {
    // Rounds to whole frames: 0.1 s makes 6, and less than half a frame makes none.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Step();
}

void Session::Until(const std::function<bool()>& condition, std::string_view what, double limit) {
    // The condition is tested before the limit, so it may already hold without a frame, or come
    // true on the last one. The wait is in game time, not wall time.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limit) throw Failure(fmt::format("waited {} s for {}", limit, what));
        Step();
    }
}

void Session::JumpClock(double seconds) {
    // A running game lives through the jump as one long frame; before that, only the clock moves
    // and the game starts later.
    if (booted_) {
        RunFrame(seconds);
    } else {
        clock_->unixSeconds += seconds;
    }
}

void Session::SetPaused(bool paused) {
    if (!booted_) throw Failure("the game has not booted");
    app_->SetPaused(paused);
    CheckFaults();
    if (onCommit) onCommit();
}

void Session::RunFrame(double seconds) {
    if (!booted_) throw Failure("the game has not booted");
    const auto start = WallClock::now();
    const int loads = app_->scene().loadCount();

    // The clock moves first, so that the frame already sees the new time.
    clock_->unixSeconds += seconds;
    app_->Step(seconds);
    if (options_.render) {
        const FrameStats stats = Draw();
        // Each maximum is kept separately, so the two may come from different frames.
        figures_.worst = {std::max(figures_.worst.drawCalls, stats.drawCalls),
                          std::max(figures_.worst.triangles, stats.triangles)};
    }

    ++figures_.frames;
    const std::chrono::duration<float, std::milli> elapsed = WallClock::now() - start;
    // A frame that loaded a scene still counts in frames, but its time would distort the
    // percentiles.
    if (app_->scene().loadCount() == loads) figures_.milliseconds.push_back(elapsed.count());
    CheckFaults();
    if (onCommit) onCommit();
    // Sleeps for what is left of the frame, after its cost was measured. A late frame does not
    // sleep, and the next is not shortened to catch up.
    if (options_.realTime) std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame));
}

Renderer& Session::renderer() {
    if (!renderer_) renderer_ = Renderer::Offscreen(game_.settings.graphics);
    return *renderer_;
}

FrameStats Session::Draw() {
    const FrameStats stats = renderer().Draw(options_.width, options_.height);
    // Finishing here puts this work inside the time that RunFrame measures.
    renderer_->Finish();
    return stats;
}

void Session::Screenshot(const std::filesystem::path& file) {
    app();
    // Draws afresh, so it works without the render option; it also creates the renderer used
    // below, and leaves the figures alone.
    Draw();
    if (!SavePng(renderer_->Capture(), file)) throw Failure(fmt::format("cannot write {}", file.string()));
}

void Session::CheckFaults() {
    if (app_->faultCount() > 0) throw Failure("a component threw");
}

}  // namespace sudsway::playtest
