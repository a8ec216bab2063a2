#pragma once

#include <optional>
#include <vector>

#include "platform/storage/prefs_store.h"
#include "platform/text/json_record.h"

namespace sudsway::core {

void LogUnreadable(std::string_view name, std::string_view reason);

/// Reads a saved or remote JSON text. An empty one is absent, and so is a malformed one, which is logged by `name`.
template <typename T>
std::optional<T> ReadJsonValue(std::string_view name, std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<T> value = FromJsonText<T>(text, &error);
    if (!value) LogUnreadable(name, error);
    return value;
}

/// Keeps records in PrefsStore as JSON text.
class SaveLoadSystem {
public:
    template <typename T>
    static std::optional<T> Load(std::string_view key) {
        return ReadJsonValue<T>(key, PrefsStore::GetString(key));
    }

    /// Also flushes the store.
    template <typename T>
    static void Save(std::string_view key, const T& value) {
        PrefsStore::SetString(key, ToJsonText(value));
        PrefsStore::Flush();
    }

    template <typename T>
    static std::optional<std::vector<T>> LoadList(std::string_view key) {
        return Load<std::vector<T>>(key);
    }

    template <typename T>
    static void SaveList(std::string_view key, const std::vector<T>& list) {
        PrefsStore::SetString(key, ToJsonText(list));
    }
};

}  // namespace sudsway::core
