#pragma once

#include "social/stored_json.h"
#include "social/transport/generic_response_ops.h"

namespace sudsway::social {

/// The base of what keeps records under the social client's own saved keys.
class SocialDataStore : public GenericResponseOps {
protected:
    static constexpr std::string_view MainKey = "SocialDataStore";

    static std::string GenerateKey(std::string_view val) { return std::string(MainKey).append(val); }

    template <typename T>
    static void Save(std::string_view key, const T& data) {
        SaveJson(GenerateKey(key), data);
    }

    template <typename T>
    static std::optional<T> Load(std::string_view key) {
        return LoadJson<T>(GenerateKey(key));
    }
};

}  // namespace sudsway::social
