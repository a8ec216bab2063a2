#pragma once

#include "platform/text/json_record.h"

namespace sudsway::sdk {

/// Two parallel lists.
struct RemoteParameters {
    std::vector<std::string> keys;
    std::vector<std::optional<std::string>> values;

    void Fields(FieldVisitor& v) {
        v("keys", keys);
        v("values", values);
    }
};

/// The remote configuration as the publisher sends it.
struct ConfigResponse {
    std::string tag;
    std::optional<RemoteParameters> data;

    void Fields(FieldVisitor& v) {
        v("tag", tag);
        v("data", data);
    }
};

}  // namespace sudsway::sdk
