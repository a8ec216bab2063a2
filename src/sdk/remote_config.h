#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::sdk {

/// The publisher's remote configuration: texts by key, parsed at every read. A getter gives `def` when the key is
/// absent or its text does not parse.
class RemoteConfig {
public:
    static RemoteConfig& GetInstance();

    /// A view of the stored text, valid until the configuration changes, or `def` itself.
    std::string_view Get(std::string_view key, std::string_view def = {}) const;
    int GetInt(std::string_view key, int def = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;
    float GetFloat(std::string_view key, float def = 0) const;
    double GetDouble(std::string_view key, double def = 0) const;
    bool Has(std::string_view key) const { return variables_.contains(key); }

    /// Adds the values of a ConfigResponse document to those held. False when the document is not whole; what came
    /// before the flaw is kept.
    bool Init(std::string_view jsonText);
    void Set(std::string_view key, std::string_view value);

    const std::string& GetTag() const { return userTag_; }
    void SetTag(std::string tag) { userTag_ = std::move(tag); }

    /// Whether this start found no saved configuration.
    bool IsFirstOpen() const { return firstOpen_; }
    void SetFirstOpen(bool firstOpen) { firstOpen_ = firstOpen; }

private:
    std::map<std::string, std::string, std::less<>> variables_;
    std::string userTag_ = "NOT_TAGGED";
    bool firstOpen_ = false;
};

}  // namespace sudsway::sdk
