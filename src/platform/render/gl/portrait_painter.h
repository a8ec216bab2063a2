#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/portrait.h"

namespace sudsway::platform::gl {

/// The texels of a portrait, with straight alpha. It leaves another target bound.
std::vector<Color32> PaintPortrait(Device& device, const Portrait& portrait, glm::ivec2 size);

}  // namespace sudsway::platform::gl
