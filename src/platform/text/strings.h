#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fwd.h"

// Texts are UTF-8. Case and blanks are those of ASCII, on every device.

namespace sudsway::platform {

/// Empty pieces are kept, so an empty text gives one piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A view into `text` without the white space at its ends.
std::string_view Trim(std::string_view text);
/// Empty or all white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The number of characters (code points).
std::size_t Utf8Length(std::string_view text);
/// The first `characters` characters.
std::string Utf8Truncate(std::string_view text, std::size_t characters);

/// Percent-encodes every byte but letters, digits and "-_.~". Safe in a path and in a query.
std::string UrlEscape(std::string_view text);
/// Likewise in the style of a form, where a space is "+".
std::string FormEscape(std::string_view text);

}  // namespace sudsway::platform
