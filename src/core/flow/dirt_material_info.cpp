/*
 * Gives a dirt step its JSON form and writes colours as hex text.
 */
#include "core/flow/dirt_material_info.h"

#include <fmt/format.h>

#include "platform/text/json_record.h"

namespace sudsway::core {

void DirtMaterialInfo::Fields(FieldVisitor& v) {
    // These keys are shared by the exported list and the remote one.
    v("ColorHex", ColorHex);
    v("NormalIndex", NormalIndex);
    v("PowerDropAmount", PowerDropAmount);
    v("BonusGateDirtMultiplier", BonusGateDirtMultiplier);
}

// Alpha comes last: opaque red gives "FF0000FF".
std::string FormatColorHex(Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace sudsway::core
