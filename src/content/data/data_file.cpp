/*
 * Reads the game's own data files, reports the unusable ones under a common message, and converts
 * colours between text and HexColor.
 */
#include "content/data/data_file.h"

#include <fmt/core.h>

#include "core/flow/dirt_material_info.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace sudsway::content {

std::string ReadDataText(std::string_view name) {
    std::optional<std::string> text = ReadFile(AssetPath("data") / name);
    if (!text) ThrowMalformedData(name, "it cannot be opened");
    return std::move(*text);
}

void ThrowMalformedData(std::string_view name, std::string_view reason) {
    throw std::runtime_error(fmt::format("assets/data/{} is unusable: {}", name, reason));
}

void ReadJson(const Json& json, HexColor& color) {
    std::string text;
    // Named in full, since the overload for HexColor in this namespace would hide the one for
    // strings.
    platform::ReadJson(json, text);
    const std::optional<Color> parsed = ParseHtmlColor(text);
    if (!parsed) throw JsonError("not a colour");
    color = {*parsed};
}

void WriteJson(Json& json, const HexColor& color) {
    // FormatColorHex gives the digits alone, so the "#" that reading expects is added here.
    platform::WriteJson(json, "#" + core::FormatColorHex(color));
}

}  // namespace sudsway::content
