#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/prefs_store.h"
#include "sdk/vellum_log.h"
#include "social/transport/social_utils.h"

// Records as JSON texts among the saved values.

namespace sudsway::social {

template <typename T>
void SaveJson(std::string_view key, const T& data) {
    PrefsStore::SetString(key, ToJsonText(data));
}

/// Nothing when the key is missing or, after a log line, when its text is not a `T`.
template <typename T>
std::optional<T> LoadJson(std::string_view key) {
    try {
        return SocialUtils::Parse<T>(PrefsStore::GetString(key));
    } catch (const JsonError& error) {
        sdk::VellumLog::LogError("TournamentDataStoreInternalJson", error.what());
    } catch (const std::exception& error) {
        sdk::VellumLog::LogError("TournamentDataStoreInternal", error.what());
    }
    return std::nullopt;
}

}  // namespace sudsway::social
