#pragma once

#include <string_view>

#include "platform/math.h"
#include "platform/text/json_record.h"

namespace sudsway::content {

/// The text of a file in assets/data. Throws when it cannot be read.
std::string ReadDataText(std::string_view name);
[[noreturn]] void ThrowMalformedData(std::string_view name, std::string_view reason);

/// A file in assets/data as a record. The game cannot run without its own data, so a fault throws.
template <typename T>
T ReadDataFile(std::string_view name) {
    std::string error;
    std::optional<T> value = FromJsonText<T>(ReadDataText(name), &error);
    if (!value) ThrowMalformedData(name, error);
    return std::move(*value);
}

/// A colour that a data file writes as "#RRGGBB" or "#RRGGBBAA".
struct HexColor : Color {};
void ReadJson(const Json& json, HexColor& color);
void WriteJson(Json& json, const HexColor& color);

}  // namespace sudsway::content
