/*
 * Keeps configuration texts in one map and converts them when they are read. Init merges a JSON
 * document into the map and Set writes a single entry. The numeric and boolean getters go through
 * Get and then ParseOr, so a missing key, an empty text and an unparsable text all end in the
 * caller's default.
 */
#include "sdk/remote_config.h"

#include "platform/log.h"
#include "platform/scene/per_run.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/records/config_response.h"

namespace sudsway::sdk {
namespace {

// An empty text skips the parser, which makes a key stored with an empty value read like an absent
// one. With def 5, "" and "abc" both give 5, while "7" gives 7.
template <typename T>
T ParseOr(std::string_view text, std::optional<T> (*parse)(std::string_view), T def) {
    return text.empty() ? def : parse(text).value_or(def);
}

}  // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    static const PerRun<RemoteConfig> instance;
    return *instance;
}

std::string_view RemoteConfig::Get(std::string_view key, std::string_view def) const {
    const auto found = variables_.find(key);
    return found == variables_.end() ? def : found->second;
}

int RemoteConfig::GetInt(std::string_view key, int def) const {
    return ParseOr(Get(key), TryParseInt, def);
}

std::int64_t RemoteConfig::GetLong(std::string_view key, std::int64_t def) const {
    return ParseOr(Get(key), TryParseInt64, def);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
    return ParseOr(Get(key), TryParseBool, def);
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
    return ParseOr(Get(key), TryParseFloat, def);
}

double RemoteConfig::GetDouble(std::string_view key, double def) const {
    return ParseOr(Get(key), TryParseDouble, def);
}

bool RemoteConfig::Init(std::string_view jsonText) {
    // A start that has never reached the publisher has no document, which is no error.
    if (IsBlank(jsonText)) return false;

    std::string error = "it has no data";
    const auto config = FromJsonText<ConfigResponse>(jsonText, &error);
    if (!config || !config->data) {
        Log::Error("The remote configuration cannot be read: {}", error);
        return false;
    }

    // The tag is replaced before the entries are checked, so it stays replaced even when the loop
    // below returns false.
    userTag_ = config->tag;
    const auto& [keys, values] = *config->data;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // With three keys and two values, the first two entries are applied before this returns
        // false. Surplus values are ignored.
        if (i == values.size()) {
            Log::Error("The remote configuration has {} keys but {} values.", keys.size(), values.size());
            return false;
        }
        if (values[i]) {
            Set(keys[i], *values[i]);
        } else {
            // A null value removes the key, so getters fall back to their default again.
            variables_.erase(keys[i]);
        }
    }
    return true;
}

void RemoteConfig::Set(std::string_view key, std::string_view value) {
    variables_.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace sudsway::sdk
