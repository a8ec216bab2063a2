#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/text/json_fwd.h"

// Free-form JSON. This header is slow to compile: keep it out of other headers, and prefer json_record.h.

namespace sudsway::platform {

inline constexpr int kMaxJsonDepth = 64;

/// Nothing when `text` is malformed, holds a NUL anywhere or is nested deeper than kMaxJsonDepth; `error` then says
/// why.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

/// One line, or with `indent` spaces per level. Bytes that are not UTF-8 are replaced, and a number that came from
/// a float is written as that float's shortest text: 0.1f as 0.1.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace sudsway::platform
