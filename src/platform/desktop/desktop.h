#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/renderer.h"

namespace sudsway::platform {

struct DesktopOptions {
    std::string title;
    /// Without one: 540 by 960, or less on a small screen.
    std::optional<glm::ivec2> size;
    GraphicsQuality quality;
};

/// Runs an App in a resizable window, with the mouse as the finger. There is one at a time.
class Desktop {
public:
    /// Opens the window. Throws, with one line for the player, when there is no display or no GL.
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();

    /// Steps and draws a started app until it asks to quit, the window is closed, or SIGINT or SIGTERM has come since
    /// the window opened; then pauses and quits it. The app is also paused from losing the focus to regaining it.
    void Run(App& app);

private:
    class Shell;

    std::unique_ptr<Shell> shell_;
};

}  // namespace sudsway::platform
