#pragma once

#include "platform/desktop/desktop.h"

struct SDL_Window;

namespace sudsway::platform {

/// An SDL window whose OpenGL ES 3.0 context is current.
class Window {
public:
    /// Throws, with one line for the player, when there is no display or no GL.
    explicit Window(const DesktopOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    glm::ivec2 PixelSize() const;
    /// From the coordinates of a mouse event to canvas units.
    Vec2 ToCanvas(int x, int y) const;
    void Swap() const;

private:
    [[noreturn]] void Fail(std::string_view what);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace sudsway::platform
