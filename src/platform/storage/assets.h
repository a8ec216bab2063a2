#pragma once

#include <filesystem>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::platform {

/// The path of a file that ships with the program: `relative` within the "assets" folder nearest above the
/// executable.
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace sudsway::platform
