#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/fwd.h"

namespace sudsway::platform {

/// Another process holds the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The saved values of the running App. Reads come from memory. A frame's writes reach the disk together at its
/// end; a failed write is logged and tried again. An App without a data folder keeps them in memory only.
class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class Health {
        Good,
        StartedFresh,  ///< The save file was corrupt and has been set aside.
        CannotSave,    ///< The last write failed.
    };

    /// Opens the store now instead of on first use. Throws DataFolderInUse.
    static void Open();
    static Health health();

    // A key that is missing, or that holds another type, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static const Values& All();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Makes everything written so far durable before it returns.
    static void Flush();
};

}  // namespace sudsway::platform
