#include "platform/text/json.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/text/numbers.h"

namespace sudsway::platform {
namespace {

/// Copying and dumping a value recurse, so depth is checked before anything is built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

/// A widened float shows as a long fraction that single precision holds exactly.
bool IsWidenedFloat(double number) {
    constexpr std::size_t kLongestPlainText = 12;
    return std::isfinite(number) && number != std::trunc(number) && static_cast<float>(number) == number &&
           FormatNumber(number).size() > kLongestPlainText;
}

void ShortenFloats(Json& value) {
    if (value.is_structured()) {
        for (Json& child : value) ShortenFloats(child);
    } else if (value.is_number_float() && IsWidenedFloat(value.get<double>())) {
        value = WidenAsWritten(value.get<float>());
    }
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    // The parser takes a NUL for the end of the text and would leave unread whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        if (error) *error = fmt::format("The JSON holds a NUL byte at {}.", nul);
        return std::nullopt;
    }
    if (IsTooDeep(text)) {
        if (error) *error = "The JSON is nested too deeply.";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value, int indent) {
    Json shortened = value;
    ShortenFloats(shortened);
    return shortened.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sudsway::platform
