#pragma once

#include <string_view>

namespace sudsway::ads {

/// The wrapper's version.
inline constexpr std::string_view SDK_VERSION = "2026.09.9";

struct TamberAdsLoad {
    /// The start-up hook for right after the first scene has loaded: gives the SDK's core the ads layer's adapters.
    static void FirstSceneLoading();
};

}  // namespace sudsway::ads
