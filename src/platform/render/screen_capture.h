#pragma once

#include "platform/render/renderer.h"

namespace sudsway::platform {

/// Saves pictures of what the main camera sees. Whoever draws the App provides one as a service.
struct ScreenCapture {
    std::function<Texture(PhotoOptions)> photograph;

    /// Writes a PNG. Success and failure each give one log line.
    static void Save(const std::filesystem::path& file, PhotoOptions options = {});
    /// The user's desktop, or the App's data folder where there is none.
    static std::filesystem::path DesktopFolder();
};

}  // namespace sudsway::platform
