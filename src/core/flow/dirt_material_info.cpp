#include "core/flow/dirt_material_info.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/text/json_record.h"

namespace sudsway::core {

void DirtMaterialInfo::Fields(FieldVisitor& v) {
    v("ColorHex", ColorHex);
    v("NormalIndex", NormalIndex);
    v("PowerDropAmount", PowerDropAmount);
    v("BonusGateDirtMultiplier", BonusGateDirtMultiplier);
}

std::optional<Color> ParseColorHex(std::string_view digits) {
    std::string full;
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";

    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::string FormatColorHex(Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace sudsway::core
