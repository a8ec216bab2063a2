/*
 * Runs the main loop: handle SDL events, step the app, draw if needed, then sleep until the next
 * frame is due. Mouse and key events go to the debug console while it is visible and otherwise to
 * the game, with pointer_ as the shared mouse position in canvas units. Losing the focus pauses
 * the app, and a paused app is drawn only when stale_ says that the window needs it.
 */
#include "platform/desktop/desktop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/desktop/console_view.h"
#include "platform/desktop/debug_console.h"
#include "platform/desktop/window.h"
#include "platform/input/input.h"
#include "platform/render/screen_capture.h"
#include "platform/scene/app.h"

namespace sudsway::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// How often a paused app looks for events.
constexpr int kPausedFrameRate = 20;

/// Notes SIGINT and SIGTERM while it lives.
class QuitSignals {
public:
    // Clears the shared flag first, so that a signal noted by an earlier instance does not end
    // this run.
    QuitSignals() {
        received_ = false;
        struct sigaction action {};
        action.sa_handler = [](int) { received_ = true; };
        // System calls that the signal interrupts are restarted where possible instead of failing
        // with EINTR.
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, &previousInterrupt_);
        sigaction(SIGTERM, &action, &previousTerminate_);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals() {
        // Puts back the handlers found at construction, so signals regain their former effect.
        sigaction(SIGINT, &previousInterrupt_, nullptr);
        sigaction(SIGTERM, &previousTerminate_, nullptr);
    }

    bool received() const { return received_; }

private:
    // Static, since a signal handler is a plain function with no object to write to. It only
    // stores here, and Run polls the flag.
    static inline std::atomic<bool> received_;
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

// Characters arrive as SDL_TEXTINPUT, so other keys are ignored here. Key repeats do pass, so
// holding Backspace goes on deleting.
void QueueEditingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: Input::QueueKey({KeyStroke::Kind::Backspace}); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::QueueKey({KeyStroke::Kind::Enter}); break;
        case SDLK_ESCAPE: Input::QueueKey({KeyStroke::Kind::Escape}); break;
    }
}

}  // namespace

// Defined here so that desktop.h needs neither SDL nor the window's header.
class Desktop::Shell {
public:
    explicit Shell(const DesktopOptions& options) : window_(options), renderer_(options.quality) {}

    void Run(App& app);

private:
    void Handle(const SDL_Event& event, App& app);
    void HandleWindow(const SDL_WindowEvent& event, App& app);
    void SendToGame(const SDL_Event& event);
    void LiftFinger();
    void Draw(float seconds);

    // Members are built in this order, so signals are noted before the window opens, and the
    // renderer is destroyed before the window.
    QuitSignals signals_;
    Window window_;
    Renderer renderer_;
    /// Only while the console is shown.
    std::optional<ConsoleView> console_;
    Vec2 pointer_{0};
    bool fingerDown_ = false;
    /// Whether the window needs drawing even though the app is paused.
    bool stale_ = true;
};

void Desktop::Shell::Run(App& app) {
    app.MakeCurrent();
    // The lambda holds this, so the capture must not be used after the Shell is gone.
    const auto photograph = [this](PhotoOptions options) { return renderer_.Photograph(window_.PixelSize(), options); };
    app.Provide<ScreenCapture>(std::make_shared<ScreenCapture>(ScreenCapture{photograph}));
    Screen::FitTo(window_.PixelSize());
    auto lastFrame = SteadyClock::now();
    auto due = lastFrame;
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, app);
        if (app.quitRequested() || signals_.received()) break;

        const auto now = SteadyClock::now();
        // The exchange yields the previous pass's time and stores the new one, so the step covers
        // the whole last pass, its sleep included.
        const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
        app.Step(seconds);
        // The exchange comes first so that stale_ is cleared even when the app is running and
        // would be drawn anyway.
        if (std::exchange(stale_, false) || !app.isPaused()) Draw(seconds);

        // A late frame is not made up for.
        const int rate = app.isPaused() ? kPausedFrameRate : app.targetFrameRate;
        // At 60 frames a second due moves on by about 16.7 ms. A rate of 0 or less adds nothing,
        // so the loop does not wait.
        if (rate > 0) due += std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
        due = std::max(due, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    app.Quit();
}

// A return ends the event here; a break hands it on to the console or the game below.
void Desktop::Shell::Handle(const SDL_Event& event, App& app) {
    switch (event.type) {
        case SDL_QUIT: app.RequestQuit(); return;
        case SDL_WINDOWEVENT: HandleWindow(event.window, app); return;
        case SDL_MOUSEMOTION: pointer_ = window_.ToCanvas(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without this, letting go of the right button would lift a finger that the left one
            // still holds down.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            pointer_ = window_.ToCanvas(event.button.x, event.button.y);
            // Without a window manager the focus may never come back, but a click shows that the player has.
            if (event.type == SDL_MOUSEBUTTONDOWN) app.SetPaused(false);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym != SDLK_F1) break;
            // A held F1 sends repeats, which would switch the console on and off.
            if (!event.key.repeat) DebugConsole::SetVisible(!DebugConsole::IsVisible());
            // The console takes the mouse from here on, so the game would miss the button coming
            // up.
            if (DebugConsole::IsVisible()) LiftFinger();
            return;
    }

    // A paused game gets no input. The view is created in Draw, so events between showing the
    // console and its first frame are dropped.
    if (!DebugConsole::IsVisible()) {
        if (!app.isPaused()) SendToGame(event);
    } else if (console_) {
        console_->Handle(event, pointer_);
    }
}

void Desktop::Shell::HandleWindow(const SDL_WindowEvent& event, App& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Ends a drag now, since a release that comes during the pause is not passed to the
            // game.
            LiftFinger();
            app.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetPaused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Now, so that this frame's layout is for the new shape.
            Screen::FitTo(window_.PixelSize());
            stale_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: stale_ = true; break;
    }
}

void Desktop::Shell::SendToGame(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            fingerDown_ = true;
            Input::QueuePress(pointer_);
            break;
        case SDL_MOUSEMOTION:
            // Hovering has no counterpart on a touch screen, so moves count only while the button
            // is held.
            if (fingerDown_) Input::QueueMove(pointer_);
            break;
        case SDL_MOUSEBUTTONUP: LiftFinger(); break;
        case SDL_TEXTINPUT: Input::QueueKey({KeyStroke::Kind::Text, event.text.text}); break;
        case SDL_KEYDOWN: QueueEditingKey(event.key.keysym.sym); break;
    }
}

void Desktop::Shell::LiftFinger() {
    // Button up, focus loss and F1 all come here; testing and clearing the flag together gives one
    // release per press.
    if (std::exchange(fingerDown_, false)) Input::QueueRelease(pointer_);
}

void Desktop::Shell::Draw(float seconds) {
    if (DebugConsole::IsVisible()) {
        if (!console_) console_.emplace();
        // This may hide the console, but the view lives until the next Draw, so Submit below can
        // still use it.
        console_->Update(seconds);
    } else {
        // Dropping the view discards ImGui's state, so the console starts afresh when it is next
        // shown.
        console_.reset();
    }
    const glm::ivec2 size = window_.PixelSize();
    renderer_.Draw(size.x, size.y, [this](DrawList& list) {
        if (console_) console_->Submit(list);
    });
    window_.Swap();
}

Desktop::Desktop(const DesktopOptions& options) : shell_(std::make_unique<Shell>(options)) {}

// Defaulted here because unique_ptr can destroy a Shell only where the class is complete.
Desktop::~Desktop() = default;

void Desktop::Run(App& app) {
    shell_->Run(app);
}

}  // namespace sudsway::platform
