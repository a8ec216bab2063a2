/*
 * Saves a picture from the photograph service to a file, and finds a folder to put it in.
 */
#include "platform/render/screen_capture.h"

#include <cstdlib>

#include "platform/log.h"
#include "platform/scene/app.h"

namespace sudsway::platform {

void ScreenCapture::Save(const std::filesystem::path& file, PhotoOptions options) {
    try {
        // SavePng logs its own failure, so a false result adds no second line here.
        if (SavePng(Service<ScreenCapture>().photograph(options), file)) Log::Info("Saved {}", file.string());
    } catch (const std::exception& failure) {
        Log::Error("Cannot take the picture {}: {}", file.string(), failure.what());
    }
}

std::filesystem::path ScreenCapture::DesktopFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::filesystem::path desktop = std::filesystem::path(home) / "Desktop";
        // With an error code, a folder that cannot be examined counts as missing and does not
        // throw.
        if (std::error_code ignored; std::filesystem::is_directory(desktop, ignored)) return desktop;
    }
    return App::Current().config().dataDir;
}

}  // namespace sudsway::platform
