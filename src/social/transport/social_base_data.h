#pragma once

#include <cstdint>

#include "sdk/records/base_data.h"

namespace sudsway::social {

/// What a social request body begins with. It is filled when it is made, so make one for each request.
struct SocialBaseData : sdk::BaseData {
    /// Unix milliseconds.
    std::int64_t requestId = 0;

    SocialBaseData();
    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::social
