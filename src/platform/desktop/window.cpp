/*
 * Opens the window through SDL with an OpenGL ES 3.0 context, and turns mouse positions into
 * canvas units. The constructor does the setup in a fixed order: driver and hints, SDL's video
 * part, GL attributes, window, context. A failure after SDL has started goes through Fail, which
 * releases what was made before it throws.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/input/input.h"

namespace sudsway::platform {
namespace {

constexpr int kUsualHeight = 960;
constexpr int kLeastWidth = 180, kLeastHeight = 320;
/// Of the desktop's height, which leaves room for the title bar.
constexpr float kTallestShare = 0.92f;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
void ChooseDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("Cannot open a window: there is no display (DISPLAY is not set)");
    // SDL tries a comma-separated list from left to right, so with both displays Wayland is the
    // fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

glm::ivec2 UsualSize() {
    int height = kUsualHeight;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // A usable height of 1000 gives 920; one of 1080 gives 994, which is cut to 960.
        height = Clamp(RoundToInt(desktop.h * kTallestShare), kLeastHeight, kUsualHeight);
    }
    return {RoundToInt(height * Screen::kWidth / Screen::kMinHeight), height};
}

}  // namespace

Window::Window(const DesktopOptions& options) {
    ChooseDriver();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("Cannot open a window: there is no display ({})", SDL_GetError()));
    }

    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = options.size ? *options.size : UsualSize();
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

Vec2 Window::ToCanvas(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    const Vec2 pixels = PixelSize();
    // Mouse events count points from the top, this counts pixels from the bottom. In a 200 by 400
    // window with 400 by 800 pixels, the event (10, 0) becomes (21, 799), the middle of that
    // point.
    const Vec2 pixel = Vec2{x + 0.5f, points.y - y - 0.5f} * pixels / Vec2(glm::max(points, 1));
    const Rect picture = Screen::FitTo(pixels);
    return (pixel - picture.min) / glm::max(picture.size(), 1.f) * Screen::Size();
}

void Window::Swap() const {
    SDL_GL_SwapWindow(window_);
}

void Window::Fail(std::string_view what) {
    // Read before Close, whose SDL calls could replace the error text.
    const std::string line = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw std::runtime_error(line);
}

// Runs once per window: Fail is called only from the constructor, and when a constructor throws,
// the destructor does not run.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace sudsway::platform
