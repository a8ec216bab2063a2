#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::sdk {

/// The SDK's files in the data folder.
namespace files {
inline constexpr std::string_view kRemoteConfig = "VELLUM_REMOTE_CONFIG_DATA";
inline constexpr std::string_view kUserId = "USER_DB_ID";
inline constexpr std::string_view kCachedOpenResponse = "CACHED_OPEN_RESPONSE";
inline constexpr std::string_view kInstallTime = "VELLUM_FIRST_OPEN_TIME";
inline constexpr std::string_view kFirstOpenTime = "FIRST_OPEN_TS";
inline constexpr std::string_view kInstallTimeForCv = "INSTALL_TIME_FOR_CV";
inline constexpr std::string_view kOfflineFlag = "OFFLINE_FLAG";
inline constexpr std::string_view kTimeSpend = "Time_Spend";
inline constexpr std::string_view kQueue = "VELLUM_DATA_QUEUE_";
inline constexpr std::string_view kPlayerStorage = "VELLUM_PLAYER_STORAGE";
}  // namespace files

/// Small text files in the data folder, the time and signatures. A file that fails is logged; nothing throws.
class Utils {
public:
    /// Replaces the file atomically.
    static void SaveToFile(std::string_view filename, std::string_view text);
    static std::optional<std::string> ReadFromFile(std::string_view filename);
    static std::int64_t ReadLongFromFile(std::string_view filename, std::int64_t defaultValue);
    static void DeleteFile(std::string_view filename);
    static bool IsFileExists(std::string_view filename);

    /// Unix milliseconds.
    static std::int64_t Timestamp();
    /// HMAC-SHA256 in lower-case hexadecimal.
    static std::string SignString(std::string_view data, std::string_view secretKey);
    static bool IsConnected();
};

}  // namespace sudsway::sdk
