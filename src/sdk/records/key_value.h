/*
 * Pairs two texts as a JSON object with the members "key" and "value".
 */
#pragma once

#include "platform/text/json_record.h"

namespace sudsway::sdk {

struct KeyValue {
    std::string key;
    std::string value;

    void Fields(FieldVisitor& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace sudsway::sdk
