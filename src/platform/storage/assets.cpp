/*
 * Finds the assets folder once, by climbing from the executable's folder, and joins relative paths
 * to it.
 */
#include "platform/storage/assets.h"

namespace sudsway::platform {
namespace {

std::filesystem::path FindAssetFolder() {
    std::error_code error;
    // If the link cannot be read, the path is empty, the loop is skipped and "assets" in the
    // working directory serves.
    auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
    }
    return "assets";
}

}  // namespace

std::filesystem::path AssetPath(std::string_view relative) {
    static const std::filesystem::path folder = FindAssetFolder();
    return folder / relative;
}

}  // namespace sudsway::platform
