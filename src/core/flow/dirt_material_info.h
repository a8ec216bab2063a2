#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::core {

/// One step of the dirt's difficulty. Its JSON form leaves out the colour and the texture.
struct DirtMaterialInfo {
    Color DirtColor = Color::Hex(0x6B4A2B);
    /// RGB or RGBA, without "#".
    std::string ColorHex;
    int NormalIndex = 0;
    TexturePtr normalMap;
    int PowerDropAmount = 0;
    float BonusGateDirtMultiplier = 1;

    void Fields(FieldVisitor& v);
};

/// Eight hex digits.
std::string FormatColorHex(Color color);

}  // namespace sudsway::core
