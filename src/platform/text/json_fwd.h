#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/fwd.h"

namespace sudsway::platform {

/// A JSON value whose objects keep their members in order. Include json.h to look inside one.
using Json = nlohmann::ordered_json;

}  // namespace sudsway::platform
